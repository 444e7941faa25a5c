/*
 * Runs the player search window, from a typed name to an action on a found player. Search hands
 * the name to the BrowsePlayer callback; SetPlayers takes the results and makes a row for each,
 * and a click on a row opens the action popup. The popup's buttons raise its own callbacks, which
 * Start has tied to the window's callbacks of the same name, so the owner sets handlers only on
 * the window. The location report is filled from outside through ShowPlayerLocationReport and can
 * start a walk to the player.
 */
#include "ui/social/UIBrowsePlayer.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "data/Loader.h"
#include "data/MapRecords.h"
#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/RichText.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "shell/Utils.h"
#include "ui/character/UIRoleAvarta.h"
#include "ui/core/UIRichText.h"
#include "ui/core/WindowRows.h"
#include "ui/social/SocialParts.h"

namespace game {

namespace {

constexpr const char* kBrowseAlreadyRelated =
    "Người chơi đã tồn tại trong danh sách bạn bè, kẻ thù hoặc danh sách chặn!";
constexpr const char* kBrowseNoName = "Hãy nhập tên người chơi để tìm kiếm!";

// Names come from players, so they are escaped and any tags in them show as plain characters.
void ShowBrowseText(engine::Label* label, const std::string& typed) {
  if (label) label->SetText(engine::EscapeRichText(typed));
}

// A template may leave a button out; a null one is skipped.
void BindBrowseButton(engine::Button* button, std::function<void()> pressed) {
  if (button) button->onClick.Subscribe(std::move(pressed));
}

// Any relation of any list; no list, no match.
bool BrowsedPlayerRelated(int roleID) {
  if (!Global::Data || !Global::Data->FriendDataList) return false;
  const std::vector<FriendData>& list = *Global::Data->FriendDataList;
  return std::any_of(list.begin(), list.end(), [roleID](const FriendData& e) { return e.otherroleid() == roleID; });
}

}  // namespace

// ---- a found player's row

void UIBrowsePlayer_PlayerInfo::Awake() {
  // The click handler holds a handle and tests it before use, so it does not rely on the row still
  // being there. The other handlers in these classes do the same.
  engine::Handle<UIBrowsePlayer_PlayerInfo> self(this);
  BindBrowseButton(UIButton.get(), [self] {
    if (!self) return;
    // Calls a copy, because the handler may lead to SetPlayers, which drops the rows and their
    // callbacks with them.
    if (auto raise = self->Click) raise();
  });
}

void UIBrowsePlayer_PlayerInfo::SetData(const RoleDataMini& data) {
  data_ = data;
  ShowBrowseText(UIText_Name.get(), data.rolename());
  if (UIText_Level) UIText_Level->SetText(std::to_string(data.level()));
  ShowSocialFaction(UIText_FactionName.get(), data.factionid());
}

// ---- the action popup

void UIBrowsePlayer_PlayerInfoPopup::Awake() {
  engine::Handle<UIBrowsePlayer_PlayerInfoPopup> self(this);
  // Pairs each button with the callback field it raises. The lambda keeps the pointer to the
  // field, not its present value, so callbacks set after Awake are still found at the click.
  const std::pair<engine::Button*, PlayerAction UIBrowsePlayer_PlayerInfoPopup::*> plain[] = {
      {UIButton_PrivateChat.get(), &UIBrowsePlayer_PlayerInfoPopup::PrivateChat},
      {UIButton_CheckLocation.get(), &UIBrowsePlayer_PlayerInfoPopup::CheckLocation},
      {UIButton_InviteToTeam.get(), &UIBrowsePlayer_PlayerInfoPopup::InviteToTeam},
      {UIButton_AskToJoinTeam.get(), &UIBrowsePlayer_PlayerInfoPopup::AskToJoinTeam},
  };
  for (const auto& [button, plainAction] : plain) {
    BindBrowseButton(button, [self, action = plainAction] {
      if (self) self->Raise((*self).*action);
    });
  }
  // Kept apart from the plain actions because these three add a relation and go through the check
  // in RaiseRelation first.
  const std::pair<engine::Button*, PlayerAction UIBrowsePlayer_PlayerInfoPopup::*> relations[] = {
      {UIButton_AddFriend.get(), &UIBrowsePlayer_PlayerInfoPopup::AddFriend},
      {UIButton_AddToBlackList.get(), &UIBrowsePlayer_PlayerInfoPopup::AddToBlackList},
      {UIButton_AddEnemy.get(), &UIBrowsePlayer_PlayerInfoPopup::AddEnemy},
  };
  for (const auto& [button, relationAction] : relations) {
    BindBrowseButton(button, [self, action = relationAction] {
      if (self) self->RaiseRelation((*self).*action);
    });
  }
  BindBrowseButton(UIButton_Close.get(), [self] {
    if (self) self->Hide();
  });
}

void UIBrowsePlayer_PlayerInfoPopup::Show(const RoleDataMini& data) {
  data_ = data;
  ShowBrowseText(UIText_Name.get(), data.rolename());
  ShowSocialFaction(UIText_FactionName.get(), data.factionid());
  if (UIText_Level) UIText_Level->SetText(std::to_string(data.level()));
  ShowBrowseText(UIText_GuildName.get(), data.guildname());
  // Made visible last, when all the texts already belong to the new player.
  gameObject().SetActive(true);
}

void UIBrowsePlayer_PlayerInfoPopup::Raise(const PlayerAction& action) const {
  // A copy: the action may show another player here.
  const RoleDataMini player = data_;
  if (action) action(player);
}

// One relation of any kind blocks all three buttons: a player already listed as an enemy cannot be
// added as a friend from here and only brings up the notice. While no friend list is loaded
// nothing matches, and the action goes through.
void UIBrowsePlayer_PlayerInfoPopup::RaiseRelation(const PlayerAction& action) const {
  if (BrowsedPlayerRelated(data_.roleid())) {
    RBGlobal::AddNotification(kBrowseAlreadyRelated);
    return;
  }
  Raise(action);
}

// ---- the location report

void UIBrowsePlayer_PlayerLocationReport::Awake() {
  engine::Handle<UIBrowsePlayer_PlayerLocationReport> self(this);
  BindBrowseButton(UIButton_Close.get(), [self] {
    if (self) self->Hide();
  });
  // The key must equal the link id that SetData writes into the text, or the click finds no
  // handler.
  if (UIText_Location) UIText_Location->ClickEvents["GoToTarget"] = [self](const std::string&) {
    if (self) self->GoToTarget();
  };
}

void UIBrowsePlayer_PlayerLocationReport::SetData(const RoleDataMini& data) {
  data_ = data;
  if (UIImage_Avarta) {
    UIImage_Avarta->RoleID = data.roleid();
    UIImage_Avarta->SetAvartaID(data.avartaid());
  }
  ShowBrowseText(UIText_Name.get(), data.rolename());
  if (UIText_Level) UIText_Level->SetText(std::to_string(data.level()));
  ShowBrowseText(UIText_GuildName.get(), data.guildname());
  ShowBrowseText(UIText_FamilyName.get(), data.familyname());
  ShowSocialFaction(UIText_FactionName.get(), data.factionid());
  if (!UIText_Location) return;
  // A map code that is not in the table gives plain text without a link, so there is nothing to
  // click and no walk to a map the client does not know.
  const Config::Map* map = Loader::Maps.Find(data.mapcode());
  if (!map) {
    UIText_Location->SetText("Phụ bản");
    return;
  }
  // For a player at 12, 34 the line reads as the map's name followed by "(12, 34)", all of it one
  // link. The name is escaped so that a bracket in it cannot break the mark-up around it.
  UIText_Location->SetText(
      fmt::format("<link=\"GoToTarget\"><color=green>{0}</color> <color=#05c9ff>({1}, {2})</color></link>",
                  engine::EscapeRichText(map->Name), data.posx(), data.posy()));
}

void UIBrowsePlayer_PlayerLocationReport::GoToTarget() const {
  // The map may have left the table since the report was drawn.
  if (!Loader::Maps.Find(data_.mapcode())) return;
  // The report holds grid positions, the same numbers the player reads, while path finding is
  // given world positions; the casts then drop the fraction.
  const engine::Vector2 at = RBGlobal::GridPositionToWorldPosition(static_cast<float>(data_.posx()),
                                                                    static_cast<float>(data_.posy()));
  RBGlobal::QuestAutoFindPath(data_.mapcode(), static_cast<int>(at.x), static_cast<int>(at.y), nullptr);
}

// ---- the window

void UIBrowsePlayer::Start() {
  engine::Handle<UIBrowsePlayer> self(this);
  BindBrowseButton(UIButton_Close.get(), [self] {
    if (!self) return;
    if (auto raise = self->Close) raise();
  });
  BindBrowseButton(UIButton_Search.get(), [self] {
    if (self) self->Search();
  });
  if (UI_PlayerInfoPopup) {
    UIBrowsePlayer_PlayerInfoPopup& popup = *UI_PlayerInfoPopup;
    // Pairs each popup callback with the window callback it passes to. A new action needs an entry
    // here as well as one in the popup's Awake, or its button does nothing.
    const std::pair<PlayerAction UIBrowsePlayer_PlayerInfoPopup::*, PlayerAction UIBrowsePlayer::*> actions[] = {
        {&UIBrowsePlayer_PlayerInfoPopup::PrivateChat, &UIBrowsePlayer::PrivateChat},
        {&UIBrowsePlayer_PlayerInfoPopup::AddFriend, &UIBrowsePlayer::AddFriend},
        {&UIBrowsePlayer_PlayerInfoPopup::AddToBlackList, &UIBrowsePlayer::AddToBlackList},
        {&UIBrowsePlayer_PlayerInfoPopup::AddEnemy, &UIBrowsePlayer::AddEnemy},
        {&UIBrowsePlayer_PlayerInfoPopup::CheckLocation, &UIBrowsePlayer::CheckLocation},
        {&UIBrowsePlayer_PlayerInfoPopup::InviteToTeam, &UIBrowsePlayer::InviteToTeam},
        {&UIBrowsePlayer_PlayerInfoPopup::AskToJoinTeam, &UIBrowsePlayer::AskToJoinTeam},
    };
    for (const auto& [from, raised] : actions) {
      // Overwrites whatever the popup's field held before. The window's field is read only when
      // the action is raised, so the owner may set or change it after Start.
      popup.*from = [self, to = raised](const RoleDataMini& player) {
        if (!self) return;
        if (PlayerAction raise = (*self).*to) raise(player);
      };
    }
  }
}

void UIBrowsePlayer::Search() {
  // A missing input counts as an empty one, and a name of blanks alone is empty once normalised;
  // both end in the notice without a search.
  const std::string name = Utils::BasicNormalizeString(UIInput_PlayerName ? UIInput_PlayerName->text() : std::string());
  if (name.empty()) {
    RBGlobal::AddNotification(kBrowseNoName);
    return;
  }
  if (auto raise = BrowsePlayer) raise(name);
}

void UIBrowsePlayer::SetPlayers(std::vector<RoleDataMini> players) {
  players_ = std::move(players);
  // The old rows go before new ones are made, so results replace each other and an empty list
  // clears the window.
  DropWindowRows(rows_);
  engine::Handle<UIBrowsePlayer> self(this);
  for (const RoleDataMini& player : players_) {
    auto* row = AddWindowRow<UIBrowsePlayer_PlayerInfo>(UI_ListRoot.get(), "found player");
    // If one row cannot be made the rest are not tried, though players_ still holds the full list.
    if (!row) break;
    row->SetData(player);
    // The player is captured by value, so the row does not depend on players_, which the next
    // search replaces.
    row->Click = [self, player] {
      if (self) self->ShowPopup(player);
    };
    rows_.emplace_back(row);
  }
}

std::vector<UIBrowsePlayer_PlayerInfo*> UIBrowsePlayer::Rows() const { return LiveWindowRows(rows_); }

void UIBrowsePlayer::ShowPopup(const RoleDataMini& player) {
  if (UI_PlayerInfoPopup) UI_PlayerInfoPopup->Show(player);
}

void UIBrowsePlayer::ShowPlayerLocationReport(const RoleDataMini& data) {
  UIBrowsePlayer_PlayerLocationReport* report = UI_PlayerLocationReport.get();
  if (!report) return;
  // Filled before it is shown, so the previous player's details never appear.
  report->SetData(data);
  report->Show();
}

}  // namespace game

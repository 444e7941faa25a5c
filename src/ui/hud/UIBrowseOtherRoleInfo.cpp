/*
 * Shows another player's record and offers actions on that player. Awake ties each button to an
 * event, SetRoleData stores and draws the record, and Show makes the panel visible. Guild buttons
 * are decided while drawing, but team buttons only in Show, so the record should be set before
 * Show is called.
 */
#include "ui/hud/UIBrowseOtherRoleInfo.h"

#include <string>
#include <utility>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "shell/RBDebug.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "ui/core/SpriteFromArchive.h"

namespace game {

namespace {

void ShowButton(const engine::Handle<engine::Button>& button, bool on) {
  if (button) button->gameObject().SetActive(on);
}

bool LeadsGuild(const RoleData& role) { return role.guildid() >= 1 && role.guildrank() == 1; }
// Guild ids of 0 or below count as no guild: guild 0, family 7, family rank 1 passes, while the
// same player in guild 5 does not.
bool FamilyLeaderWithoutGuild(const RoleData& role) {
  return role.guildid() <= 0 && role.familyid() >= 1 && role.familyrank() == 1;
}
// Only -1 means no team; unlike guild and family ids, 0 counts as a team here.
bool HasTeam(const RoleData& role) { return role.teamid() != -1; }

}  // namespace

void UIBrowseOtherRoleInfo::Awake() {
  engine::Handle<UIBrowseOtherRoleInfo> self(this);
  // The handle is tested on each call, since a handler may destroy the panel between an action
  // event and the Close that follows it.
  const auto raise = [self](Event UIBrowseOtherRoleInfo::*event) {
    if (!self) return;
    // Copied: the handler may rebind the panel's events.
    Event action = (*self).*event;
    if (action) action();
  };
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([raise] { raise(&UIBrowseOtherRoleInfo::Close); });
  const std::pair<const engine::Handle<engine::Button>*, Event UIBrowseOtherRoleInfo::*> actions[] = {
      {&UIButton_InviteToTeam, &UIBrowseOtherRoleInfo::InviteToTeam},
      {&UIButton_AskToJoinTeam, &UIBrowseOtherRoleInfo::AskToJoinTeam},
      {&UIButton_OpenEquipInfo, &UIBrowseOtherRoleInfo::OpenEquipInfo},
      {&UIButton_OpenPetInfo, &UIBrowseOtherRoleInfo::OpenPetInfo},
      {&UIButton_AddFriend, &UIBrowseOtherRoleInfo::AddFriend},
      {&UIButton_Exchange, &UIBrowseOtherRoleInfo::Exchange},
      {&UIButton_Fight, &UIBrowseOtherRoleInfo::Fight},
      {&UIButton_Challenge, &UIBrowseOtherRoleInfo::Challenge},
      {&UIButton_PrivateChat, &UIBrowseOtherRoleInfo::PrivateChat},
      {&UIButton_InviteToGuild, &UIBrowseOtherRoleInfo::InviteToGuild},
      {&UIButton_AskToJoinGuild, &UIBrowseOtherRoleInfo::AskToJoinGuild},
  };
  for (const auto& action : actions) {
    // Buttons absent from the template are passed over. The click handler copies the member
    // pointer out of the row, so nothing refers to this local table after Awake.
    if (!*action.first) continue;
    (*action.first)->onClick.Subscribe([raise, event = action.second] {
      // The action goes first, so its handler can still read RoleData() before Close is handled.
      raise(event);
      raise(&UIBrowseOtherRoleInfo::Close);
    });
  }
}

// A null record is stored but not drawn: the old texts stay, and the next Show hides both team
// buttons.
void UIBrowseOtherRoleInfo::SetRoleData(std::shared_ptr<::game::RoleData> role) {
  _RoleData = std::move(role);
  if (_RoleData) Redraw();
}

// Needs a record in _RoleData; SetRoleData checks this before calling.
void UIBrowseOtherRoleInfo::Redraw() {
  const ::game::RoleData& other = *_RoleData;
  if (UIText_RoleFaction) {
    // GetFactionName fills this in through its reference parameter, so it is applied after the
    // call.
    engine::Color color;
    UIText_RoleFaction->SetText(RBGlobal::GetFactionName(other.factionid(), color));
    UIText_RoleFaction->color = color;
  }
  // An unknown portrait id is logged, the previous picture stays, and the rest is still drawn.
  if (const RoleAvartaXML* portrait = Loader::RoleAvartas.Find(other.rolepic())) {
    if (UIImage_RoleAvarta) {
      UIImage_RoleAvarta->Load(portrait->BundleDir, portrait->AtlasName, portrait->SpriteName);
    }
  } else {
    RBDebug::LogError("Can not find RoleAvarta ID = " + std::to_string(other.rolepic()));
  }
  if (UIText_RoleName) UIText_RoleName->SetText(other.rolename());
  if (UIText_RoleLevel) UIText_RoleLevel->SetText(std::to_string(other.level()));
  // Invite needs this player to lead a guild and the other to lead a family without one; asking to
  // join is the mirror case. With me in guild 5 at rank 1 and the other in guild 0, family 3 at
  // rank 1, only invite shows. Without an own record both are hidden.
  std::shared_ptr<::game::RoleData> me = GData::RoleData();
  ShowButton(UIButton_InviteToGuild, me && LeadsGuild(*me) && FamilyLeaderWithoutGuild(other));
  ShowButton(UIButton_AskToJoinGuild, me && LeadsGuild(other) && FamilyLeaderWithoutGuild(*me));
}

void UIBrowseOtherRoleInfo::Show() {
  SetVisible(true);
  RefreshTeamButtons();
}

// Both buttons go off first, so the early return leaves neither on. One comes on only if exactly
// one player has a team: with 12 for me and -1 for the other, it is the invite.
void UIBrowseOtherRoleInfo::RefreshTeamButtons() {
  ShowButton(UIButton_InviteToTeam, false);
  ShowButton(UIButton_AskToJoinTeam, false);
  std::shared_ptr<::game::RoleData> me = GData::RoleData();
  if (!me || !_RoleData) return;
  if (HasTeam(*me) && !HasTeam(*_RoleData)) ShowButton(UIButton_InviteToTeam, true);
  if (!HasTeam(*me) && HasTeam(*_RoleData)) ShowButton(UIButton_AskToJoinTeam, true);
}

}  // namespace game

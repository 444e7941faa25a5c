/*
 * Draws a player's relations a page at a time, with an action box for the touched one and a frame
 * for pending requests. The lists are read from Global::Data, filtered into currentFriends and
 * drawn as rows, while presses go out through std::function members, so no relation or request is
 * edited here. When the shared lists change, Refresh and RefreshAskToBeFriendList bring the window
 * up to date. Page changes go through DrawPage, which also decides whether the selection may stay.
 * Callbacks hold engine handles and test them before use.
 */
#include "ui/social/UIFriendBox.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include <fmt/format.h>

#include "engine/Color.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/RichText.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/character/UIRoleAvarta.h"
#include "ui/core/WindowRows.h"
#include "ui/social/SocialParts.h"

namespace game {

namespace {

// Shown when Add or Reject is pressed while no request is selected.
constexpr const char* kFriendNoSelection = "Hãy chọn một người chơi trong danh sách chờ!";

void BindFriendButton(engine::Button* button, std::function<void()> pressed) {
  if (button) button->onClick.Subscribe(std::move(pressed));
}

}  // namespace

// ---- a relation's row

void UIFriendBox_PlayerInfo::Awake() {
  engine::Handle<UIFriendBox_PlayerInfo> self(this);
  BindFriendButton(UIButton.get(), [self] {
    if (!self) return;
    // Raised through a local copy, so the callable stays alive if its handler reassigns Click or
    // destroys this row.
    if (auto raise = self->Click) raise(engine::Input::pointerPosition());
  });
}

// The name is escaped because the labels read markup, as the coloured state tag shows. Only state
// 1 counts as online; any other value reads OFF.
void UIFriendBox_PlayerInfo::SetData(const FriendData& data) {
  data_ = data;
  if (UIText_Name) UIText_Name->SetText(engine::EscapeRichText(data.otherrolename()));
  if (UIText_Level) UIText_Level->SetText(std::to_string(data.otherlevel()));
  ShowSocialFaction(UIText_FactionName.get(), data.factionid());
  if (UIText_OnlineState) {
    UIText_OnlineState->SetText(data.onlinestate() == 1 ? "<color=green>[ONL]</color>" : "<color=red>[OFF]</color>");
  }
  if (UIImage_Avarta) {
    UIImage_Avarta->RoleID = data.otherroleid();
    UIImage_Avarta->SetAvartaID(data.piccode());
  }
}

// ---- the action box

void UIFriendBox_InteractionBox::Awake() {
  engine::Handle<UIFriendBox_InteractionBox> self(this);
  BindFriendButton(UIButton_BrowseInfo.get(), [self] {
    if (!self) return;
    if (auto raise = self->BrowseInfo) raise();
  });
  BindFriendButton(UIButton_Remove.get(), [self] {
    if (!self) return;
    if (auto raise = self->Remove) raise();
  });
  BindFriendButton(UIButton_Close.get(), [self] {
    if (self) self->Hide();
  });
}

// Moves the box by the gap between its pivot and the touch, so the result does not depend on where
// it stood before. With a left edge of 100, a width of 200 and a pivot of 0.5, the pivot is at
// 200; a touch at 260 adds 60 to the anchored x.
void UIFriendBox_InteractionBox::Show(engine::Vector2 screenPosition) {
  gameObject().SetActive(true);
  auto* rect = gameObject().GetComponent<engine::RectTransform>();
  if (!rect) return;
  // The box's pivot goes to the touched point.
  const engine::Vector2 at = engine::Input::ToCanvasPoint(screenPosition);
  const engine::Rect now = rect->screenRect();
  const engine::Vector2 pivot{now.x + now.width * rect->pivot.x, now.y + now.height * rect->pivot.y};
  rect->anchoredPosition = {rect->anchoredPosition.x + at.x - pivot.x, rect->anchoredPosition.y + at.y - pivot.y};
}

// ---- a pending request's row

void UIFriendBox_AskToBeFriendFrame_PlayerInfo::Awake() {
  engine::Handle<UIFriendBox_AskToBeFriendFrame_PlayerInfo> self(this);
  BindFriendButton(UIButton.get(), [self] {
    if (!self) return;
    if (auto raise = self->Click) raise();
  });
  SetSelected(false);
}

void UIFriendBox_AskToBeFriendFrame_PlayerInfo::SetData(const RoleDataMini& data) {
  data_ = data;
  if (UIText_Name) UIText_Name->SetText(engine::EscapeRichText(data.rolename()));
  if (UIText_Level) UIText_Level->SetText(std::to_string(data.level()));
  ShowSocialFaction(UIText_FactionName.get(), data.factionid());
}

void UIFriendBox_AskToBeFriendFrame_PlayerInfo::SetSelected(bool selected) {
  if (UI_Selected) UI_Selected->SetActive(selected);
}

// ---- the request frame

void UIFriendBox_AskToBeFriendFrame::Awake() {
  engine::Handle<UIFriendBox_AskToBeFriendFrame> self(this);
  BindFriendButton(UIButton_Add.get(), [self] {
    if (self) self->Press(self->AddFriend);
  });
  BindFriendButton(UIButton_Reject.get(), [self] {
    if (self) self->Press(self->RejectFriend);
  });
  BindFriendButton(UIButton_Close.get(), [self] {
    if (self) self->Hide();
  });
}

void UIFriendBox_AskToBeFriendFrame::Show() {
  gameObject().SetActive(true);
  Refresh();
}

// Rebuilds the rows from the shared list, then checks the selection against the rows made. The
// match is by role ID, so a selection survives a redraw even though its row object is new.
void UIFriendBox_AskToBeFriendFrame::Refresh() {
  DropWindowRows(rows_);
  const std::vector<RoleDataMini> empty;
  const std::vector<RoleDataMini>& askers = Global::Data ? Global::Data->AskToBeFriendList : empty;
  bool selectionListed = false;
  engine::Handle<UIFriendBox_AskToBeFriendFrame> self(this);
  for (const RoleDataMini& asker : askers) {
    auto* row = AddWindowRow<UIFriendBox_AskToBeFriendFrame_PlayerInfo>(UI_ListRoot.get(), "friend request");
    if (!row) break;
    row->SetData(asker);
    const int roleID = asker.roleid();
    row->Click = [self, roleID] {
      if (self) self->Select(roleID);
    };
    const bool selected = selectedPlayer && selectedPlayer->roleid() == roleID;
    row->SetSelected(selected);
    selectionListed = selectionListed || selected;
    rows_.emplace_back(row);
  }
  if (!selectionListed) selectedPlayer.reset();
}

std::vector<UIFriendBox_AskToBeFriendFrame_PlayerInfo*> UIFriendBox_AskToBeFriendFrame::Rows() const {
  return LiveWindowRows(rows_);
}

// Clears first, so an ID with no row left ends with nothing selected. The loop does not stop at
// the match, because the earlier choice must be unmarked too.
void UIFriendBox_AskToBeFriendFrame::Select(int roleID) {
  selectedPlayer.reset();
  for (UIFriendBox_AskToBeFriendFrame_PlayerInfo* row : Rows()) {
    const bool selected = row->Data().roleid() == roleID;
    row->SetSelected(selected);
    if (selected) selectedPlayer = row->Data();
  }
}

// Shared by Add and Reject, which differ only in the callback passed. The selection is not cleared
// here: it stays until a redraw no longer finds the asker or another row is chosen.
void UIFriendBox_AskToBeFriendFrame::Press(const std::function<void(const RoleDataMini&)>& raise) {
  if (!selectedPlayer) {
    RBGlobal::AddNotification(kFriendNoSelection);
    return;
  }
  // A copy: the handler may rewrite the selection.
  const RoleDataMini player = *selectedPlayer;
  if (raise) raise(player);
}

// ---- the window

void UIFriendBox::Start() {
  engine::Handle<UIFriendBox> self(this);
  BindFriendButton(UIButton_Close.get(), [self] {
    if (!self) return;
    if (auto raise = self->Close) raise();
  });
  BindFriendButton(UIButton_PreviousPage.get(), [self] {
    if (!self) return;
    --self->currentPage;
    self->DrawPage();
  });
  BindFriendButton(UIButton_NextPage.get(), [self] {
    if (!self) return;
    ++self->currentPage;
    self->DrawPage();
  });
  BindFriendButton(UIButton_AskToBeFriendList.get(), [self] {
    if (self && self->UI_AskToBeFriendFrame) self->UI_AskToBeFriendFrame->Show();
  });
  const std::pair<engine::Toggle*, int> lists[] = {
      {UIToggle_FriendList.get(), 0}, {UIToggle_BlackList.get(), 1}, {UIToggle_EnemyList.get(), 2}};
  for (const auto& [toggle, listType] : lists) {
    if (!toggle) continue;
    // A toggle reports going off as well as on; acting only on the latter gives one redraw per
    // switch. The captured number is the friendtype() value that Filter compares with.
    toggle->onValueChanged.Subscribe([self, type = listType](bool on) {
      if (self && on) self->SwitchList(type);
    });
  }
  if (UI_InteractionBox) {
    UI_InteractionBox->BrowseInfo = [self] {
      // The entry is copied before the event is raised, because the handler may lead to a redraw
      // that resets selectedEntry_.
      if (!self || !self->selectedEntry_) return;
      const FriendData entry = *self->selectedEntry_;
      if (auto raise = self->BrowseFriendInfo) raise(entry);
    };
    UI_InteractionBox->Remove = [self] {
      if (!self || !self->selectedEntry_) return;
      const FriendData entry = *self->selectedEntry_;
      if (auto raise = self->RemoveFriend) raise(entry);
    };
  }
  if (UI_AskToBeFriendFrame) {
    UI_AskToBeFriendFrame->AddFriend = [self](const RoleDataMini& player) {
      if (!self) return;
      if (auto raise = self->AddFriend) raise(player);
    };
    UI_AskToBeFriendFrame->RejectFriend = [self](const RoleDataMini& player) {
      if (!self) return;
      if (auto raise = self->RejectFriend) raise(player);
    };
  }
  // The list whose toggle is on when the window opens; the friends when none is.
  int type = 0;
  if (UIToggle_BlackList && UIToggle_BlackList->isOn()) type = 1;
  if (UIToggle_EnemyList && UIToggle_EnemyList->isOn()) type = 2;
  SwitchList(type);
}

// Starts at page 1, since the old page number belongs to another list. DrawPage drops a selection
// that the new list does not hold.
void UIFriendBox::SwitchList(int type) {
  currentType = type;
  currentPage = 1;
  Filter();
  DrawPage();
}

void UIFriendBox::Filter() {
  currentFriends.clear();
  if (!Global::Data) return;
  auto& list = Global::Data->FriendDataList;
  if (!list) list.emplace();
  for (const FriendData& entry : *list) {
    if (entry.friendtype() == currentType) currentFriends.push_back(entry);
  }
  const int count = static_cast<int>(currentFriends.size());
  // Rounds up: 7 entries give 12 / 6 = 2 pages, 6 give 11 / 6 = 1, and none give 5 / 6 = 0.
  maxPage = (count + MaxElement - 1) / MaxElement;
}

// Keeps the list, and the page where possible: on page 2 of 7 entries, losing one leaves a single
// page and DrawPage goes back to it.
void UIFriendBox::Refresh() {
  Filter();
  DrawPage();
}

void UIFriendBox::RefreshAskToBeFriendList() {
  // A hidden frame can wait, because Show refreshes it on opening.
  if (UI_AskToBeFriendFrame && UI_AskToBeFriendFrame->Visible()) UI_AskToBeFriendFrame->Refresh();
}

std::vector<UIFriendBox_PlayerInfo*> UIFriendBox::Rows() const { return LiveWindowRows(rows_); }

// Callers may step the page past either end and leave the limits to this method. After an empty
// list has set the page to 0, the next draw with entries lifts it to 1 again. std::clamp would not
// do for this, as its low bound must not exceed its high one.
void UIFriendBox::DrawPage() {
  // At least 1, then at most maxPage: an empty list reads "0/0".
  currentPage = std::min(std::max(currentPage, 1), maxPage);
  if (UIText_CurrentPage) UIText_CurrentPage->SetText(fmt::format("{0}/{1}", currentPage, maxPage));
  if (UIButton_PreviousPage) UIButton_PreviousPage->interactable = currentPage > 1;
  if (UIButton_NextPage) UIButton_NextPage->interactable = currentPage < maxPage;
  DropWindowRows(rows_);
  // The action box acts on a relation only while it is listed.
  if (selectedEntry_) {
    const int dbID = selectedEntry_->dbid();
    // Searches the whole list, not the page, so turning pages keeps the selection and the box.
    const bool listed = std::any_of(currentFriends.begin(), currentFriends.end(),
                                    [dbID](const FriendData& e) { return e.dbid() == dbID; });
    if (!listed) {
      selectedEntry_.reset();
      if (UI_InteractionBox) UI_InteractionBox->Hide();
    }
  }
  // With page 0, the offset below would turn -1 into a huge unsigned index.
  if (currentFriends.empty()) return;
  engine::Handle<UIFriendBox> self(this);
  // Page 2 starts at index 6; with 7 entries it draws that one and stops.
  const std::size_t first = static_cast<std::size_t>(currentPage - 1) * MaxElement;
  for (std::size_t i = first; i < currentFriends.size() && i < first + MaxElement; ++i) {
    auto* row = AddWindowRow<UIFriendBox_PlayerInfo>(UI_ListRoot.get(), "friend");
    if (!row) break;
    row->SetData(currentFriends[i]);
    const FriendData entry = currentFriends[i];
    row->Click = [self, entry](engine::Vector2 at) {
      if (self) self->EntryClicked(entry, at);
    };
    rows_.emplace_back(row);
  }
}

// The selection is set before the box shows, because the box's buttons act on selectedEntry_.
void UIFriendBox::EntryClicked(const FriendData& entry, engine::Vector2 at) {
  selectedEntry_ = entry;
  if (UI_InteractionBox) UI_InteractionBox->Show(at);
}

}  // namespace game

/*
 * Lists the requests to join a family and turns a confirmed answer into the Accept or Refuse
 * callback with the requester's role id. SetData keeps a pointer to the window's list, and Refresh
 * builds one row per request and selects the first. A row's toggle leads to SelectPlayer, which
 * enables the buttons; a press leads to Respond, which checks, asks for confirmation and raises
 * the callback. Answering removes no row here: that happens in RemovePlayer, once the owner has
 * edited its list.
 */
#include "ui/social/UIFamily_AskToJoinFrame.h"

#include <fmt/format.h>

#include <string>

#include "engine/Color.h"
#include "engine/RichText.h"
#include "engine/Toggle.h"
#include "shell/RBGlobal.h"
#include "ui/core/WindowRows.h"
#include "ui/social/FamilyParts.h"
#include "ui/social/SocialParts.h"

namespace game {

void UIFamily_AskToJoinFrame_PlayerInfo::Awake() {
  engine::Handle<UIFamily_AskToJoinFrame_PlayerInfo> self(this);
  if (UIToggle) UIToggle->onValueChanged.Subscribe([self](bool on) {
    // In a toggle group, choosing one row also switches the previous one off; that second event is
    // ignored so it cannot select the old row again.
    if (!self || !on) return;
    if (auto raise = self->Select) raise();
  });
}

void UIFamily_AskToJoinFrame_PlayerInfo::SetData(const std::optional<RequestJoin>& request) {
  data_ = request;
  // Passed to SocialFactionText and read after it, so the text must be set before the label's
  // colour. Without a request the default colour is used.
  engine::Color color;
  const bool has = request.has_value();
  if (UIText_PlayerName) UIText_PlayerName->SetText(has ? engine::EscapeRichText(request->rolename()) : "");
  if (UIText_PlayerFaction) {
    UIText_PlayerFaction->SetText(has ? SocialFactionText(request->rolefactionid(), color) : "");
    UIText_PlayerFaction->color = color;
  }
  if (UIText_PlayerLevel) UIText_PlayerLevel->SetText(has ? std::to_string(request->rolelevel()) : "");
  if (UIText_DateJoinFamily) UIText_DateJoinFamily->SetText(has ? FamilyDateTimeText(request->timerequest()) : "");
  if (UIText_RolePrestige && has) UIText_RolePrestige->SetText(std::to_string(request->roleprestige()));
}

void UIFamily_AskToJoinFrame::Awake() {
  engine::Handle<UIFamily_AskToJoinFrame> self(this);
  if (UIButton_Accept) UIButton_Accept->onClick.Subscribe([self] {
    if (self) self->Respond(true);
  });
  if (UIButton_Refuse) UIButton_Refuse->onClick.Subscribe([self] {
    if (self) self->Respond(false);
  });
  if (UIButton_Back) UIButton_Back->onClick.Subscribe([self] {
    if (!self) return;
    if (auto back = self->Back) back();
  });
}

// The list is borrowed, so it must outlive its use here, and this must be called again if the
// owner moves to another list. Null is accepted and gives an empty frame.
void UIFamily_AskToJoinFrame::SetData(const Requests* requests) {
  requests_ = requests;
  Refresh();
}

void UIFamily_AskToJoinFrame::Refresh() {
  DropWindowRows(rows_);
  selectedPlayer.reset();
  const bool manages = FamilyRankManages(FamilyOwnRank());
  if (UIButton_Accept) UIButton_Accept->gameObject().SetActive(manages);
  if (UIButton_Refuse) UIButton_Refuse->gameObject().SetActive(manages);
  // The selection and buttons are reset before the early returns, so a null or empty list leaves
  // nothing selected and both buttons off.
  SetActionsOn(false);
  if (!requests_) return;
  engine::Handle<UIFamily_AskToJoinFrame> self(this);
  for (const RequestJoin& request : *requests_) {
    auto* row = AddWindowRow<UIFamily_AskToJoinFrame_PlayerInfo>(UITransform_PlayerList.get(), "Family request");
    if (!row) break;
    if (row->UIToggle) row->UIToggle->SetGroup(UITransform_PlayerList->GetComponent<engine::ToggleGroup>());
    row->SetData(request);
    // The lambda keeps the id and not the request, since the entry may move or disappear when the
    // list is edited.
    const std::int32_t roleID = request.roleid();
    row->Select = [self, roleID] {
      if (self) self->SelectPlayer(roleID);
    };
    rows_.emplace_back(row);
  }
  // Get(0) below needs at least one entry.
  if (requests_->empty()) return;
  // Selected here as well: a hidden frame's rows have not awoken to hear their toggles.
  if (!rows_.empty() && rows_.front()->UIToggle) rows_.front()->UIToggle->SetIsOn(true);
  // If the toggle also raises Select, this runs twice for the same id, which changes nothing.
  SelectPlayer(requests_->Get(0).roleid());
}

std::vector<UIFamily_AskToJoinFrame_PlayerInfo*> UIFamily_AskToJoinFrame::Rows() const {
  return LiveWindowRows(rows_);
}

// The pointer leads into the borrowed list and holds until that list is edited, so callers use it
// at once and keep the id for later.
const RequestJoin* UIFamily_AskToJoinFrame::Find(std::int32_t roleID) const {
  if (!requests_) return nullptr;
  for (const RequestJoin& r : *requests_)
    if (r.roleid() == roleID) return &r;
  return nullptr;
}

void UIFamily_AskToJoinFrame::RemovePlayer(std::int32_t roleID) {
  for (engine::Handle<UIFamily_AskToJoinFrame_PlayerInfo>& row : rows_) {
    if (!row || !row->Data() || row->Data()->roleid() != roleID) continue;
    // DropWindowRows takes a vector of rows, so the one to remove is wrapped in its own vector and
    // the others stay.
    std::vector<engine::Handle<UIFamily_AskToJoinFrame_PlayerInfo>> gone{row};
    DropWindowRows(gone);
  }
  // Erasing waits until the loop is over, since it would invalidate the loop's iterators. A row
  // counts as gone if its handle is empty or its object is marked destroyed.
  std::erase_if(rows_, [](const auto& row) { return !row || row->gameObject().destroyed(); });
  if (selectedPlayer == roleID) selectedPlayer.reset();
}

void UIFamily_AskToJoinFrame::SelectPlayer(std::int32_t roleID) {
  selectedPlayer = roleID;
  SetActionsOn(true);
}

// Off after an answer until the next selection, so that one request is answered once.
void UIFamily_AskToJoinFrame::SetActionsOn(bool on) {
  if (UIButton_Accept) UIButton_Accept->interactable = on;
  if (UIButton_Refuse) UIButton_Refuse->interactable = on;
}

// The checks run from general to specific: empty list, then rank, then selection. An empty list is
// thus reported as missing data and not as a missing choice.
void UIFamily_AskToJoinFrame::Respond(bool accept) {
  const RequestJoin* request = selectedPlayer ? Find(*selectedPlayer) : nullptr;
  if (!requests_ || requests_->empty()) {
    RBGlobal::AddNotification("Không có dữ liệu!");
    return;
  }
  if (!FamilyRankManages(FamilyOwnRank())) {
    RBGlobal::AddNotification("Chỉ tộc trưởng hoặc tộc phó mới có quyền thao tác!");
    return;
  }
  if (!request) {
    RBGlobal::AddNotification("Hãy chọn người chơi!");
    return;
  }
  // The id and the escaped name are copied now, because the request may have left the list by the
  // time the box is confirmed.
  const std::int32_t roleID = request->roleid();
  const std::string name = engine::EscapeRichText(request->rolename());
  engine::Handle<UIFamily_AskToJoinFrame> self(this);
  RBGlobal::ShowMessageBox(
      RBGlobal::kDefaultTitle,
      accept ? fmt::format("Xác nhận cho người chơi <color=#0ac6ff>[{0}]</color> gia nhập gia tộc?", name)
             : fmt::format("Xác nhận từ chối người chơi <color=#0ac6ff>[{0}]</color> gia nhập gia tộc?", name),
      [self, roleID, accept] {
        if (!self) return;
        // Switched off before the callback runs, so that a selection made during the callback can
        // switch the buttons on again and is not undone.
        self->SetActionsOn(false);
        if (auto raise = accept ? self->Accept : self->Refuse) raise(roleID);
      },
      true);
}

}  // namespace game

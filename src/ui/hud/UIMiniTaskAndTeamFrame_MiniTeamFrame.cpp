/*
 * Shows the team as rows, each holding its own copy of a member's record and redrawing from it
 * after a change. Team events arrive at the list, which finds the row by role id and passes the
 * change on. PlaceMember is the one way in for new rows and keeps a role from getting two. Sort
 * clears dead handles, moves the leader to the front and makes the screen order follow rows_.
 * Clicks travel the other way, from the row's button through the list's callbacks to whoever set
 * them.
 */
#include "ui/hud/UIMiniTaskAndTeamFrame_MiniTeamFrame.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/RichText.h"
#include "shell/GData.h"
#include "ui/character/UIRoleAvarta.h"
#include "ui/core/BindClick.h"
#include "ui/core/WindowRows.h"
#include "ui/social/UITeamFrame.h"

namespace game {

// ---- a row

void UIMiniTaskAndTeamFrame_MiniTeamFrame_TeammateInfo::Awake() {
  engine::Handle<UIMiniTaskAndTeamFrame_MiniTeamFrame_TeammateInfo> self(this);
  if (UIButton_MoreFunctions) UIButton_MoreFunctions->onClick.Subscribe([self] {
    if (!self) return;
    // Member and callback are both copied before the call, since the handler may change or remove
    // this very row.
    const RoleDataMini member = self->data_;
    if (auto clicked = self->MoreFunctionsClicked) clicked(member);
  });
}

void UIMiniTaskAndTeamFrame_MiniTeamFrame_TeammateInfo::SetData(RoleDataMini member) {
  data_ = std::move(member);
  Redraw();
}

void UIMiniTaskAndTeamFrame_MiniTeamFrame_TeammateInfo::UpdateAttributes(const TeamMemberAttributes& attributes) {
  // Merged into the stored record, so later redraws start from the updated values.
  ApplyTeamMemberAttributes(data_, attributes);
  Redraw();
}

void UIMiniTaskAndTeamFrame_MiniTeamFrame_TeammateInfo::SetLeader(int leaderRoleID) {
  data_.set_teamleaderid(leaderRoleID);
  Redraw();
}

void UIMiniTaskAndTeamFrame_MiniTeamFrame_TeammateInfo::Redraw() {
  if (UIRoleAvarta) {
    UIRoleAvarta->RoleID = data_.roleid();
    UIRoleAvarta->SetAvartaID(data_.avartaid());
  }
  if (UIText_Level) UIText_Level->SetText(std::to_string(data_.level()));
  // Escaped, so markup characters in a player's name show as plain text instead of styling the
  // label.
  if (UIText_Name) UIText_Name->SetText(engine::EscapeRichText(data_.rolename()));
  if (UIImage_TeamLeader) UIImage_TeamLeader->SetActive(IsTeamLeader(data_));
  // Without a maximum the bar keeps its fill, as the faces do.
  if (UIImage_HP && data_.maxhp() > 0) {
    // Divided as doubles, since whole-number division would give 0 for any partly filled bar: 50
    // of 200 gives 0.25. The clamp keeps hp above the maximum, or below zero, within the bar.
    const double share = static_cast<double>(data_.hp()) / static_cast<double>(data_.maxhp());
    UIImage_HP->fillAmount = static_cast<float>(std::clamp(share, 0.0, 1.0));
  }
  if (UIText_HP) UIText_HP->SetText(fmt::format("{0}/{1}", data_.hp(), data_.maxhp()));
  if (UIText_FactionName) UIText_FactionName->SetText(TeamFactionName(data_.factionid()));
}

// ---- the list

void UIMiniTaskAndTeamFrame_MiniTeamFrame::Awake() {
  engine::Handle<UIMiniTaskAndTeamFrame_MiniTeamFrame> self(this);
  if (UIButton_OpenTeamBox) UIButton_OpenTeamBox->onClick.Subscribe([self] {
    // The list may be gone when the click comes; the callback is copied so that replacing
    // OpenTeamBox during the call does no harm to the running one.
    if (!self) return;
    if (std::function<void()> open = self->OpenTeamBox) open();
  });
}

std::vector<UIMiniTaskAndTeamFrame_MiniTeamFrame::TeammateInfo*> UIMiniTaskAndTeamFrame_MiniTeamFrame::Rows() const {
  return LiveWindowRows(rows_);
}

UIMiniTaskAndTeamFrame_MiniTeamFrame::TeammateInfo* UIMiniTaskAndTeamFrame_MiniTeamFrame::RowOf(int roleID) const {
  for (TeammateInfo* row : Rows())
    if (row->Data().roleid() == roleID) return row;
  return nullptr;
}

// True when the member has a row afterwards, false when the team is full or no row could be made.
// It neither sorts nor lays out; the callers do that.
bool UIMiniTaskAndTeamFrame_MiniTeamFrame::PlaceMember(const RoleDataMini& member) {
  // A member shown already is redrawn in its row; a team has no more rows than the window slots.
  if (TeammateInfo* row = RowOf(member.roleid())) {
    row->SetData(member);
    return true;
  }
  // Counts live rows, not rows_.size(), so handles of destroyed rows don't use up places.
  if (Rows().size() >= static_cast<std::size_t>(UITeamFrame::MaxTeamSize)) return false;
  TeammateInfo* row = AddWindowRow<TeammateInfo>(UIList.get(), "teammate");
  if (!row) return false;
  row->SetData(member);
  engine::Handle<UIMiniTaskAndTeamFrame_MiniTeamFrame> self(this);
  // Set on new rows alone; a member redrawn above keeps the callback it got here.
  // ShowTeammateDetails is read at the click, so it may be set after the rows are made.
  row->MoreFunctionsClicked = [self](const RoleDataMini& mate) {
    if (!self) return;
    if (auto details = self->ShowTeammateDetails) details(mate);
  };
  rows_.emplace_back(row);
  return true;
}

void UIMiniTaskAndTeamFrame_MiniTeamFrame::ServerCreateTeam() {
  std::shared_ptr<::game::RoleData> role = GData::RoleData();
  if (!role) return;
  PlaceMember(OwnTeamMember(*role));
  Sort();
}

void UIMiniTaskAndTeamFrame_MiniTeamFrame::AddTeamMember(const RoleDataMini& member) {
  PlaceMember(member);
  RelayOutWindowRows(UIList.get());
}

void UIMiniTaskAndTeamFrame_MiniTeamFrame::AddTeamMembers(const std::vector<RoleDataMini>& members) {
  for (const RoleDataMini& member : members) PlaceMember(member);
  Sort();
}

void UIMiniTaskAndTeamFrame_MiniTeamFrame::RemoveTeamMember(int roleID) {
  std::vector<engine::Handle<TeammateInfo>> gone;
  // Collects what it erases: the member's row along with rows already destroyed. The handle is
  // copied into gone before the erase can overwrite its slot.
  std::erase_if(rows_, [&](const engine::Handle<TeammateInfo>& row) {
    if (row && !row->gameObject().destroyed() && row->Data().roleid() != roleID) return false;
    gone.push_back(row);
    return true;
  });
  DropWindowRows(gone);
  Sort();
}

void UIMiniTaskAndTeamFrame_MiniTeamFrame::RemoveAllTeamMembers() { DropWindowRows(rows_); }

void UIMiniTaskAndTeamFrame_MiniTeamFrame::ServerChangeTeamLeader(int roleID) {
  // Every row holds the leader's id in its own record, so all are told; a row left out would go on
  // drawing its mark from the old id.
  for (TeammateInfo* row : Rows()) row->SetLeader(roleID);
  Sort();
}

void UIMiniTaskAndTeamFrame_MiniTeamFrame::UpdateTeammateAttributes(const TeamMemberAttributes& attributes) {
  // Attributes of a role without a row are dropped; they don't create one.
  if (TeammateInfo* row = RowOf(attributes.roleid())) row->UpdateAttributes(attributes);
}

void UIMiniTaskAndTeamFrame_MiniTeamFrame::Sort() {
  // Must come first: the partition below reads each row's data without a check, which an empty
  // handle would not survive.
  std::erase_if(rows_, [](const engine::Handle<TeammateInfo>& row) { return !row || row->gameObject().destroyed(); });
  // Stable, so the others keep their order: A, B, leader, C becomes leader, A, B, C.
  std::stable_partition(rows_.begin(), rows_.end(),
                        [](const engine::Handle<TeammateInfo>& row) { return IsTeamLeader(row->Data()); });
  std::size_t index = 0;
  for (const auto& row : rows_) row->transform().SetSiblingIndex(index++);
  RelayOutWindowRows(UIList.get());
}

}  // namespace game

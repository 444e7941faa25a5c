/*
 * Lists the family's members and lets a managing member appoint or expel the selected one, or a
 * member leave. The rows come from the window's borrowed list; a click on one goes through
 * SelectMember, which shows the action buttons if the rank rules allow it. Each press runs
 * CheckAction again, then a message box asks, and the confirmed choice leaves through a callback.
 * The list changes when the owner edits it, after which it calls RefreshMember, RemoveMember or
 * AddMember to bring the rows into line.
 */
#include "ui/social/UIFamily_MemberList.h"

#include <fmt/format.h>

#include <string>

#include "engine/RichText.h"
#include "engine/Toggle.h"
#include "shell/RBGlobal.h"
#include "ui/core/WindowRows.h"
#include "ui/social/FamilyParts.h"
#include "ui/social/UIFamily_MemberList_ApproveFrame.h"
#include "ui/social/UIFamily_MemberList_MemberInfo.h"

namespace game {

void UIFamily_MemberList::Awake() {
  engine::Handle<UIFamily_MemberList> self(this);
  // Takes a member function pointer so that the three buttons share one wiring and one test that
  // the frame still exists.
  auto on = [self](engine::Handle<engine::Button>& button, void (UIFamily_MemberList::*press)()) {
    if (button) button->onClick.Subscribe([self, press] {
      if (self) (self.get()->*press)();
    });
  };
  on(UIButton_Approve, &UIFamily_MemberList::ClickApprove);
  on(UIButton_KickOut, &UIFamily_MemberList::ClickKickOut);
  on(UIButton_QuitFamily, &UIFamily_MemberList::ClickQuit);
  if (UIApproveMemberFrame) {
    UIApproveMemberFrame->Select = [self](std::int32_t rank) {
      if (self) self->ChooseRank(rank);
    };
    // The rank frame starts hidden and is opened by ClickApprove, once a valid member is selected.
    UIApproveMemberFrame->gameObject().SetActive(false);
  }
}

// The pointer is kept, not the members, so later edits to the owner's list are seen by Find
// without another call.
void UIFamily_MemberList::SetMembersList(const Members* members) {
  members_ = members;
  Refresh();
}

void UIFamily_MemberList::Refresh() {
  DropWindowRows(rows_);
  // The old rows go, so the selection and the action buttons go with them; the user has to choose
  // again after a rebuild.
  selectedMember.reset();
  ShowActions(false);
  if (members_)
    for (const FamilyMember& m : *members_) AddRow(m);
  RelayOutWindowRows(UITransform_MemberList.get());
}

std::vector<UIFamily_MemberList_MemberInfo*> UIFamily_MemberList::Rows() const { return LiveWindowRows(rows_); }

// Searches the rows' own data, while Find searches the shared list. The two can differ between an
// edit of the list and the matching row update.
UIFamily_MemberList_MemberInfo* UIFamily_MemberList::FindRow(std::int32_t roleID) const {
  for (UIFamily_MemberList_MemberInfo* row : Rows())
    if (row->Data() && row->Data()->roleid() == roleID) return row;
  return nullptr;
}

const FamilyMember* UIFamily_MemberList::Find(std::int32_t roleID) const {
  if (!members_) return nullptr;
  for (const FamilyMember& m : *members_)
    if (m.roleid() == roleID) return &m;
  return nullptr;
}

void UIFamily_MemberList::AddRow(const FamilyMember& member) {
  auto* row = AddWindowRow<UIFamily_MemberList_MemberInfo>(UITransform_MemberList.get(), "Family member");
  // Without a row there is nothing to wire; the member stays in the list and is just not shown.
  if (!row) return;
  if (row->UIToggle) row->UIToggle->SetGroup(UITransform_MemberList->GetComponent<engine::ToggleGroup>());
  row->SetData(member);
  engine::Handle<UIFamily_MemberList> self(this);
  // Captured by value, because the member reference may not outlive the list's next edit.
  const std::int32_t roleID = member.roleid();
  row->Select = [self, roleID] {
    if (self) self->SelectMember(roleID);
  };
  rows_.emplace_back(row);
}

// Works from the rows alone, so it succeeds even though the owner has already deleted the member
// from the list.
void UIFamily_MemberList::RemoveMember(std::int32_t roleID) {
  for (engine::Handle<UIFamily_MemberList_MemberInfo>& row : rows_) {
    if (!row || !row->Data() || row->Data()->roleid() != roleID) continue;
    std::vector<engine::Handle<UIFamily_MemberList_MemberInfo>> gone{row};
    DropWindowRows(gone);
  }
  std::erase_if(rows_, [](const auto& row) { return !row || row->gameObject().destroyed(); });
  // An empty selection compares unequal to every id, so this runs just when the removed member was
  // the selected one. Its buttons and the rank frame are then hidden, as they would have no
  // target.
  if (selectedMember == roleID) {
    selectedMember.reset();
    ShowActions(false);
    if (UIApproveMemberFrame) UIApproveMemberFrame->gameObject().SetActive(false);
  }
}

// Expects the list to hold the new values already. A member missing from the list or without a row
// is left alone.
void UIFamily_MemberList::RefreshMember(std::int32_t roleID) {
  const FamilyMember* member = Find(roleID);
  UIFamily_MemberList_MemberInfo* row = FindRow(roleID);
  if (!member || !row) return;
  row->SetData(*member);
  // If the change took the player's own managing rank away, the buttons for acting on others are
  // hidden at once.
  if (roleID == FamilyOwnRoleID() && !FamilyRankManages(FamilyOwnRank())) ShowActions(false);
}

void UIFamily_MemberList::AddMember(const FamilyMember& member) {
  AddRow(member);
  RelayOutWindowRows(UITransform_MemberList.get());
}

void UIFamily_MemberList::ShowActions(bool on) {
  if (UIButton_Approve) UIButton_Approve->gameObject().SetActive(on);
  if (UIButton_KickOut) UIButton_KickOut->gameObject().SetActive(on);
}

void UIFamily_MemberList::SelectMember(std::int32_t roleID) {
  const std::int32_t own = FamilyOwnRank();
  const FamilyMember* member = Find(roleID);
  // Refused without a notice, since a click on a row may be mere browsing; CheckAction gives the
  // reasons when a button is pressed.
  if (!member || !FamilyRankManages(own) || roleID == FamilyOwnRoleID()) return;
  // A player of rank 2 cannot select the member of rank 1, but can select another of rank 2.
  if (own == 2 && member->rank() == 1) return;
  selectedMember = roleID;
  ShowActions(true);
}

// Repeats the rules of SelectMember because ranks and the list may have changed since the
// selection. It returns the member, or null after exactly one notice. The pointer leads into the
// shared list, so it must not be kept across an edit.
const FamilyMember* UIFamily_MemberList::CheckAction() const {
  const std::int32_t own = FamilyOwnRank();
  const FamilyMember* member = selectedMember ? Find(*selectedMember) : nullptr;
  if (!members_ || members_->empty()) {
    RBGlobal::AddNotification("Không có dữ liệu!");
  } else if (!FamilyRankManages(own)) {
    RBGlobal::AddNotification("Chỉ có tộc trưởng hoặc tộc phó mới có quyền thao tác!");
  } else if (!member) {
    RBGlobal::AddNotification("Hãy chọn một thành viên!");
  } else if (member->roleid() == FamilyOwnRoleID()) {
    RBGlobal::AddNotification("Không thể thao tác với chính mình!");
  } else if (own == 2 && member->rank() == 1) {
    RBGlobal::AddNotification("Không thể thao tác với tộc trưởng");
  } else {
    return member;
  }
  return nullptr;
}

void UIFamily_MemberList::ClickApprove() {
  if (!CheckAction() || !UIApproveMemberFrame) return;
  // Rank 1 may hand out 1, 2 or 0; the other managing rank is offered 0 alone, so it cannot raise
  // anyone to its own level or above.
  UIApproveMemberFrame->SetRankList(FamilyOwnRank() == 1 ? std::vector<std::int32_t>{1, 2, 0}
                                                         : std::vector<std::int32_t>{0});
  UIApproveMemberFrame->gameObject().SetActive(true);
}

void UIFamily_MemberList::ChooseRank(std::int32_t rank) {
  // Checked again here, since the rank frame may have stayed open while replies changed the list
  // or the player's rank.
  const FamilyMember* member = CheckAction();
  if (!member) return;
  // The member is looked up again on OK: a reply may have removed it meanwhile.
  const std::int32_t roleID = member->roleid();
  engine::Handle<UIFamily_MemberList> self(this);
  RBGlobal::ShowMessageBox(
      RBGlobal::kDefaultTitle,
      fmt::format("Xác nhận bổ nhiệm <color=#0ac6ff>[{0}]</color> thành <color=orange>{1}</color>?",
                  engine::EscapeRichText(member->rolename()), RBGlobal::GetFamilyRankName(rank)),
      [self, roleID, rank] {
        if (!self) return;
        // Hidden before the lookup, so the frame closes even if the member has gone and no
        // appointment is raised.
        if (self->UIApproveMemberFrame) self->UIApproveMemberFrame->gameObject().SetActive(false);
        const FamilyMember* m = self->Find(roleID);
        if (!m) return;
        // The callback gets a copy, because it may lead to an edit of the list that would leave m
        // pointing at a moved or deleted entry.
        const FamilyMember copy = *m;
        if (auto approve = self->Approve) approve(copy, rank);
      },
      true);
}

void UIFamily_MemberList::ClickKickOut() {
  const FamilyMember* member = CheckAction();
  if (!member) return;
  // The box outlives this call, so it carries the id and finds the member again on confirmation;
  // if it is gone, nothing is raised.
  const std::int32_t roleID = member->roleid();
  engine::Handle<UIFamily_MemberList> self(this);
  RBGlobal::ShowMessageBox(
      RBGlobal::kDefaultTitle,
      fmt::format("Xác nhận trục xuất <color=#0ac6ff>[{0}]</color> khỏi gia tộc?",
                  engine::EscapeRichText(member->rolename())),
      [self, roleID] {
        if (!self) return;
        const FamilyMember* m = self->Find(roleID);
        if (!m) return;
        const FamilyMember copy = *m;
        if (auto kick = self->KickOut) kick(copy);
      },
      true);
}

// Needs no selection and skips CheckAction, as it concerns the player and is open to ranks that
// manage nothing. Rank 1 is the exception and is stopped before the box appears.
void UIFamily_MemberList::ClickQuit() {
  if (!members_ || members_->empty()) {
    RBGlobal::AddNotification("Không có dữ liệu!");
    return;
  }
  if (FamilyOwnRank() == 1) {
    RBGlobal::AddNotification("Trưởng lão không thể chủ động thoát gia tộc!");
    return;
  }
  engine::Handle<UIFamily_MemberList> self(this);
  RBGlobal::ShowMessageBox(
      RBGlobal::kDefaultTitle, "Xác nhận thoát khỏi gia tộc?",
      [self] {
        if (!self) return;
        // The rows and list are left as they are; what follows from leaving is up to the
        // callback's owner.
        if (auto quit = self->QuitFamily) quit();
      },
      true);
}

}  // namespace game

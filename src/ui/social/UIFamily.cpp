/*
 * Shows a family's summary and joins its four frames to the callbacks of whoever opened the
 * window. Awake wires the buttons and frames; SetData then copies the record into data_, and
 * Refresh fills the labels and hands the list frames pointers into that copy. A user's action
 * travels up from a frame through one of the window's callbacks, and the reply methods edit data_
 * before they update a frame. That order matters, because the frames look entries up in the
 * window's lists by role id.
 */
#include "ui/social/UIFamily.h"

#include <algorithm>
#include <string>

#include "engine/LayoutGroup.h"
#include "engine/RichText.h"
#include "engine/SceneObject.h"
#include "shell/RBGlobal.h"
#include "ui/social/FamilyParts.h"
#include "ui/social/UIFamily_AskToJoinFrame.h"
#include "ui/social/UIFamily_ChangeAskToJoinRequirement.h"
#include "ui/social/UIFamily_ChangeSlogan.h"
#include "ui/social/UIFamily_MemberList.h"

namespace game {

void UIFamily::Awake() {
  // The lambdas capture a handle and test it on each call, since a button or frame may fire after
  // the window is gone.
  engine::Handle<UIFamily> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    if (auto close = self->Close) close();
  });
  // With needsRank, CheckEdit decides and shows its own notice, so the notice here covers just the
  // other case, where missing data is the sole obstacle. The join-request frame opens without a
  // rank test because it makes its own before an answer.
  auto frameButton = [self](engine::Handle<engine::Button>& button, Frame frame, bool needsRank) {
    if (button) button->onClick.Subscribe([self, frame, needsRank] {
      if (!self) return;
      if (needsRank ? !self->CheckEdit() : !self->data_) {
        if (!needsRank) RBGlobal::AddNotification("Không có dữ liệu.");
        return;
      }
      self->ShowFrame(frame);
    });
  };
  frameButton(UIButton_ChangeSlogan, Frame::ChangeSlogan, true);
  frameButton(UIButton_ChangeAskToJoinFamilyRequirement, Frame::ChangeRequirement, true);
  frameButton(UIButton_OpenAskToJoinFamilyFrame, Frame::AskToJoin, false);
  auto back = [self] {
    if (self) self->ShowFrame(Frame::MemberList);
  };
  if (UI_ChangeSloganFrame) {
    // The frame's text is passed on unchanged and data_ is left alone; the shown slogan changes
    // when ServerChangeSlogan is called.
    UI_ChangeSloganFrame->Accept = [self](const std::string& text) {
      if (!self) return;
      if (auto raise = self->ChangeSlogan) raise(text);
    };
    UI_ChangeSloganFrame->Back = back;
  }
  if (UI_ChangeFamilyJoinRequirementFrame) {
    UI_ChangeFamilyJoinRequirementFrame->Accept = [self](const std::string& text) {
      if (!self) return;
      if (auto raise = self->ChangeAskToJoinFamilyRequirement) raise(text);
    };
    UI_ChangeFamilyJoinRequirementFrame->Back = back;
  }
  if (UI_FamilyMembersFrame) {
    UI_FamilyMembersFrame->Approve = [self](const FamilyMember& member, std::int32_t rank) {
      if (!self) return;
      if (auto raise = self->Approve) raise(member, rank);
    };
    UI_FamilyMembersFrame->KickOut = [self](const FamilyMember& member) {
      if (!self) return;
      if (auto raise = self->KickOut) raise(member);
    };
    UI_FamilyMembersFrame->QuitFamily = [self] {
      if (!self) return;
      if (auto raise = self->QuitFamily) raise();
    };
  }
  if (UI_AskToJoinFamilyFrame) {
    UI_AskToJoinFamilyFrame->Accept = [self](std::int32_t roleID) {
      if (!self) return;
      if (auto raise = self->AcceptToJoinFamily) raise(roleID);
    };
    UI_AskToJoinFamilyFrame->Refuse = [self](std::int32_t roleID) {
      if (!self) return;
      if (auto raise = self->RefuseToJoinFamily) raise(roleID);
    };
    UI_AskToJoinFamilyFrame->Back = back;
  }
  // The rank is read once here to show or hide the three buttons. CheckEdit reads it again on a
  // press, so a rank lost while the window is open still stops an edit.
  const bool manages = FamilyRankManages(FamilyOwnRank());
  for (engine::Handle<engine::Button>* b :
       {&UIButton_ChangeSlogan, &UIButton_ChangeAskToJoinFamilyRequirement, &UIButton_OpenAskToJoinFamilyFrame})
    if (*b) (*b)->gameObject().SetActive(manages);
  ShowFrame(Frame::MemberList);
}

// Assigning data_ replaces the lists that the frames point into, so Refresh must follow to hand
// them over again and rebuild their rows.
void UIFamily::SetData(const Family& family) {
  data_ = family;
  Refresh();
}

void UIFamily::Refresh() {
  if (!data_) return;
  const Family& f = *data_;
  // Both names stay empty if nobody holds the rank. If two members had rank 2, the later one in
  // the list would be shown.
  std::string master, vice;
  for (const FamilyMember& m : f.members()) {
    if (m.rank() == 1) master = m.rolename();
    if (m.rank() == 2) vice = m.rolename();
  }
  // Names and the slogan are typed by players, so they are escaped to appear as plain text and not
  // as label markup.
  if (UIText_FamilyName) UIText_FamilyName->SetText(engine::EscapeRichText(f.familyname()));
  if (UIText_FamilyMasterName) UIText_FamilyMasterName->SetText(engine::EscapeRichText(master));
  if (UIText_FamilyViceMasterName) UIText_FamilyViceMasterName->SetText(engine::EscapeRichText(vice));
  if (UIText_TotalPoint) UIText_TotalPoint->SetText(std::to_string(f.totalpoint()));
  if (UIText_FamilySlogan) UIText_FamilySlogan->SetText(engine::EscapeRichText(f.notification()));
  if (UIText_MoneyCount) UIText_MoneyCount->SetText(RBGlobal::GetDisplayMoney(f.familymoney()));
  // The limit is fixed text: a count of 1 reads "1/2".
  if (UIText_WeeklyCopySceneTimes) UIText_WeeklyCopySceneTimes->SetText(std::to_string(f.weeklyfubencount()) + "/2");
  // The frames read the window's own lists, which the replies edit.
  if (UI_FamilyMembersFrame) UI_FamilyMembersFrame->SetMembersList(&data_->members());
  if (UI_AskToJoinFamilyFrame) UI_AskToJoinFamilyFrame->SetData(&data_->joinrequest());
  // The editor gets the raw slogan, unlike the label above, so that escape characters do not end
  // up in the text being edited.
  if (UI_ChangeSloganFrame) UI_ChangeSloganFrame->SetCurrentSlogan(f.notification());
  if (UI_ChangeFamilyJoinRequirementFrame)
    UI_ChangeFamilyJoinRequirementFrame->SetCurrentAskToJoinRequirement(f.requestnotify());
  StartSequence(RebuildLayoutLater());
}

engine::Sequence UIFamily::RebuildLayoutLater() {
  // The wait lets the labels take their new text first; the rebuild then measures the slogan's new
  // size. The parent is laid out because it places the slogan among its neighbours.
  co_await engine::NextFrame{};
  if (!UIRect_FamilySlogan) co_return;
  if (engine::Transform* parent = UIRect_FamilySlogan->transform().parent())
    if (auto* layout = parent->gameObject().GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

// Shows at most one notice, for the first condition that fails, so a caller that gets false has
// nothing to add.
bool UIFamily::CheckEdit() const {
  if (!data_) {
    RBGlobal::AddNotification("Không có dữ liệu.");
    return false;
  }
  if (!FamilyRankManages(FamilyOwnRank())) {
    RBGlobal::AddNotification("Chỉ có tộc trưởng hoặc tộc phó mới có quyền sửa tôn chỉ gia tộc.");
    return false;
  }
  return true;
}

// Each frame is compared with the requested one, so showing one hides the others in the same call
// and no record of the previous frame is needed.
void UIFamily::ShowFrame(Frame frame) {
  auto show = [frame](auto& handle, Frame mine) {
    if (handle) handle->gameObject().SetActive(frame == mine);
  };
  show(UI_FamilyMembersFrame, Frame::MemberList);
  show(UI_ChangeSloganFrame, Frame::ChangeSlogan);
  show(UI_ChangeFamilyJoinRequirementFrame, Frame::ChangeRequirement);
  show(UI_AskToJoinFamilyFrame, Frame::AskToJoin);
}

void UIFamily::ServerKickOutFamilyMember(std::int32_t roleID) {
  if (!data_) return;
  auto* members = data_->mutable_members();
  // Runs backwards because a deletion shifts the later entries down: deleting index 2 of 5 moves 3
  // and 4, which have already been checked.
  for (int i = members->size() - 1; i >= 0; --i)
    if (members->Get(i).roleid() == roleID) members->DeleteSubrange(i, 1);
  if (UI_FamilyMembersFrame) UI_FamilyMembersFrame->RemoveMember(roleID);
}

// The label and editor are updated even without data_; with it, the stored slogan changes too, so
// a later Refresh does not bring back the old text.
void UIFamily::ServerChangeSlogan(const std::string& slogan) {
  if (data_) data_->set_notification(slogan);
  if (UIText_FamilySlogan) UIText_FamilySlogan->SetText(engine::EscapeRichText(slogan));
  if (UI_ChangeSloganFrame) UI_ChangeSloganFrame->SetCurrentSlogan(slogan);
  StartSequence(RebuildLayoutLater());
}

void UIFamily::RefreshMemberData(std::int32_t roleID, std::int32_t rank) {
  if (!data_) return;
  // The stored rank is changed first, because RefreshMember redraws the row from this same list.
  for (FamilyMember& m : *data_->mutable_members())
    if (m.roleid() == roleID) m.set_rank(rank);
  if (UI_FamilyMembersFrame) UI_FamilyMembersFrame->RefreshMember(roleID);
}

void UIFamily::ServerRemoveAskToJoinPlayer(std::int32_t roleID) {
  if (!data_) return;
  auto* requests = data_->mutable_joinrequest();
  // Backwards for the same reason as in the member list: a deletion then cannot make the loop skip
  // an entry.
  for (int i = requests->size() - 1; i >= 0; --i)
    if (requests->Get(i).roleid() == roleID) requests->DeleteSubrange(i, 1);
  if (UI_AskToJoinFamilyFrame) UI_AskToJoinFamilyFrame->RemovePlayer(roleID);
}

// A member already listed (a repeated reply) is redrawn in its row, not listed twice.
void UIFamily::ServerAddNewMember(const FamilyMember& member) {
  if (!data_) return;
  for (FamilyMember& m : *data_->mutable_members()) {
    if (m.roleid() != member.roleid()) continue;
    // The whole record is replaced, not just the rank, before the row reads it again.
    m = member;
    if (UI_FamilyMembersFrame) UI_FamilyMembersFrame->RefreshMember(member.roleid());
    return;
  }
  *data_->add_members() = member;
  // The list already holds the member at this point, so a click on the new row can find it.
  if (UI_FamilyMembersFrame) UI_FamilyMembersFrame->AddMember(member);
}

}  // namespace game

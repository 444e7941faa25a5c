#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "net/proto/TeamRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace game {

class UIFamily_MemberList_ApproveFrame;
class UIFamily_MemberList_MemberInfo;

// The family's members with the leader's and deputies' appoint and expel, and quit.
class UIFamily_MemberList : public NXBehaviour {
 public:
  using Members = google::protobuf::RepeatedPtrField<FamilyMember>;

  // Set in the template.
  engine::Handle<engine::Button> UIButton_Approve;
  engine::Handle<engine::Button> UIButton_KickOut;
  engine::Handle<engine::Button> UIButton_QuitFamily;
  engine::Handle<UIFamily_MemberList_ApproveFrame> UIApproveMemberFrame;
  engine::Handle<engine::SceneObject> UITransform_MemberList;

  // The selected member's role id; it lasts while the member is listed.
  std::optional<std::int32_t> selectedMember;

  std::function<void(const FamilyMember&, std::int32_t)> Approve;
  std::function<void(const FamilyMember&)> KickOut;
  std::function<void()> QuitFamily;

  // The family window's own list, read, never copied; null for none.
  const Members* MembersList() const { return members_; }
  void SetMembersList(const Members* members);
  // Rows again from the list.
  void Refresh();
  std::vector<UIFamily_MemberList_MemberInfo*> Rows() const;
  UIFamily_MemberList_MemberInfo* FindRow(std::int32_t roleID) const;
  // The row of a member gone from the list; the selection goes with it.
  void RemoveMember(std::int32_t roleID);
  // The row of a member whose record changed, re-filled from the list.
  void RefreshMember(std::int32_t roleID);
  // A row for a member just added at the list's end.
  void AddMember(const FamilyMember& member);

 protected:
  void Awake() override;

 private:
  const FamilyMember* Find(std::int32_t roleID) const;
  void AddRow(const FamilyMember& member);
  void SelectMember(std::int32_t roleID);
  void ShowActions(bool on);
  // The five checks of appoint and expel; the selected member when they pass.
  const FamilyMember* CheckAction() const;
  void ClickApprove();
  void ClickKickOut();
  void ClickQuit();
  void ChooseRank(std::int32_t rank);

  const Members* members_ = nullptr;
  std::vector<engine::Handle<UIFamily_MemberList_MemberInfo>> rows_;
};

}  // namespace game

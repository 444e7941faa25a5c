#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Sequence.h"
#include "net/proto/TeamRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace game {

class UIFamily_AskToJoinFrame;
class UIFamily_ChangeAskToJoinRequirement;
class UIFamily_ChangeSlogan;
class UIFamily_MemberList;

// A member's family: its summary and four frames, one shown at a time (the member list by
// default). It keeps the Family it was opened with and edits it in place on replies.
class UIFamily : public NXBehaviour {
 public:
  // Set in the template.
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::Label> UIText_FamilyName;
  engine::Handle<engine::Label> UIText_FamilyMasterName;
  engine::Handle<engine::Label> UIText_FamilyViceMasterName;
  engine::Handle<engine::Label> UIText_TotalPoint;
  engine::Handle<engine::Label> UIText_FamilySlogan;
  engine::Handle<engine::Label> UIText_MoneyCount;
  engine::Handle<engine::Label> UIText_WeeklyCopySceneTimes;
  engine::Handle<engine::Button> UIButton_ChangeSlogan;
  engine::Handle<engine::Button> UIButton_ChangeAskToJoinFamilyRequirement;
  engine::Handle<engine::Button> UIButton_OpenAskToJoinFamilyFrame;
  engine::Handle<UIFamily_ChangeSlogan> UI_ChangeSloganFrame;
  engine::Handle<UIFamily_ChangeAskToJoinRequirement> UI_ChangeFamilyJoinRequirementFrame;
  engine::Handle<UIFamily_MemberList> UI_FamilyMembersFrame;
  engine::Handle<UIFamily_AskToJoinFrame> UI_AskToJoinFamilyFrame;
  // Laid out again when the slogan changes.
  engine::Handle<engine::RectTransform> UIRect_FamilySlogan;

  std::function<void()> Close;
  std::function<void(const std::string&)> ChangeSlogan;
  std::function<void(const std::string&)> ChangeAskToJoinFamilyRequirement;
  std::function<void(const FamilyMember&, std::int32_t)> Approve;
  std::function<void(const FamilyMember&)> KickOut;
  std::function<void(std::int32_t)> AcceptToJoinFamily;
  std::function<void(std::int32_t)> RefuseToJoinFamily;
  std::function<void()> QuitFamily;

  const std::optional<Family>& Data() const { return data_; }
  // Kept and shown; the events are wired first.
  void SetData(const Family& family);
  void Refresh();

  // The replies.
  void ServerKickOutFamilyMember(std::int32_t roleID);
  void ServerChangeSlogan(const std::string& slogan);
  void RefreshMemberData(std::int32_t roleID, std::int32_t rank);
  void ServerRemoveAskToJoinPlayer(std::int32_t roleID);
  void ServerAddNewMember(const FamilyMember& member);

  enum class Frame { MemberList, ChangeSlogan, ChangeRequirement, AskToJoin };
  void ShowFrame(Frame frame);

 protected:
  void Awake() override;

 private:
  // Data set and the rank of a leader or deputy, else the notice.
  bool CheckEdit() const;
  engine::Sequence RebuildLayoutLater();

  std::optional<Family> data_;
};

}  // namespace game

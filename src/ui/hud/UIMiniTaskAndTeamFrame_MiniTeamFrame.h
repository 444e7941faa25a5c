#pragma once

#include <functional>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/TeamRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace game {

class UIRoleAvarta;

// One teammate of the HUD's team list.
class UIMiniTaskAndTeamFrame_MiniTeamFrame_TeammateInfo : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIMiniTaskAndTeamFrame_MiniTeamFrame_TeammateInfo";

  // Set in the template.
  engine::Handle<::game::UIRoleAvarta> UIRoleAvarta;
  engine::Handle<engine::Label> UIText_Level;
  engine::Handle<engine::Label> UIText_Name;
  engine::Handle<engine::SceneObject> UIImage_TeamLeader;
  engine::Handle<engine::Image> UIImage_HP;
  engine::Handle<engine::Label> UIText_HP;
  engine::Handle<engine::Label> UIText_FactionName;
  engine::Handle<engine::Button> UIButton_MoreFunctions;

  // The more-functions button, with the row's own copy of the member.
  std::function<void(const RoleDataMini&)> MoreFunctionsClicked;

  const RoleDataMini& Data() const { return data_; }
  void SetData(RoleDataMini member);
  void UpdateAttributes(const TeamMemberAttributes& attributes);
  void SetLeader(int leaderRoleID);

 protected:
  void Awake() override;

 private:
  void Redraw();

  RoleDataMini data_;
};

// The team half of the HUD's task and team frame: one row per teammate, the leader's first.
class UIMiniTaskAndTeamFrame_MiniTeamFrame : public NXBehaviour {
 public:
  using TeammateInfo = UIMiniTaskAndTeamFrame_MiniTeamFrame_TeammateInfo;

  // Set in the template: the button opening the team window and the list the rows go into.
  engine::Handle<engine::Button> UIButton_OpenTeamBox;
  engine::Handle<engine::SceneObject> UIList;

  std::function<void()> OpenTeamBox;
  std::function<void(const RoleDataMini&)> ShowTeammateDetails;

  void ServerCreateTeam();
  void AddTeamMember(const RoleDataMini& member);
  void AddTeamMembers(const std::vector<RoleDataMini>& members);
  void RemoveTeamMember(int roleID);
  void RemoveAllTeamMembers();
  void ServerChangeTeamLeader(int roleID);
  void UpdateTeammateAttributes(const TeamMemberAttributes& attributes);

  // The live rows, top first.
  std::vector<TeammateInfo*> Rows() const;

 protected:
  void Awake() override;

 private:
  TeammateInfo* RowOf(int roleID) const;
  bool PlaceMember(const RoleDataMini& member);
  void Sort();

  std::vector<engine::Handle<TeammateInfo>> rows_;
};

}  // namespace game

#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "engine/Toggle.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/TeamRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace engine {
class Camera;
}

namespace game {

class CharacterPreview;
class UIRoleAvarta;

// The member name, level, faction and place a team view shows for an unknown faction or map.
std::string TeamFactionName(int factionID);
std::string TeamMapName(int mapCode);
// Whether two records would draw the same model: a preview is rebuilt only when this is false.
bool SameTeamAppearance(const RoleDataMini& a, const RoleDataMini& b);
// The member's attributes laid over its record.
void ApplyTeamMemberAttributes(RoleDataMini& member, const TeamMemberAttributes& attributes);
// The own role as the leader of a team it has just made.
RoleDataMini OwnTeamMember(const RoleData& role);
// The leader of a record's team is itself.
inline bool IsTeamLeader(const RoleDataMini& member) { return member.teamleaderid() == member.roleid(); }

// One member slot of the team window; without RoleData it is an empty slot.
class UITeamFrame_TeamMemberInfo : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UITeamFrame_TeamMemberInfo";

  // Set in the template.
  engine::Handle<engine::Toggle> UIToggle;
  engine::Handle<engine::SceneObject> UIImage_TeamLeader;
  engine::Handle<engine::Label> UIText_FactionName;
  engine::Handle<engine::Label> UIText_Location;
  engine::Handle<engine::SceneObject> UIImage_Empty;
  engine::Handle<engine::Image> UIImage_RolePreview;
  engine::Handle<engine::Label> UIText_Name;
  engine::Handle<engine::Label> UIText_Level;

  // The preview's camera whose picture the slot shows, once the preview has started.
  engine::Handle<engine::Camera> PreviewCamera;
  // The slot was switched on by the player or by the window.
  std::function<void()> Selected;

  const RoleDataMini* RoleData() const { return roleData_ ? &*roleData_ : nullptr; }
  // Shows the member (none: an empty slot, off and not selectable); the preview is rebuilt only
  // when the appearance changed.
  void SetRoleData(std::optional<RoleDataMini> member);
  // Redraws the slot after the member's attributes changed; the model stays.
  void UpdateAttributes(const TeamMemberAttributes& attributes);
  void SetLeader(int leaderRoleID);
  bool IsOn() const { return UIToggle && UIToggle->isOn(); }
  void SetOn(bool on);
  CharacterPreview* Preview() const { return preview_.get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Redraw();
  void ShowPreview();

  std::optional<RoleDataMini> roleData_;
  engine::Handle<CharacterPreview> preview_;
  bool settingOn_ = false;
};

// A player asking to join, with the leader's two answers.
class UITeamFrame_AskToJoinPlayerInfo : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UITeamFrame_AskToJoinPlayerInfo";

  // Set in the template.
  engine::Handle<::game::UIRoleAvarta> UIRoleAvarta;
  engine::Handle<engine::Label> UIText_Name;
  engine::Handle<engine::Label> UIText_Level;
  engine::Handle<engine::Label> UIText_FactionName;
  engine::Handle<engine::Button> UIButton_Agree;
  engine::Handle<engine::Button> UIButton_Refuse;

  std::function<void()> Agree;
  std::function<void()> Refuse;

  const RoleDataMini& Data() const { return data_; }
  void SetData(RoleDataMini player);

 protected:
  void Awake() override;

 private:
  RoleDataMini data_;
};

// The team window: six member slots, the players asking to join and the team's actions. It only
// draws the team: the server's replies change it.
class UITeamFrame : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UITeamFrame";
  static constexpr int MaxTeamSize = 6;

  // Role id -> the player who asked to join and has no answer yet.
  static inline std::map<int, RoleDataMini> ListAskingToJoinTeam;

  using TeamMemberInfo = UITeamFrame_TeamMemberInfo;
  using AskToJoinPlayerInfo = UITeamFrame_AskToJoinPlayerInfo;

  // Set in the template: the slots' parent and the request rows' parent.
  engine::Handle<engine::SceneObject> UIList_TeamMembers;
  engine::Handle<engine::SceneObject> UIList_AskToJoin;
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::Button> UIButton_CreateTeam;
  engine::Handle<engine::Button> UIButton_LeaveTeam;
  engine::Handle<engine::Button> UIButton_ApproveTeamLeader;
  engine::Handle<engine::Button> UIButton_KickOut;

  std::function<void()> Close;
  std::function<void()> Ready;
  std::function<void()> CreateTeam;
  std::function<void()> LeaveTeam;
  std::function<void(const RoleDataMini&)> ApproveTeamLeader;
  std::function<void(const RoleDataMini&)> KickOut;
  std::function<void(const RoleDataMini&)> AgreeJoinTeam;
  std::function<void(const RoleDataMini&)> RefuseJoinTeam;

  // The role id of the member chosen in the slots; -1 for none.
  int selectedTeammate = -1;

  void ServerCreateTeam();
  void AddTeammate(const RoleDataMini& member);
  void AddTeammates(const std::vector<RoleDataMini>& members);
  void RemoveTeammate(int roleID);
  void RemoveAllTeammates();
  void ServerChangeTeamLeader(int roleID);
  void UpdateTeammateAttributes(const TeamMemberAttributes& attributes);
  void AddWaitingPlayer(const RoleDataMini& player);
  void RemoveWaitingPlayer(int roleID);
  bool IsTeammateExist(int roleID) const;

  void RefreshButtonsState();
  // The leader's slot first, the other members after it in their order, empty slots last.
  void SortTeamMemberList();

  // The slots in their shown order, and the live request rows.
  const std::vector<engine::Handle<TeamMemberInfo>>& Slots() const { return slots_; }
  std::vector<AskToJoinPlayerInfo*> WaitingRows() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void MakeSlots();
  TeamMemberInfo* SlotOf(int roleID) const;
  TeamMemberInfo* FirstEmptySlot() const;
  // Places the member, redrawing it where it is shown already; false when the team is full.
  bool PlaceTeammate(const RoleDataMini& member);
  void Select(TeamMemberInfo* slot);
  void SelectFirstMember();
  void ClickKickOut();
  void ClickApproveTeamLeader();
  void ClickCreateTeam();
  void ClickLeaveTeam();
  void ClickClose();

  std::vector<engine::Handle<TeamMemberInfo>> slots_;
  std::vector<engine::Handle<AskToJoinPlayerInfo>> waiting_;
};

}  // namespace game

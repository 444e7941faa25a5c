#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "autoplay/RBAutoAttackSetting.h"
#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/TeamRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/map/UILocalMap.h"
#include "ui/screen/PlayZone.h"
#include "ui/social/UITeamFrame.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// The team window (UITeamFrame) and the HUD's team list (UIMiniTaskAndTeamFrame_MiniTeamFrame)
// are not built yet: their calls wait for them, and they read the leader's team fields, the
// teammates and the join requests kept here when they open.

// The leader's record while playing; none otherwise, and the team's replies then do nothing.
std::shared_ptr<RoleData> PlayingLeader() {
  if (!GData::PlayGame() || !Global::Data) return nullptr;
  return GData::RoleData();
}

void SetTeam(RoleData& leader, int teamID, int leaderRoleID) {
  leader.set_teamid(teamID);
  leader.set_teamleaderroleid(leaderRoleID);
}

void DropTeammate(int roleID) {
  std::erase_if(Global::Data->Teammates, [roleID](const RoleDataMini& m) { return m.roleid() == roleID; });
}

void ReceiveInviteToTeam(PlayZone&, const FieldView& fields) {
  const int teamID = fields.Number(0);
  const int inviterID = fields.Number(1);
  const std::string& inviter = fields.Text(2);
  if (!PlayingLeader()) return;
  if (RBAutoAttackSetting::AutoConfig.autopkconfig().autoaccect()) {
    RB_TCPHandler::SendAgreeToJoinTeam(-1, teamID);
    return;
  }
  RBGlobal::ShowMessageBox(
      "Mời vào đội",
      fmt::format("Người chơi <color=#00802E>[{0}]</color> mời bạn vào nhóm, đồng ý không?", inviter),
      [teamID] { RB_TCPHandler::SendAgreeToJoinTeam(-1, teamID); },
      [inviterID] { RB_TCPHandler::SendRefuseToJoinTeam(inviterID, -1, 0); });
}

void ReceiveCreateTeam(PlayZone&, const FieldView& fields) {
  const int teamID = fields.Number(0);
  auto leader = PlayingLeader();
  if (!leader) return;
  RBGlobal::AddNotification("Tạo nhóm thành công!");
  SetTeam(*leader, teamID, leader->roleid());
  // Both team lists take the leader as first member and leader (ServerCreateTeam) once built.
  UITeamFrame::ListAskingToJoinTeam.clear();
  Global::Data->Teammates.clear();
}

void ReceiveAgreeToJoinTeam(PlayZone&, TeamInfo& team) {
  auto leader = PlayingLeader();
  if (!leader) return;
  SetTeam(*leader, team.teamid(), team.teamleaderid());
  RBGlobal::AddNotification("Bạn đã gia nhập nhóm thành công.");
  // Both team lists are emptied and refilled with the members once built.
  UITeamFrame::ListAskingToJoinTeam.erase(leader->roleid());
  Global::Data->Teammates.assign(team.members().begin(), team.members().end());
}

void ReceiveRefuseToJoinTeam(PlayZone&, const FieldView& fields) {
  const int fromID = fields.Number(0);
  const int toID = fields.Number(1);
  const int type = fields.Number(2);
  auto leader = PlayingLeader();
  if (!leader) return;
  if (fromID != leader->roleid()) {
    if (type == 1 && toID == leader->roleid()) {
      RBGlobal::AddNotification("Yêu cầu xin gia nhập nhóm của bạn bị trưởng nhóm cự tuyệt!");
    }
  } else if (type == 0) {
    RBGlobal::AddNotification("Đối phương từ chối lời mời gia nhập tổ đội của bạn!");
  }
  // The leader's answer to a request also takes its row off the open team window once built.
  UITeamFrame::ListAskingToJoinTeam.erase(toID);
}

void ReceiveGetTeamInfo(PlayZone&, TeamInfo&) {
  // A closed team window opens with the record's members (ShowTeamFrame) once built; an open one
  // stays as it is.
}

void ReceiveKickOutTeammate(PlayZone&, TeamMemberChanged& kicked) {
  auto leader = PlayingLeader();
  if (!leader || kicked.type() != 0) return;
  if (kicked.roleid() == leader->roleid()) {
    RBGlobal::AddNotification("Bạn bị trục xuất khỏi nhóm.");
    SetTeam(*leader, -1, -1);
    UITeamFrame::ListAskingToJoinTeam.clear();
    Global::Data->Teammates.clear();
    // Both team lists remove every member once built.
  } else {
    RBGlobal::AddNotification(fmt::format("{0} bị trục xuất khỏi nhóm.", kicked.rolename()));
    // Both team lists remove the member once built.
  }
  UITeamFrame::ListAskingToJoinTeam.erase(kicked.roleid());
  DropTeammate(kicked.roleid());
}

void ReceiveApproveTeamLeader(PlayZone&, const FieldView& fields) {
  const int newLeaderID = fields.Number(0);
  const std::string& name = fields.Text(1);
  auto leader = PlayingLeader();
  if (!leader) return;
  RBGlobal::AddNotification(newLeaderID == leader->roleid()
                                ? std::string("Bạn được bổ nhiệm làm đội trưởng.")
                                : fmt::format("{0} được bổ nhiệm làm đội trưởng.", name));
  leader->set_teamleaderroleid(newLeaderID);
  // Both team lists move the leader mark (ServerChangeTeamLeader) once built; the teammates carry
  // the mark they will read.
  for (RoleDataMini& mate : Global::Data->Teammates) {
    mate.set_teamleaderid(newLeaderID);
    if (auto other = GData::OtherRoleRecord(mate.roleid())) other->set_teamleaderroleid(newLeaderID);
  }
  UITeamFrame::ListAskingToJoinTeam.clear();
}

void ReceiveRefreshTeamMemberAttributes(PlayZone& zone, std::vector<TeamMemberAttributes>& members) {
  if (!PlayingLeader()) return;
  for (const TeamMemberAttributes& m : members) RBGlobal::UpdateTeammateAttributes(m);
  // Then the team window's slots and the HUD list's rows redraw once built.
  if (UILocalMap* map = zone.UILocalMap.Get(); map && map->Visible()) map->RefreshTeamMembers();
}

RoleDataMini JoinedMember(const TeamMemberChanged& c) {
  RoleDataMini m;
  m.set_roleid(c.roleid());
  m.set_teamleaderid(c.teamleaderid());
  m.set_mapcode(c.mapcode());
  m.set_posx(c.posx());
  m.set_posy(c.posy());
  m.set_hp(c.hp());
  m.set_maxhp(c.maxhp());
  m.set_armorid(c.armorid());
  m.set_trangsucid(c.trangsucid());
  m.set_windid(c.windid());
  m.set_garmentid(c.garmentid());
  m.set_outhatid(c.outhatid());
  m.set_weaponid(c.weaponid());
  m.set_weaponenhancelevel(c.weaponenhancelevel());
  m.set_helmid(c.helmid());
  m.set_mantleid(c.mantleid());
  m.set_avartaid(c.avartaid());
  m.set_factionid(c.factionid());
  m.set_level(c.level());
  m.set_rolename(c.rolename());
  return m;
}

void ReceiveTeamMemberChanged(PlayZone&, TeamMemberChanged& changed) {
  if (!PlayingLeader()) return;
  if (changed.type() == 1) {
    RBGlobal::AddNotification(fmt::format("{0} đã gia nhập nhóm.", changed.rolename()));
    // The team window adds the member and drops its waiting row, the HUD list adds it, once built.
    Global::Data->Teammates.push_back(JoinedMember(changed));
  } else if (changed.type() == 0) {
    RBGlobal::AddNotification(fmt::format("{0} đã rời nhóm.", changed.rolename()));
    // Both team lists remove the member once built.
    DropTeammate(changed.roleid());
  }
  UITeamFrame::ListAskingToJoinTeam.erase(changed.roleid());
}

void ReceiveLeaveTeam(PlayZone&) {
  auto leader = PlayingLeader();
  if (!leader) return;
  SetTeam(*leader, -1, -1);
  RBGlobal::AddNotification("Bạn đã rời nhóm.");
  // Both team lists remove every member once built.
  UITeamFrame::ListAskingToJoinTeam.erase(leader->roleid());
  Global::Data->Teammates.clear();
}

void ReceiveSpriteUpdateTeamInfo(PlayZone&, const FieldView& fields) {
  const int roleID = fields.Number(0);
  const int teamID = fields.Number(1);
  const int leaderID = fields.Number(2);
  if (!PlayingLeader()) return;
  if (auto other = GData::OtherRoleRecord(roleID)) SetTeam(*other, teamID, leaderID);
}

void ReceiveAskToJoinTeam(PlayZone&, RoleDataMini& asker) {
  if (!PlayingLeader()) return;
  UITeamFrame::ListAskingToJoinTeam[asker.roleid()] = asker;
  RBGlobal::AddNotification(fmt::format("{0} muốn xin vào nhóm.", asker.rolename()));
  // The open team window adds a waiting row (AddWaitingPlayer) once built.
}

}  // namespace

// The cases of the team.
void RegisterTeamHandlers(CommandRegistry& registry) {
  registry.OnFields(CMD_RB_INVITETOTEAM, FieldRule::Exactly(3), ReceiveInviteToTeam);
  registry.OnFields(CMD_RB_CREATETEAM, FieldRule::Exactly(1), ReceiveCreateTeam);
  registry.OnRecord<TeamInfo>(CMD_RB_AGREEJOINTEAM, ReceiveAgreeToJoinTeam);
  registry.OnFields(CMD_RB_REFUSEJOINTEAM, FieldRule::Exactly(3), ReceiveRefuseToJoinTeam);
  registry.OnRecord<TeamInfo>(CMD_RB_GETTEAMINFO, ReceiveGetTeamInfo);
  registry.OnRecord<TeamMemberChanged>(CMD_RB_KICKOUTTEAMMATE, ReceiveKickOutTeammate);
  registry.OnFields(CMD_RB_APPROVETEAMLEADER, FieldRule::Exactly(2), ReceiveApproveTeamLeader);
  registry.OnList<TeamMemberAttributes>(CMD_RB_REFRESHTEAMMEMBERATTRIBUTES, ReceiveRefreshTeamMemberAttributes);
  registry.OnRecord<TeamMemberChanged>(CMD_RB_TEAMMEMBERCHANGED, ReceiveTeamMemberChanged);
  registry.OnNothing(CMD_RB_LEAVETEAM, ReceiveLeaveTeam);
  registry.OnFields(CMD_RB_G2C_UPDATESPRITETEAMDATA, FieldRule::Exactly(3), ReceiveSpriteUpdateTeamInfo);
  registry.OnRecord<RoleDataMini>(CMD_RB_ASKTOJOINTEAM, ReceiveAskToJoinTeam);
}

}  // namespace game

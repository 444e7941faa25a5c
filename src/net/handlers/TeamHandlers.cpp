/*
 * Applies the server's team messages to the client, keeping in step the team IDs on the leader's
 * record, Global::Data->Teammates, the requests in UITeamFrame::ListAskingToJoinTeam and the two
 * team views. RegisterTeamHandlers binds each command to a receiver together with the message
 * shape it expects, and the receiver gets the fields or record already split or parsed. A receiver
 * does its work only when PlayingLeader yields a record. The shared lists are updated whether or
 * not a view is open, because a closed view is simply skipped.
 */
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
#include "ui/hud/UIMiniTaskAndTeamFrame.h"
#include "ui/map/UILocalMap.h"
#include "ui/screen/PlayZone.h"
#include "ui/social/UITeamFrame.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// Both team lists: the team window and the HUD's team list, each only while open.
::game::UITeamFrame* TeamWindow(PlayZone& zone) { return zone.UITeamFrame.Get(); }
// The result is null when the HUD frame is closed, and may also be null when the frame has no team
// list, so callers test it before each use.
UIMiniTaskAndTeamFrame_MiniTeamFrame* MiniTeamList(PlayZone& zone) {
  ::game::UIMiniTaskAndTeamFrame* frame = zone.UIMiniTaskAndTeamFrame.Get();
  return frame ? frame->UITeamFrame() : nullptr;
}

// The leader's record while playing; none otherwise, and the team's replies then do nothing.
std::shared_ptr<RoleData> PlayingLeader() {
  // A non-null result also proves that Global::Data exists, which is why the receivers use
  // Global::Data->Teammates after this one check. "Leader" here means the player's own role; the
  // head of the team is the role named by teamleaderroleid, which can be someone else.
  if (!GData::PlayGame() || !Global::Data) return nullptr;
  return GData::RoleData();
}

// Both IDs change together so that a record never names a team with the head of another. Leaving
// and being kicked pass -1 for both, meaning no team. ReceiveSpriteUpdateTeamInfo also uses it on
// other roles, not just the player's.
void SetTeam(RoleData& leader, int teamID, int leaderRoleID) {
  leader.set_teamid(teamID);
  leader.set_teamleaderroleid(leaderRoleID);
}

// Needs Global::Data, so call it after PlayingLeader has succeeded. An ID that is not in the list
// removes nothing.
void DropTeammate(int roleID) {
  std::erase_if(Global::Data->Teammates, [roleID](const RoleDataMini& m) { return m.roleid() == roleID; });
}

void ReceiveInviteToTeam(PlayZone&, const FieldView& fields) {
  const int teamID = fields.Number(0);
  const int inviterID = fields.Number(1);
  const std::string& inviter = fields.Text(2);
  if (!PlayingLeader()) return;
  // With automatic acceptance on, the answer goes out at once and no box is shown. The team is not
  // set here; that waits for the server's reply in ReceiveAgreeToJoinTeam.
  if (RBAutoAttackSetting::AutoConfig.autopkconfig().autoaccect()) {
    RB_TCPHandler::SendAgreeToJoinTeam(-1, teamID);
    return;
  }
  // The buttons run long after this call has returned, so they hold copies of the IDs and not
  // references to the fields. With "12:7:Bảy", OK answers with team 12 and Cancel with inviter 7,
  // and several open boxes each keep their own pair.
  RBGlobal::ShowMessageBox(
      "Mời vào đội",
      fmt::format("Người chơi <color=#00802E>[{0}]</color> mời bạn vào nhóm, đồng ý không?", inviter),
      [teamID] { RB_TCPHandler::SendAgreeToJoinTeam(-1, teamID); },
      [inviterID] { RB_TCPHandler::SendRefuseToJoinTeam(inviterID, -1, 0); });
}

void ReceiveCreateTeam(PlayZone& zone, const FieldView& fields) {
  const int teamID = fields.Number(0);
  auto leader = PlayingLeader();
  if (!leader) return;
  RBGlobal::AddNotification("Tạo nhóm thành công!");
  // The creator becomes the head of the new team, so its own role ID fills both roles: reply "21"
  // for role 1 gives team 21 led by 1.
  SetTeam(*leader, teamID, leader->roleid());
  if (auto* window = TeamWindow(zone)) window->ServerCreateTeam();
  if (auto* list = MiniTeamList(zone)) list->ServerCreateTeam();
  // Requests and teammates belong to the earlier team, so both lists start empty. The player
  // itself is not added to Teammates here, whereas a joined team's list holds whatever members the
  // record names.
  UITeamFrame::ListAskingToJoinTeam.clear();
  Global::Data->Teammates.clear();
}

void ReceiveAgreeToJoinTeam(PlayZone& zone, TeamInfo& team) {
  auto leader = PlayingLeader();
  if (!leader) return;
  SetTeam(*leader, team.teamid(), team.teamleaderid());
  RBGlobal::AddNotification("Bạn đã gia nhập nhóm thành công.");
  // One copy of the record's members serves both views, in the record's order.
  const std::vector<RoleDataMini> members(team.members().begin(), team.members().end());
  if (auto* window = TeamWindow(zone)) {
    // The view is emptied first because the record carries the whole team; adding without clearing
    // would leave the former members on show.
    window->RemoveAllTeammates();
    window->AddTeammates(members);
  }
  if (auto* list = MiniTeamList(zone)) {
    list->RemoveAllTeamMembers();
    list->AddTeamMembers(members);
  }
  // Just the player's own request is dropped, as it has now been answered. Requests from other
  // roles stay in the list.
  UITeamFrame::ListAskingToJoinTeam.erase(leader->roleid());
  Global::Data->Teammates.assign(team.members().begin(), team.members().end());
}

void ReceiveRefuseToJoinTeam(PlayZone& zone, const FieldView& fields) {
  const int fromID = fields.Number(0);
  const int toID = fields.Number(1);
  const int type = fields.Number(2);
  auto leader = PlayingLeader();
  if (!leader) return;
  // The sender decides the meaning. If the player sent the refusal, type 0 reports that an invitee
  // declined and another type takes the refused asker off the waiting list. If someone else sent
  // it, only type 1 addressed to the player gives a notice.
  if (fromID != leader->roleid()) {
    if (type == 1 && toID == leader->roleid()) {
      RBGlobal::AddNotification("Yêu cầu xin gia nhập nhóm của bạn bị trưởng nhóm cự tuyệt!");
    }
  } else if (type == 0) {
    RBGlobal::AddNotification("Đối phương từ chối lời mời gia nhập tổ đội của bạn!");
  } else if (auto* window = TeamWindow(zone)) {
    window->RemoveWaitingPlayer(toID);
  }
  // Runs for each of the branches above, even those that tell nothing: "4:5:1" shows no notice but
  // still drops the request of 5. Erasing an ID that is not there does nothing.
  UITeamFrame::ListAskingToJoinTeam.erase(toID);
}

void ReceiveGetTeamInfo(PlayZone& zone, TeamInfo& team) {
  // An open window is left as it is: the reply serves to open the window with its members, not to
  // refresh it.
  if (!PlayingLeader() || zone.UITeamFrame.IsOpen()) return;
  zone.ShowTeamFrame({team.members().begin(), team.members().end()});
}

void ReceiveKickOutTeammate(PlayZone& zone, TeamMemberChanged& kicked) {
  auto leader = PlayingLeader();
  // Any type but 0 is ignored. Protobuf reads an unset number as 0, so a record without a type
  // counts as a kick.
  if (!leader || kicked.type() != 0) return;
  if (kicked.roleid() == leader->roleid()) {
    RBGlobal::AddNotification("Bạn bị trục xuất khỏi nhóm.");
    SetTeam(*leader, -1, -1);
    UITeamFrame::ListAskingToJoinTeam.clear();
    Global::Data->Teammates.clear();
    if (auto* window = TeamWindow(zone)) window->RemoveAllTeammates();
    if (auto* list = MiniTeamList(zone)) list->RemoveAllTeamMembers();
  } else {
    RBGlobal::AddNotification(fmt::format("{0} bị trục xuất khỏi nhóm.", kicked.rolename()));
    if (auto* window = TeamWindow(zone)) window->RemoveTeammate(kicked.roleid());
    if (auto* list = MiniTeamList(zone)) list->RemoveTeamMember(kicked.roleid());
  }
  // Shared by both branches. After the player's own kick the lists are already empty and these two
  // calls find nothing.
  UITeamFrame::ListAskingToJoinTeam.erase(kicked.roleid());
  DropTeammate(kicked.roleid());
}

void ReceiveApproveTeamLeader(PlayZone& zone, const FieldView& fields) {
  const int newLeaderID = fields.Number(0);
  const std::string& name = fields.Text(1);
  auto leader = PlayingLeader();
  if (!leader) return;
  RBGlobal::AddNotification(newLeaderID == leader->roleid()
                                ? std::string("Bạn được bổ nhiệm làm đội trưởng.")
                                : fmt::format("{0} được bổ nhiệm làm đội trưởng.", name));
  // The team ID stays the same, so only the head's ID is set here instead of going through
  // SetTeam.
  leader->set_teamleaderroleid(newLeaderID);
  if (auto* window = TeamWindow(zone)) window->ServerChangeTeamLeader(newLeaderID);
  if (auto* list = MiniTeamList(zone)) list->ServerChangeTeamLeader(newLeaderID);
  // The teammates carry the mark too, for the views made later.
  for (RoleDataMini& mate : Global::Data->Teammates) {
    mate.set_teamleaderid(newLeaderID);
    // Teammates outside the scene have no role record, hence the null test; their entry in
    // Teammates still gets the new head.
    if (auto other = GData::OtherRoleRecord(mate.roleid())) other->set_teamleaderroleid(newLeaderID);
  }
  // The pending requests were addressed under the former head, so they are dropped whoever takes
  // over.
  UITeamFrame::ListAskingToJoinTeam.clear();
}

void ReceiveRefreshTeamMemberAttributes(PlayZone& zone, std::vector<TeamMemberAttributes>& members) {
  if (!PlayingLeader()) return;
  // The stored teammates are updated once, apart from the views, so that the values are kept while
  // both views are closed.
  for (const TeamMemberAttributes& m : members) RBGlobal::UpdateTeammateAttributes(m);
  if (auto* window = TeamWindow(zone))
    for (const TeamMemberAttributes& m : members) window->UpdateTeammateAttributes(m);
  if (auto* list = MiniTeamList(zone))
    for (const TeamMemberAttributes& m : members) list->UpdateTeammateAttributes(m);
  // The map is handed no records, so it is redrawn last, after the new values have been stored. A
  // hidden map is skipped.
  if (UILocalMap* map = zone.UILocalMap.Get(); map && map->Visible()) map->RefreshTeamMembers();
}

// Copies field by field because the message and the stored member are different protobuf types. A
// new member attribute must be added here too, or joined members will lack it until a later
// update.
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

void ReceiveTeamMemberChanged(PlayZone& zone, TeamMemberChanged& changed) {
  if (!PlayingLeader()) return;
  // Type 1 is a join and 0 a departure. Another type touches neither the views nor Teammates and
  // just drops the role's pending request at the end.
  if (changed.type() == 1) {
    RBGlobal::AddNotification(fmt::format("{0} đã gia nhập nhóm.", changed.rolename()));
    const RoleDataMini member = JoinedMember(changed);
    if (auto* window = TeamWindow(zone)) {
      window->AddTeammate(member);
      // Someone who has joined no longer waits for an answer, so the window moves the role from
      // one list to the other.
      window->RemoveWaitingPlayer(member.roleid());
    }
    if (auto* list = MiniTeamList(zone)) list->AddTeamMember(member);
    // A repeated join replaces the member's entry rather than listing it twice.
    auto& mates = Global::Data->Teammates;
    auto known = std::find_if(mates.begin(), mates.end(), [&](const RoleDataMini& m) { return m.roleid() == member.roleid(); });
    if (known != mates.end()) {
      *known = member;
    } else {
      mates.push_back(member);
    }
  } else if (changed.type() == 0) {
    RBGlobal::AddNotification(fmt::format("{0} đã rời nhóm.", changed.rolename()));
    if (auto* window = TeamWindow(zone)) window->RemoveTeammate(changed.roleid());
    if (auto* list = MiniTeamList(zone)) list->RemoveTeamMember(changed.roleid());
    DropTeammate(changed.roleid());
  }
  UITeamFrame::ListAskingToJoinTeam.erase(changed.roleid());
}

void ReceiveLeaveTeam(PlayZone& zone) {
  auto leader = PlayingLeader();
  if (!leader) return;
  // The player's own ID is read again further down, which works because SetTeam changes the team
  // fields and not the role ID.
  SetTeam(*leader, -1, -1);
  RBGlobal::AddNotification("Bạn đã rời nhóm.");
  if (auto* window = TeamWindow(zone)) window->RemoveAllTeammates();
  if (auto* list = MiniTeamList(zone)) list->RemoveAllTeamMembers();
  UITeamFrame::ListAskingToJoinTeam.erase(leader->roleid());
  Global::Data->Teammates.clear();
}

void ReceiveSpriteUpdateTeamInfo(PlayZone&, const FieldView& fields) {
  const int roleID = fields.Number(0);
  const int teamID = fields.Number(1);
  const int leaderID = fields.Number(2);
  if (!PlayingLeader()) return;
  // Applies to roles in the scene; an unknown ID gives null and is skipped. The player need not be
  // in a team for this.
  if (auto other = GData::OtherRoleRecord(roleID)) SetTeam(*other, teamID, leaderID);
}

void ReceiveAskToJoinTeam(PlayZone& zone, RoleDataMini& asker) {
  if (!PlayingLeader()) return;
  // Keyed by role ID, so asking again replaces the earlier request while the notice is still shown
  // each time.
  UITeamFrame::ListAskingToJoinTeam[asker.roleid()] = asker;
  RBGlobal::AddNotification(fmt::format("{0} muốn xin vào nhóm.", asker.rolename()));
  if (auto* window = TeamWindow(zone)) window->AddWaitingPlayer(asker);
}

}  // namespace

// The cases of the team.
void RegisterTeamHandlers(CommandRegistry& registry) {
  // The field counts match the indexes the receivers read: Exactly(3) covers Number(0), Number(1)
  // and Text(2). Change a receiver's fields and its rule together, since a message with another
  // count, such as "12:7", is dropped before the receiver runs.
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

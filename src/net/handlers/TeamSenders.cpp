#include <string>

#include "net/DataHelper.h"
#include "net/TCPGameServerCmds.h"
#include "net/handlers/RB_TCPHandler.h"

namespace game {

using enum TCPGameServerCmds;

// The team's requests go out whatever the session's state; the server answers when it can.

void RB_TCPHandler::SendInviteToTeam(std::int64_t roleID) { Send(CMD_RB_INVITETOTEAM, {std::to_string(roleID)}); }

void RB_TCPHandler::SendCreateTeam() { Send(CMD_RB_CREATETEAM, {""}); }

// The values go as one text joined by '|'; numbers never hold the separators.
void RB_TCPHandler::SendAgreeToJoinTeam(int targetRoleID, int teamID) {
  Send(CMD_RB_AGREEJOINTEAM, {*DataHelper::JoinList({std::to_string(targetRoleID), std::to_string(teamID)})});
}

void RB_TCPHandler::SendRefuseToJoinTeam(int fromRoleID, int toRoleID, int type) {
  Send(CMD_RB_REFUSEJOINTEAM,
       {*DataHelper::JoinList({std::to_string(fromRoleID), std::to_string(toRoleID), std::to_string(type)})});
}

void RB_TCPHandler::SendGetTeamInfo() { Send(CMD_RB_GETTEAMINFO, {""}); }

void RB_TCPHandler::SendKickOutTeammate(int roleID) { Send(CMD_RB_KICKOUTTEAMMATE, {std::to_string(roleID)}); }

void RB_TCPHandler::SendApproveTeamLeader(int roleID) { Send(CMD_RB_APPROVETEAMLEADER, {std::to_string(roleID)}); }

void RB_TCPHandler::SendLeaveTeam() { Send(CMD_RB_LEAVETEAM, {""}); }

void RB_TCPHandler::SendAskToJoinTeam(int roleID) { Send(CMD_RB_ASKTOJOINTEAM, {std::to_string(roleID)}); }

}  // namespace game

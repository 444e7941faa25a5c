/*
 * Turns queries about other players into commands with text fields, writing numbers in decimal.
 * The ranking query alone depends on session state, as it names the leader.
 */
#include <memory>
#include <string>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"

namespace game {

using enum TCPGameServerCmds;

// Sent at once, playing or not.

void RB_TCPHandler::SendBrowsePlayer(const std::string& name) { Send(CMD_RB_BROWSE_PLAYER, {name}); }

void RB_TCPHandler::SendCheckPlayerLocation(int roleID) {
  Send(CMD_RB_CHECK_PLAYER_LOCATION, {std::to_string(roleID)});
}

void RB_TCPHandler::SendCheckPlayerInfo(int roleID) { Send(CMD_RB_GET_PLAYER_INFO, {std::to_string(roleID)}); }

void RB_TCPHandler::RequestGetOtherPlayerEquipInfo(int roleID) { Send(CMD_OTHER_ROLE_DATA, {std::to_string(roleID)}); }

void RB_TCPHandler::SendQueryPlayerRanking(int type, int page) {
  // Without the leader's record nothing is sent and the caller is not told. Leader 1 asking for
  // type 3, page 2 sends 1:3:2.
  if (std::shared_ptr<RoleData> leader = GData::RoleData()) {
    Send(CMD_RB_QUERY_PLAYERRANKING, {std::to_string(leader->roleid()), std::to_string(type), std::to_string(page)});
  }
}

}  // namespace game

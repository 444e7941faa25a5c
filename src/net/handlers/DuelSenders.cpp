/*
 * Sends the player's duel and free-fight requests as text fields, the target role's id first.
 */
#include <string>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/RB_TCPHandler.h"

namespace game {

using enum TCPGameServerCmds;

void RB_TCPHandler::SendAskChallenge(int roleID) { Send(CMD_RB_ASK_CHALLENGE, {std::to_string(roleID)}); }

// Agreeing and refusing share one command; the second field tells them apart, so inviter 8 gives
// "8:1" here.
void RB_TCPHandler::SendAgreeChallenge(int inviterRoleID) {
  Send(CMD_RB_C2G_RESPONSE_CHALLENGE, {std::to_string(inviterRoleID), "1"});
}

void RB_TCPHandler::SendRefuseChallenge(int inviterRoleID) {
  Send(CMD_RB_C2G_RESPONSE_CHALLENGE, {std::to_string(inviterRoleID), "0"});
}

void RB_TCPHandler::SendActiveFight(int roleID) { Send(CMD_RB_ASK_ACTIVEFIGHT, {std::to_string(roleID)}); }

}  // namespace game

/*
 * Sends the player's mount, sub-equip and title requests as one-field texts, leaving local records
 * untouched.
 */
#include <string>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/RB_TCPHandler.h"

namespace game {
namespace {
using enum TCPGameServerCmds;
}  // namespace

void RB_TCPHandler::SendChangeToggleHorseState() { Send(CMD_RB_TOGGLE_HORSE_STATE, {""}); }

void RB_TCPHandler::SendChangeSubEquip() { Send(CMD_RB_C2G_CHANGE_SUBSET, {""}); }

void RB_TCPHandler::SendChangeMyselfRoleTitle(int titleID) {
  Send(CMD_RB_UPDATE_CURRENT_ROLETITLE, {std::to_string(titleID)});
}

}  // namespace game

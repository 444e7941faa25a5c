#include <string>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/RB_TCPHandler.h"

namespace game {

using enum TCPGameServerCmds;

// Sent whether or not the session is playing.
void RB_TCPHandler::SendCraftItem(int recipeID) { Send(CMD_RB_BEGIN_CRAFT, {std::to_string(recipeID)}); }

}  // namespace game

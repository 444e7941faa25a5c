/*
 * Sends the player's answer to a box as ID, type, OK or Cancel, and value. A value holding a
 * colon, which would split into further fields, goes as Cancel with -1 even when ok is true.
 */
#include <string>

#include <fmt/format.h>

#include "engine/Log.h"
#include "net/TCPGameServerCmds.h"
#include "net/handlers/RB_TCPHandler.h"

namespace game {

using enum TCPGameServerCmds;

void RB_TCPHandler::SendMessageBoxResponse(int id, int messageType, bool ok, const std::string& value) {
  if (value.find(':') != std::string::npos) {
    // The typed text stays out of the log.
    engine::Log::Error(fmt::format("Box {0}: an answer holding ':' cannot be sent; it goes as Cancel", id));
    Send(CMD_RB_SHOW_MESSAGEBOX, {std::to_string(id), std::to_string(messageType), "Cancel", "-1"});
    return;
  }
  Send(CMD_RB_SHOW_MESSAGEBOX, {std::to_string(id), std::to_string(messageType), ok ? "OK" : "Cancel", value});
}

}  // namespace game

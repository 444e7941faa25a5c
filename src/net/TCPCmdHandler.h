#pragma once

#include <cstdint>
#include <span>

#include "net/SocketConnectEventArgs.h"

namespace game {

// The first dispatch, on the socket thread: each packet becomes one received-command event whose
// payload kind the command table gives.
class TCPCmdHandler {
 public:
  // Always true, so the reassembler goes on with the next packet.
  static bool ProcessServerCmd(SocketEventTarget& client, int cmdId, std::span<const std::uint8_t> payload);
  static void ProcessUserInfoCmd(SocketEventTarget& client, int cmdId, std::span<const std::uint8_t> payload);
  static void ProcessGameCmd(SocketEventTarget& client, int cmdId, std::span<const std::uint8_t> payload);
  static void ProcessGameStreamCmd(SocketEventTarget& client, int cmdId, std::span<const std::uint8_t> payload);
};

}  // namespace game

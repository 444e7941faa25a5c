#pragma once

// Helpers for tests of the connection code.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/CommandTable.h"
#include "net/SocketConnectEventArgs.h"

namespace game::testing {

// Collects what the first dispatch raises.
class RecordingTarget : public SocketEventTarget {
 public:
  std::string GetRemoteEndPoint() const override { return "127.0.0.1:4503"; }
  void RaiseSocketConnect(SocketConnectEventArgs&& e) override { events.push_back(std::move(e)); }
  std::vector<SocketConnectEventArgs> events;
};

// A server packet (docs/wire.md): length = payload + 2, the raw 16-bit id, the payload.
inline std::vector<std::uint8_t> ServerPacket(std::uint16_t rawId, std::string_view payload) {
  std::vector<std::uint8_t> p;
  std::uint32_t length = static_cast<std::uint32_t>(payload.size() + 2);
  for (int i = 0; i < 4; ++i) p.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
  p.push_back(static_cast<std::uint8_t>(rawId));
  p.push_back(static_cast<std::uint8_t>(rawId >> 8));
  p.insert(p.end(), payload.begin(), payload.end());
  return p;
}

// The row of the command a packet made by the client carries (the packet keeps the id as a signed
// 16-bit value), or null when the table does not say that the client sends it.
inline const CommandInfo* ClientSentCommand(std::int16_t packetCmdId) {
  const CommandInfo* row = FindCommand(static_cast<std::uint16_t>(packetCmdId));
  return row && row->sent != SentKind::None ? row : nullptr;
}

}  // namespace game::testing

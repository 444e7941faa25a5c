#pragma once

// Helpers for tests of the connection code.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

// Hex digits to bytes; blanks between bytes are allowed.
inline std::string HexBytes(std::string_view hex) {
  std::string out;
  auto digit = [](char c) { return c <= '9' ? c - '0' : c - 'A' + 10; };
  for (std::size_t i = 0; i < hex.size(); ++i) {
    if (hex[i] == ' ') continue;
    out.push_back(static_cast<char>(digit(hex[i]) * 16 + digit(hex[i + 1])));
    ++i;
  }
  return out;
}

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

// A TCP socket bound to 127.0.0.1 on a free port: listening with `backlog`, or, with 0, bound only
// (it refuses connections while it is held); a receive buffer is set first when given. fd is -1
// when any step failed.
struct LoopbackSocket {
  int fd = -1;
  std::uint16_t port = 0;
};
inline LoopbackSocket BindLoopback(int backlog, int receiveBuffer = 0) {
  LoopbackSocket s;
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return s;
  if (receiveBuffer > 0) setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || (backlog > 0 && listen(fd, backlog) != 0) ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    close(fd);
    return s;
  }
  s.fd = fd;
  s.port = ntohs(address.sin_port);
  return s;
}

}  // namespace game::testing

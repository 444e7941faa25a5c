#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "net/SessionData.h"
#include "net/TCPOutPacket.h"

namespace game {

// The packets of one connection, and through it the connection's session state, which every
// packet made from it takes its command offset from.
class TCPOutPacketPool {
 public:
  explicit TCPOutPacketPool(int capacity, std::shared_ptr<const SessionData> session);

  // The top packet, or a new empty one; packets are never given back.
  std::shared_ptr<TCPOutPacket> Pop();
  const SessionData& Session() const { return *session_; }

 private:
  std::mutex mutex_;
  std::vector<std::shared_ptr<TCPOutPacket>> stack_;
  std::shared_ptr<const SessionData> session_;
};

}  // namespace game

/*
 * Hands out packets under a lock, making a new one when the stack is empty.
 */
#include "net/TCPOutPacketPool.h"

namespace game {

TCPOutPacketPool::TCPOutPacketPool(int capacity, std::shared_ptr<const SessionData> session)
    : session_(std::move(session)) {
  // This only reserves room; no packet is made, and a negative capacity counts as 0.
  stack_.reserve(capacity > 0 ? static_cast<std::size_t>(capacity) : 0);
}

std::shared_ptr<TCPOutPacket> TCPOutPacketPool::Pop() {
  std::lock_guard lock(mutex_);
  if (stack_.empty()) return std::make_shared<TCPOutPacket>();
  auto p = std::move(stack_.back());
  stack_.pop_back();
  return p;
}

}  // namespace game

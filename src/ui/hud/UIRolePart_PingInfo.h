#pragma once

#include <atomic>
#include <cstdint>

namespace game {

// The role panel's ping display.
class UIRolePart_PingInfo {
 public:
  // When the last ping reply arrived: the monotonic clock in milliseconds, as the first dispatch
  // stamped it.
  static inline std::atomic<std::int64_t> LastReceivePingTick{0};

  static void Reset() { LastReceivePingTick = 0; }
};

}  // namespace game

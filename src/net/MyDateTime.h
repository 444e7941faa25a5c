#pragma once

#include <chrono>

#include "engine/Clock.h"

namespace game {

// The corrected clock's start: the local date-time and the tick count read together once.
class MyDateTime {
 public:
  static void Init();
  static engine::WallTime StartTime() { return startTime_; }
  static std::chrono::nanoseconds StartMonotonic() { return startMonotonic_; }
  static void Reset() { Init(); }

 private:
  static inline engine::WallTime startTime_{};
  static inline std::chrono::nanoseconds startMonotonic_{0};
};

}  // namespace game

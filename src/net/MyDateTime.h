#pragma once

#include <chrono>
#include <cstdint>

#include "engine/Clock.h"

namespace game {

// The corrected clock's start: the local date-time and the tick count read together once. After
// that the clock follows the monotonic clock, so setting the device's clock does not move it.
class MyDateTime {
 public:
  // 100-nanosecond ticks from 0001-01-01 00:00:00 to 1970-01-01 08:00:00.
  static constexpr std::int64_t Before1970Ticks = 621356256000000000LL;
  // 100-nanosecond ticks from 0001-01-01 00:00:00 to 2000-01-01 00:00:00.
  static constexpr std::int64_t Ticks2000 = 630822816000000000LL;

  static void Init();
  static engine::WallTime StartTime() { return startTime_; }
  static std::chrono::nanoseconds StartMonotonic() { return startMonotonic_; }

  // The start time carried forward by the monotonic clock; the wall clock until Init has run.
  static engine::WallTime Now();
  // Now as local 100-nanosecond ticks since 0001-01-01 00:00:00; the zone offset is the one in
  // force at Init, so a change of daylight saving does not move it either.
  static std::int64_t NowTicks();

  // Back to not started: the clock reads the wall clock until the next Init.
  static void Reset();

 private:
  static inline bool started_ = false;
  static inline engine::WallTime startTime_{};
  static inline std::chrono::nanoseconds startMonotonic_{0};
  static inline std::int64_t startLocalTicks_ = 0;
};

}  // namespace game

/*
 * Keeps a clock that reads the wall clock once and then advances by monotonic time. Init records
 * the start, Now and NowTicks add the elapsed time to it, and before Init or after Reset both read
 * the wall clock instead.
 */
#include "net/MyDateTime.h"

namespace game {

namespace {

// 100-nanosecond ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kYearOneToUnixTicks = 621355968000000000LL;

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;

std::int64_t LocalTicks(engine::WallTime t) {
  std::int64_t unixTicks = std::chrono::duration_cast<Ticks>(t.time_since_epoch()).count();
  // tm_gmtoff is in seconds east of UTC, so UTC+7 adds 25200 * 10000000 = 252000000000 ticks.
  std::int64_t zone = static_cast<std::int64_t>(engine::ToLocal(t).tm_gmtoff) * 10000000LL;
  return kYearOneToUnixTicks + unixTicks + zone;
}

}  // namespace

void MyDateTime::Init() {
  startTime_ = engine::Time::UtcNow();
  startMonotonic_ = engine::Time::Monotonic();
  // Converted from startTime_ rather than from a second reading, so Now and NowTicks share one
  // start.
  startLocalTicks_ = LocalTicks(startTime_);
  started_ = true;
}

void MyDateTime::Reset() {
  started_ = false;
  startTime_ = {};
  startMonotonic_ = std::chrono::nanoseconds{0};
  startLocalTicks_ = 0;
}

engine::WallTime MyDateTime::Now() {
  if (!started_) return engine::Time::UtcNow();
  auto elapsed = engine::Time::Monotonic() - startMonotonic_;
  return startTime_ + std::chrono::duration_cast<engine::WallTime::duration>(elapsed);
}

std::int64_t MyDateTime::NowTicks() {
  if (!started_) return LocalTicks(engine::Time::UtcNow());
  // 64-bit nanoseconds: no wrap for centuries (a 32-bit millisecond count wraps after 24.8 days).
  auto elapsed = engine::Time::Monotonic() - startMonotonic_;
  return startLocalTicks_ + std::chrono::duration_cast<Ticks>(elapsed).count();
}

}  // namespace game

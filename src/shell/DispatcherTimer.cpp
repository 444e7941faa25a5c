/*
 * Registers each timer with the driver for its lifetime and, when the driver calls in on a frame,
 * fires the handlers once the interval has passed. The handlers run from a snapshot under a shared
 * alive flag, so one of them may free the timer.
 */
#include "shell/DispatcherTimer.h"

#include "engine/Clock.h"
#include "shell/DispatcherTimerDriver.h"
#include "shell/RBDebug.h"

namespace game {

DispatcherTimer::DispatcherTimer(std::string name) : _Name(std::move(name)) { DispatcherTimerDriver::AddTimer(this); }

DispatcherTimer::~DispatcherTimer() {
  *alive_ = false;
  // The driver holds a bare pointer, which must be gone before the object is.
  Dispose();
}

std::int64_t DispatcherTimer::NowTicks() {
  return std::chrono::duration_cast<TimeSpan>(engine::Time::Monotonic()).count();
}

void DispatcherTimer::Start() { _LastTicks = NowTicks(); }

void DispatcherTimer::Dispose() { DispatcherTimerDriver::RemoveTimer(this); }

void DispatcherTimer::ExecuteTimer() {
  std::int64_t now = NowTicks();
  // kNever is tested first because subtracting the smallest 64-bit value would overflow.
  if (_LastTicks != kNever && now - _LastTicks < _Interval.count()) return;
  // Set before the handlers, so a throwing one still waits a full interval. Missed time is not
  // made up: with interval 10, firing at 13 makes 23 the next due time.
  _LastTicks = now;
  auto handlers = Tick.Snapshot();
  if (!handlers || handlers->empty()) return;

  // A handler may dispose or even free this timer: keep what is needed afterwards.
  std::shared_ptr<bool> alive = alive_;
  std::string name = _Name;
  std::int64_t startMs = NowTicks() / 10000;
  EventArgs args;
  for (const auto& entry : *handlers) {
    if (!*alive) break;
    if (entry.second) entry.second(this, args);
  }
  std::int64_t usedMs = NowTicks() / 10000 - startMs;
  if (usedMs >= 100) RBDebug::Log("DispatcherTimer.ExecuteTimer, Name=" + name + ", Used ticks=" + std::to_string(usedMs));
}

}  // namespace game

#pragma once

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/Event.h"

namespace game {

// 100-nanosecond ticks, the unit timers measure in.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

struct EventArgs {};

// A named repeating timer fired from the shell's frame work on the main thread. It measures on the
// monotonic clock, so setting the system clock neither stalls nor bursts it. It is registered from
// construction on, and fires at the first frame unless Start was called.
class DispatcherTimer {
 public:
  using DispatcherTimerEventHandler = std::function<void(DispatcherTimer* sender, const EventArgs& args)>;
  static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::min();

  explicit DispatcherTimer(std::string name);
  DispatcherTimer(const DispatcherTimer&) = delete;
  DispatcherTimer& operator=(const DispatcherTimer&) = delete;
  // Disposes the timer.
  ~DispatcherTimer();

  engine::Event<DispatcherTimer*, const EventArgs&> Tick;

  const std::string& Name() const { return _Name; }
  void SetName(std::string name) { _Name = std::move(name); }
  TimeSpan Interval() const { return _Interval; }
  void SetInterval(TimeSpan interval) { _Interval = interval; }
  std::int64_t LastTicks() const { return _LastTicks; }

  // The first tick comes one interval from now.
  void Start();
  // Unregisters; never fired again.
  void Dispose();
  void ExecuteTimer();

  // The monotonic clock in ticks.
  static std::int64_t NowTicks();

 private:
  std::string _Name = "未知";
  std::int64_t _LastTicks = kNever;  // never fired nor started: due at once
  TimeSpan _Interval{0};
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game

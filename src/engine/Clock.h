#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>

namespace engine {

using WallTime = std::chrono::system_clock::time_point;

// The two clocks that do not depend on the frame loop. Game time lives in Time and is advanced by
// Application::Tick. Both readings may be taken from any thread.
class Clock {
 public:
  virtual ~Clock() = default;
  // Durations, time-outs, throttles and watchdogs: never jumps, never goes back.
  virtual std::chrono::nanoseconds Monotonic() const = 0;
  // Calendar time in UTC; may jump when the system clock is set.
  virtual WallTime WallUtc() const = 0;
};

class RealClock final : public Clock {
 public:
  std::chrono::nanoseconds Monotonic() const override;
  WallTime WallUtc() const override;
};

// Moves only when told to; tests drive everything with it.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(WallTime wallStart = WallTime{});
  std::chrono::nanoseconds Monotonic() const override;
  WallTime WallUtc() const override;

  // Advances the monotonic and the wall clock together.
  void Advance(std::chrono::nanoseconds d);
  void AdvanceSeconds(double seconds);
  // Sets the wall clock alone, as a change of the system clock would.
  void SetWall(WallTime t);

 private:
  std::atomic<std::int64_t> monoNs_{0};
  std::atomic<std::int64_t> wallNs_;
};

// Process-wide time: the installed clock plus the game time of the running frame loop.
class Time {
 public:
  // Game time, as of the current frame.
  static float deltaTime();
  static double time();
  static std::int64_t frameCount();
  // Seconds of monotonic time since the clock was installed.
  static double realtimeSinceStartup();

  static std::chrono::nanoseconds Monotonic();
  static WallTime UtcNow();
  static const Clock& clock();

  // Installs a clock (nullptr restores the real one); the caller keeps it alive while installed.
  static void SetClock(Clock* clock);

  // Used by the frame loop only.
  static void ResetGameTime();
  static void AdvanceFrame(float dt);
};

// Installs a clock for the life of a scope.
class ScopedClock {
 public:
  explicit ScopedClock(Clock& c) { Time::SetClock(&c); }
  ~ScopedClock() { Time::SetClock(nullptr); }
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;
};

// Local calendar fields of a wall time in the process's time zone.
std::tm ToLocal(WallTime t);
// strftime of the local time of t.
std::string FormatLocal(WallTime t, const char* format);

// A corrected clock: the wall time read at Start, carried forward by the monotonic clock, plus an
// offset. A change of the system clock after Start does not move it.
class CorrectedClock {
 public:
  void Start();
  void SetOffset(std::chrono::milliseconds offset) { offset_ = offset; }
  std::chrono::milliseconds Offset() const { return offset_; }
  bool Started() const { return started_; }
  WallTime Now() const;

 private:
  bool started_ = false;
  WallTime wallAtStart_{};
  std::chrono::nanoseconds monoAtStart_{0};
  std::chrono::milliseconds offset_{0};
};

}  // namespace engine

/*
 * Holds the process-wide time: an installed clock for monotonic and wall readings, and game time
 * that moves only through AdvanceFrame. The clock pointer and its start reading are atomic, while
 * the game time values are plain variables for one thread. CorrectedClock builds on Time, so it
 * follows whichever clock is installed.
 */
#include "engine/Clock.h"

namespace engine {

namespace {

// Must stay above the next two: they initialise in this order, and both use it.
RealClock gRealClock;
std::atomic<Clock*> gClock{&gRealClock};
std::atomic<std::int64_t> gStartMonoNs{gRealClock.Monotonic().count()};

// Game time belongs to the main thread.
float gDeltaTime = 0;
// A double, because adding small frame times to a large float total would soon lose part of each
// one.
double gTime = 0;
std::int64_t gFrameCount = 0;

}  // namespace

std::chrono::nanoseconds RealClock::Monotonic() const {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
}

WallTime RealClock::WallUtc() const { return std::chrono::system_clock::now(); }

ManualClock::ManualClock(WallTime wallStart)
    : wallNs_(std::chrono::duration_cast<std::chrono::nanoseconds>(wallStart.time_since_epoch()).count()) {}

std::chrono::nanoseconds ManualClock::Monotonic() const { return std::chrono::nanoseconds(monoNs_.load()); }

WallTime ManualClock::WallUtc() const {
  return WallTime(std::chrono::duration_cast<WallTime::duration>(std::chrono::nanoseconds(wallNs_.load())));
}

void ManualClock::Advance(std::chrono::nanoseconds d) {
  monoNs_ += d.count();
  wallNs_ += d.count();
}

void ManualClock::AdvanceSeconds(double seconds) {
  // Fractions of a nanosecond are cut off; 0.25 s becomes 250000000 ns.
  Advance(std::chrono::nanoseconds(static_cast<std::int64_t>(seconds * 1e9)));
}

void ManualClock::SetWall(WallTime t) {
  wallNs_ = std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

float Time::deltaTime() { return gDeltaTime; }
double Time::time() { return gTime; }
std::int64_t Time::frameCount() { return gFrameCount; }

double Time::realtimeSinceStartup() {
  return static_cast<double>(Monotonic().count() - gStartMonoNs.load()) / 1e9;
}

std::chrono::nanoseconds Time::Monotonic() { return gClock.load()->Monotonic(); }
WallTime Time::UtcNow() { return gClock.load()->WallUtc(); }
const Clock& Time::clock() { return *gClock.load(); }

void Time::SetClock(Clock* clock) {
  Clock* c = clock ? clock : &gRealClock;
  gClock.store(c);
  // Clocks count from unrelated zeros, so the start is read again from the new one and
  // realtimeSinceStartup begins at 0. Game time is left alone.
  gStartMonoNs.store(c->Monotonic().count());
}

void Time::ResetGameTime() {
  gDeltaTime = 0;
  gTime = 0;
  gFrameCount = 0;
}

void Time::AdvanceFrame(float dt) {
  gDeltaTime = dt;
  gTime += dt;
  ++gFrameCount;
}

std::tm ToLocal(WallTime t) {
  std::time_t tt = std::chrono::system_clock::to_time_t(t);
  std::tm out{};
  localtime_r(&tt, &out);
  return out;
}

std::string FormatLocal(WallTime t, const char* format) {
  std::tm tm = ToLocal(t);
  char buf[128];
  // strftime returns 0 when the text does not fit the buffer, and the result is then an empty
  // string.
  std::size_t n = std::strftime(buf, sizeof buf, format, &tm);
  return std::string(buf, n);
}

void CorrectedClock::Start() {
  wallAtStart_ = Time::UtcNow();
  monoAtStart_ = Time::Monotonic();
  started_ = true;
}

WallTime CorrectedClock::Now() const {
  if (!started_) return Time::UtcNow() + offset_;
  auto elapsed = Time::Monotonic() - monoAtStart_;
  // Started at 12:00:00 with an offset of 200 ms, it reads 12:00:05.2 after five monotonic
  // seconds, wherever the wall clock has been set since.
  return wallAtStart_ + std::chrono::duration_cast<WallTime::duration>(elapsed) + offset_;
}

}  // namespace engine

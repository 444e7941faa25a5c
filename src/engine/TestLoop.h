#pragma once

#include <chrono>

#include "engine/Application.h"
#include "engine/Clock.h"

namespace engine {

// A frame loop on a manual clock, for tests: each Step advances the clock and ticks one frame.
class TestLoop {
 public:
  explicit TestLoop(ApplicationConfig config = {}, WallTime wallStart = WallTime(std::chrono::hours(24 * 365 * 50)))
      : clock_(wallStart), scoped_(clock_), app_(WithWorkers(std::move(config))) {}

  void Step(float dt = 0.25f) {
    clock_.AdvanceSeconds(dt);
    app_.Tick(dt);
  }
  void Steps(int frames, float dt = 0.25f) {
    for (int i = 0; i < frames; ++i) Step(dt);
  }

  ManualClock& clock() { return clock_; }
  Application& app() { return app_; }
  Scene& scene() { return app_.scene(); }

 private:
  static ApplicationConfig WithWorkers(ApplicationConfig c) {
    if (c.workerThreads > 2) c.workerThreads = 2;
    return c;
  }
  ManualClock clock_;
  ScopedClock scoped_;
  Application app_;
};

}  // namespace engine

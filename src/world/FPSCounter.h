#pragma once

#include <cstdint>

#include "shell/NXBehaviour.h"

namespace game {

// Writes the measured frame rate to MainGame.FPS every frame: frames since the last measurement
// over the game time since then.
class FPSCounter : public NXBehaviour {
 public:
  // A frame that took no time keeps the last rate and leaves its frames to the next measurement.
  void Record();

 protected:
  void Update() override { Record(); }

 private:
  std::int32_t lastFrameCount = 0;
  double lastTouchTimer = 0;
};

}  // namespace game

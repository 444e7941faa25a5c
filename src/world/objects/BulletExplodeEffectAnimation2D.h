#pragma once

#include <cstdint>
#include <functional>

#include "world/objects/FrameSetAnimation2D.h"

namespace game {

// The explosion pictures of a bullet resource.
class BulletExplodeEffectAnimation2D : public FrameSetAnimation2D {
 public:
  std::int32_t ResID = 0;
  std::int32_t LastResID = -1;

  // One pass over `duration` seconds (looping when repeat); the callback runs when the play ends.
  // Nothing while the object is inactive.
  void DoActionAsync(float duration, float pauseBetween, bool repeat, bool continueFromCurrentFrame,
                     std::function<void()> callback);

 protected:
  Frames CurrentFrames() override;
  void ForgetIdentity() override { LastResID = -1; }
};

}  // namespace game

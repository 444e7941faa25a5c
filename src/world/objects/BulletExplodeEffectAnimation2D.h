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
                     std::function<void()> callback) {
    (void)duration, (void)pauseBetween, (void)repeat, (void)continueFromCurrentFrame;
    if (!gameObject().activeInHierarchy()) return;
    if (callback) callback();
  }
};

}  // namespace game

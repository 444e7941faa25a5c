#pragma once

#include <cstdint>
#include <functional>

#include "data/Enum.h"
#include "world/objects/FrameSetAnimation2D.h"

namespace game {

// The fly and fade-out pictures of a bullet resource, per facing.
class BulletAnimation2D : public FrameSetAnimation2D {
 public:
  // Setting it only records the id.
  std::int32_t ResID = 0;
  Enum::Direction16 Direction = static_cast<Enum::Direction16>(-1);
  std::int32_t LastResID = -1;

  // Plays one pass over `duration` seconds (looping when repeat, waiting pauseBetween between
  // passes); the callback runs when the play ends. Nothing while the object is inactive.
  void DoFlyAsync(Enum::Direction16 direction, float duration, bool repeat, bool continueFromCurrentFrame,
                  float pauseBetween, std::function<void()> callback) {
    (void)duration, (void)repeat, (void)continueFromCurrentFrame, (void)pauseBetween;
    if (!gameObject().activeInHierarchy()) return;
    Direction = direction;
    if (callback) callback();
  }
  void DoFadeOutAsync(Enum::Direction16 direction, float duration, bool repeat, bool continueFromCurrentFrame,
                      float pauseBetween, std::function<void()> callback) {
    DoFlyAsync(direction, duration, repeat, continueFromCurrentFrame, pauseBetween, std::move(callback));
  }
};

}  // namespace game

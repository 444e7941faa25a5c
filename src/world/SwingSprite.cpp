/*
 * Builds an endless swing from pairs of TimedAnimation turns, each of which ends exactly on its
 * target angle.
 */
#include "world/SwingSprite.h"

#include "engine/SceneObject.h"
#include "world/TimedAnimation.h"

namespace game {

engine::Sequence SwingSprite::Turn(engine::Vector3 from, engine::Vector3 to, float duration) {
  return TimedAnimation(
      duration,
      [this, from, to, duration](float elapsed) {
        float t = Progress(elapsed, duration);
        transform().localEulerAngles = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                                        from.z + (to.z - from.z) * t};
      },
      [this, to] { transform().localEulerAngles = to; });
}

engine::Sequence SwingSprite::Run() {
  // Even with a zero duration each Turn awaits one frame, so this loop yields instead of spinning.
  for (;;) {
    engine::Sequence there = Turn(From, To, Duration / 2);
    co_await there;
    engine::Sequence back = Turn(To, From, Duration / 2);
    co_await back;
  }
}

}  // namespace game

/*
 * Interpolates the scale linearly through TimedAnimation; the last interpolated frame may pass To,
 * and the closing Show then sets it exactly.
 */
#include "world/SpriteZoom.h"

#include "engine/SceneObject.h"
#include "world/TimedAnimation.h"

namespace game {

engine::Sequence SpriteZoom::Run() {
  return TimedAnimation(
      Duration,
      [this](float elapsed) {
        float t = Progress(elapsed, Duration);
        Show({From.x + (To.x - From.x) * t, From.y + (To.y - From.y) * t});
      },
      [this] { Show(To); });
}

void SpriteZoom::Show(engine::Vector2 scale) { transform().localScale = {scale.x, scale.y, 0}; }

}  // namespace game

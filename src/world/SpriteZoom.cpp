#include "world/SpriteZoom.h"

#include "engine/SceneObject.h"
#include "world/TimedAnimation.h"

namespace game {

void SpriteZoom::Start() {
  if (_AutoPlay) Play();
}

void SpriteZoom::Play() {
  if (destroyed() || gameObject().destroyed()) return;
  Stop();
  running_ = StartSequence(TimedAnimation(
      Duration,
      [this](float elapsed) {
        float t = Progress(elapsed, Duration);
        Show({From.x + (To.x - From.x) * t, From.y + (To.y - From.y) * t});
      },
      [this] { Show(To); }));
}

void SpriteZoom::Stop() { StopSequence(running_); }

void SpriteZoom::Show(engine::Vector2 scale) { transform().localScale = {scale.x, scale.y, 0}; }

}  // namespace game

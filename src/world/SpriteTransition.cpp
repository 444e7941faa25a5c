/*
 * Works out in advance how long the way takes, then runs a timed sequence that sets the position
 * from the elapsed time. Play stops the running move before it starts another, so there is at most
 * one, and `running_` is what Stop ends it by.
 */
#include "world/SpriteTransition.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "world/RBMath.h"
#include "world/TimedAnimation.h"

namespace game {

void SpriteTransition::Start() {
  if (_AutoPlay) Play();
}

void SpriteTransition::Play() {
  if (destroyed() || gameObject().destroyed()) return;
  Stop();
  if (Velocity == 0 && Acceleration == 0) {
    Show(FromPos);
    return;
  }
  float distance = std::hypot(ToPos.x - FromPos.x, ToPos.y - FromPos.y);
  float duration = 0;
  if (Acceleration == 0) {
    duration = distance / Velocity;
  } else {
    // Solves distance = v * t + a * t * t / 2 for t. From rest with acceleration 40 over 10 units
    // the root is 800, and 28.28 / 40 gives about 0.71 s.
    float root = Velocity * Velocity + 2 * Acceleration * distance;
    // Slowing to a halt before the end: no time to arrive, so it arrives at once.
    duration = root < 0 ? 0 : (std::sqrt(root) - Velocity) / Acceleration;
  }
  running_ = StartSequence(Move(duration));
}

void SpriteTransition::Stop() { StopSequence(running_); }

engine::Sequence SpriteTransition::Move(float duration) {
  engine::Sequence move = TimedAnimation(
      duration,
      [this](float t) {
        engine::Vector2 way{ToPos.x - FromPos.x, ToPos.y - FromPos.y};
        // Computed from the start each time rather than added up, so uneven frames do not build up
        // an error; it can pass the end, which the closing step below corrects.
        Show(RBMath::FindPointInVectorWithDistance(FromPos, way, Velocity * t + Acceleration * t * t / 2));
      },
      [this] { Show(ToPos); });
  co_await move;
  co_await engine::NextFrame{};
  // It may take the object away.
  if (Done) Done();
}

void SpriteTransition::Show(engine::Vector2 at) { transform().localPosition = {at.x, at.y, 0}; }

}  // namespace game

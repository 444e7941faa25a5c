#pragma once

#include <functional>

#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/SequenceRunner.h"
#include "shell/NXBehaviour.h"

namespace game {

// Moves its object from `FromPos` to `ToPos` (local position (x, y, 0)), starting at `Velocity`
// units a second and gaining `Acceleration` a second; `Done` runs on the frame after arrival.
// Without speed or acceleration it stays at `FromPos` and never arrives; one that slows to a halt
// short of `ToPos` is put there on the next frame.
class SpriteTransition : public NXBehaviour {
 public:
  engine::Vector2 FromPos;
  engine::Vector2 ToPos;
  float Acceleration = 0;
  float Velocity = 0;
  bool _AutoPlay = false;
  std::function<void()> Done;

  // Restarts the move; nothing once the object is being destroyed.
  void Play();
  void Stop();

 protected:
  void Start() override;

 private:
  engine::Sequence Move(float duration);
  void Show(engine::Vector2 at);

  engine::SequenceId running_ = 0;
};

}  // namespace game

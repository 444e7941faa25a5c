#pragma once

#include "engine/Math.h"
#include "world/TweenBehaviour.h"

namespace game {

// Swings its object's local rotation (Euler angles in degrees) from `From` to `To` and back, half
// of `Duration` each way, until stopped.
class SwingSprite : public TweenBehaviour {
 public:
  engine::Vector3 From;
  engine::Vector3 To;

 protected:
  engine::Sequence Run() override;

 private:
  engine::Sequence Turn(engine::Vector3 from, engine::Vector3 to, float duration);
};

}  // namespace game

#pragma once

#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/SequenceRunner.h"
#include "shell/NXBehaviour.h"

namespace game {

// Swings its object's local rotation (Euler angles in degrees) from `From` to `To` and back, half
// of `Duration` each way, until stopped.
class SwingSprite : public NXBehaviour {
 public:
  engine::Vector3 From;
  engine::Vector3 To;
  float Duration = 0;
  bool _AutoPlay = false;

  // Restarts the swing; nothing once the object is being destroyed.
  void Play();
  void Stop();

 protected:
  void Start() override;

 private:
  engine::Sequence Swing();
  engine::Sequence Turn(engine::Vector3 from, engine::Vector3 to, float duration);

  engine::SequenceId running_ = 0;
};

}  // namespace game

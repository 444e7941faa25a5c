#pragma once

#include "engine/Math.h"
#include "engine/SequenceRunner.h"
#include "shell/NXBehaviour.h"

namespace game {

// Scales its object from `From` to `To` over `Duration` (local scale (x, y, 0)); played by the
// template through `_AutoPlay`.
class SpriteZoom : public NXBehaviour {
 public:
  engine::Vector2 From;
  engine::Vector2 To;
  float Duration = 0;
  bool _AutoPlay = false;

  // Restarts the zoom; nothing once the object is being destroyed.
  void Play();
  void Stop();

 protected:
  void Start() override;

 private:
  void Show(engine::Vector2 scale);

  engine::SequenceId running_ = 0;
};

}  // namespace game

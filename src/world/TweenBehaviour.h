#pragma once

#include "engine/Sequence.h"
#include "engine/SequenceRunner.h"
#include "shell/NXBehaviour.h"

namespace game {

// A behaviour that plays one timed sequence on its object over `Duration`; started by the template
// through `_AutoPlay`.
class TweenBehaviour : public NXBehaviour {
 public:
  float Duration = 0;
  bool _AutoPlay = false;

  // Restarts the sequence; nothing once the object is being destroyed.
  void Play();
  void Stop();

 protected:
  void Start() override;
  // The sequence Play starts.
  virtual engine::Sequence Run() = 0;

 private:
  engine::SequenceId running_ = 0;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <functional>

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// What the bullet, explosion and state-effect animators share: one renderer whose picture is
// swapped frame by frame, a play that may pause, and the notifications around it.
class FrameSetAnimation2D : public NXBehaviour {
 public:
  engine::Handle<engine::SpriteRenderer> Body;
  std::int32_t AdditionSortingOrder = 0;
  bool IsPlaying = false;
  bool IsPausing = false;
  std::int32_t CurrentFrameID = -1;
  std::function<void()> OnStart, OnPause, OnResume, OnFrameChanging, OnCycleCompleted;

  void Pause() {
    IsPausing = true;
    if (OnPause) OnPause();
  }
  void Resume() {
    IsPausing = false;
    if (OnResume) OnResume();
  }
  void Stop() {
    if (playSequence_) StopSequence(playSequence_);
    playSequence_ = 0;
  }

 protected:
  engine::SequenceId playSequence_ = 0;
};

}  // namespace game

/*
 * Keeps at most one sequence running: Play stops the one in running_ before it starts another.
 */
#include "world/TweenBehaviour.h"

#include "engine/SceneObject.h"

namespace game {

void TweenBehaviour::Start() {
  if (_AutoPlay) Play();
}

void TweenBehaviour::Play() {
  if (destroyed() || gameObject().destroyed()) return;
  Stop();
  running_ = StartSequence(Run());
}

void TweenBehaviour::Stop() { StopSequence(running_); }

}  // namespace game

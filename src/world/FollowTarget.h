#pragma once

#include "engine/Handle.h"
#include "shell/NXBehaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

// Keeps its object's local x and y on `Target`'s; its own local z is kept.
class FollowTarget : public NXBehaviour {
 public:
  engine::Handle<engine::SceneObject> Target;

  // The target while it is there to follow: alive, not being destroyed, active (not pooled).
  static engine::SceneObject* Followed(const engine::Handle<engine::SceneObject>& target);

 protected:
  // After every Update, so that it sees where the target went this frame.
  void LateUpdate() override;
};

}  // namespace game

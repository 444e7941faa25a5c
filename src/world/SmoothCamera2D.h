#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"
#include "shell/NXBehaviour.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace game {

// Keeps its camera on `Target`: eased in over `_DampTime` with critically damped smoothing, or
// (without `_UseSmoothDampTime`) taking the target's local x and y at once. Its own depth is kept.
class SmoothCamera2D : public NXBehaviour {
 public:
  engine::Handle<engine::SceneObject> Target;
  float _DampTime = 0.05f;
  bool _UseSmoothDampTime = true;
  engine::Vector3 _Velocity;

 protected:
  void Start() override;
  // After every Update, so that it sees where the target went this frame.
  void LateUpdate() override;

 private:
  engine::Handle<engine::Camera> _Camera;
};

}  // namespace game

#include "world/SmoothCamera2D.h"

#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/SceneObject.h"
#include "world/FollowTarget.h"

namespace game {

void SmoothCamera2D::Start() { _Camera = gameObject().GetComponent<engine::Camera>(); }

void SmoothCamera2D::LateUpdate() {
  engine::SceneObject* target = FollowTarget::Followed(Target);
  if (!target) return;
  engine::Transform& own = transform();
  if (!_UseSmoothDampTime) {
    own.localPosition = {target->transform().localPosition.x, target->transform().localPosition.y,
                         own.localPosition.z};
    return;
  }
  engine::Vector3 at = own.position();
  engine::Vector3 goal = target->transform().position();
  if (engine::Camera* camera = _Camera.get()) {
    // Where the target would have to stand to be in the middle of the view, at its own depth.
    float depth = camera->WorldToViewportPoint(goal).z;
    goal = at + goal - camera->ViewportToWorldPoint({0.5f, 0.5f, depth});
  } else {
    goal.z = at.z;
  }
  own.SetPosition(engine::SmoothDamp(at, goal, _Velocity, _DampTime, engine::Time::deltaTime()));
}

}  // namespace game

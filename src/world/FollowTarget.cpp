/*
 * Copies the target's local x and y, not its world position, so the two coincide where their
 * parents' spaces match.
 */
#include "world/FollowTarget.h"

#include "engine/SceneObject.h"

namespace game {

engine::SceneObject* FollowTarget::Followed(const engine::Handle<engine::SceneObject>& target) {
  engine::SceneObject* t = target.get();
  return t && !t->destroyed() && t->activeInHierarchy() ? t : nullptr;
}

void FollowTarget::LateUpdate() {
  engine::SceneObject* target = Followed(Target);
  // With nothing to follow, the object stays where it was last put.
  if (!target) return;
  engine::Vector3& own = transform().localPosition;
  own = {target->transform().localPosition.x, target->transform().localPosition.y, own.z};
}

}  // namespace game

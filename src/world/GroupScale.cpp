/*
 * Stores one scale and writes it to each member whose handle still resolves.
 */
#include "world/GroupScale.h"

#include "engine/SceneObject.h"

namespace game {

void GroupScale::SetScale(const engine::Vector3& scale) {
  scale_ = scale;
  for (const auto& member : _Members) {
    if (engine::SceneObject* m = member.get()) m->transform().localScale = scale;
  }
}

}  // namespace game

/*
 * Runs after the frame's updates and copies the world x and y of the target's view, with z set to
 * 0; an inactive parent of the view holds the ring still too.
 */
#include "world/SelectTargetDeco.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "world/objects/GSprite.h"

namespace game {

void SelectTargetDeco::LateUpdate() {
  if (!TargetSprite) return;
  const engine::SceneObject* view = TargetSprite->Role2D();
  if (!view || !view->activeInHierarchy()) return;
  const engine::Vector3 at = view->transform().position();
  transform().SetPosition({at.x, at.y, 0});
}

}  // namespace game

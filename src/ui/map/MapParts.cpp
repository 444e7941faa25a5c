/*
 * Makes, places and clears the parts of a map window. A null object, parent or root is accepted
 * throughout and ends in a null result or in nothing done.
 */
#include "ui/map/MapParts.h"

#include <vector>

#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "ui/core/CanvasManager.h"

namespace game {

engine::SceneObject* MakeMapPart(const std::string& name, engine::SceneObject* parent) {
  if (name.empty() || !parent) return nullptr;
  engine::SceneObject* object = engine::Templates::Instantiate(std::string(CanvasManager::kTemplateFolder) + name, parent);
  // Activated here, so the caller need not care in which state the instance came.
  if (object) object->SetActive(true);
  return object;
}

void DestroyMapParts(engine::SceneObject* root) {
  if (!root) return;
  // Copied: destroying takes a child out of the list.
  const std::vector<engine::Transform*> children = root->transform().children();
  for (engine::Transform* child : children) {
    // A child destroyed earlier can still be in the list, and is not destroyed twice.
    if (!child->gameObject().destroyed()) engine::Destroy(&child->gameObject());
  }
}

engine::RectTransform* MapRectOf(engine::SceneObject* object) {
  return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

void PlaceMapPart(engine::SceneObject* object, engine::Vector2 at) {
  if (engine::RectTransform* rect = MapRectOf(object)) rect->anchoredPosition = at;
}

}  // namespace game

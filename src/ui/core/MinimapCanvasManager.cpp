/*
 * Parents markers under this canvas's own transform and destroys a marker's whole object on
 * removal; a null marker is an error when adding but ignored when removing.
 */
#include "ui/core/MinimapCanvasManager.h"

#include <stdexcept>

#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace game {

void MinimapCanvasManager::AddUI(engine::Component* marker) {
  if (!marker) throw std::invalid_argument("MinimapCanvasManager: no marker to add");
  marker->transform().SetParent(&transform());
}

void MinimapCanvasManager::RemoveUI(engine::Handle<engine::Component> marker) {
  if (!marker || marker->gameObject().destroyed()) return;
  engine::Destroy(&marker->gameObject());
}

}  // namespace game

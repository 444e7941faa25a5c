#include "shell/RBUIElementPoolManager.h"

#include "engine/Scene.h"

namespace game {

void RBUIElementPoolManager::ReturnToPool(engine::SceneObject* element) {
  if (!element) return;
  if (listUnavailableSpawns.Contains(element)) {
    element->transform().SetParent(&transform());
    TakeBack(element);
    return;
  }
  if (!Holds(element)) engine::Destroy(element);
}

}  // namespace game

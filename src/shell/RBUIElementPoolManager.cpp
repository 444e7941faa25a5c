/*
 * Takes interface elements back into the pool, sorting them into handed out, already back, or
 * foreign.
 */
#include "shell/RBUIElementPoolManager.h"

#include "engine/Scene.h"

namespace game {

void RBUIElementPoolManager::ReturnToPool(engine::SceneObject* element) {
  if (!element) return;
  if (listUnavailableSpawns.Contains(element)) {
    element->transform().SetParent(&transform());
    // Set after the new parent, since an anchored position is relative to the parent.
    if (auto* rect = element->GetComponent<engine::RectTransform>()) rect->anchoredPosition = {0, 0};
    TakeBack(element);
    return;
  }
  // Reached by a second return too, hence the check before destroying.
  if (!Holds(element)) engine::Destroy(element);
}

void RBUIElementPoolManager::ReturnToPool(engine::RectTransform* element) {
  ReturnToPool(element ? &element->gameObject() : nullptr);
}

}  // namespace game

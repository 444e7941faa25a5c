/*
 * Empties the scene of role previews by destroying each listed preview's whole object, then the
 * list.
 */
#include "shell/RBRolePreviewManager.h"

#include "engine/Scene.h"
#include "world/objects/CharacterPreview.h"

namespace game {

void RBRolePreviewManager::RemoveAllInstances() {
  for (CharacterPreview* preview : elements) engine::Destroy(&preview->gameObject());
  elements.clear();
}

}  // namespace game

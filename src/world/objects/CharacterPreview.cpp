#include "world/objects/CharacterPreview.h"

#include "shell/RBRolePreviewManager.h"

namespace game {

void CharacterPreview::Awake() {
  if (auto* manager = RBRolePreviewManager::Instance()) manager->AddElement(this);
}

void CharacterPreview::OnDestroy() {
  if (auto* manager = RBRolePreviewManager::Instance()) manager->RemoveElement(this);
}

}  // namespace game

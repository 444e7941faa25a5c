#include "world/objects/MonsterPreview.h"

#include "shell/RBMonsterPreviewManager.h"

namespace game {

void MonsterPreview::Awake() {
  if (auto* manager = RBMonsterPreviewManager::Instance()) manager->AddElement(this);
}

void MonsterPreview::OnDestroy() {
  if (auto* manager = RBMonsterPreviewManager::Instance()) manager->RemoveElement(this);
}

}  // namespace game

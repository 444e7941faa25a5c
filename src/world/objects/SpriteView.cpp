#include "world/objects/SpriteView.h"

#include "engine/Scene.h"
#include "shell/RBObjectPoolManager.h"

namespace game {

void SpriteView::Destroy() { engine::Destroy(&gameObject()); }

void SpriteView::ReturnToPoolOrDestroy() {
  RBObjectPoolManager* pool = RBObjectPoolManager::Instance();
  if (pool && pool->listUnavailableSpawns.Contains(&gameObject())) {
    pool->ReturnToPool(&gameObject());
  } else {
    SpriteView::Destroy();
  }
}

}  // namespace game

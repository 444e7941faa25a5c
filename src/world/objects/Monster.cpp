#include "world/objects/Monster.h"

#include "shell/RBObjectPoolManager.h"

namespace game {

void Monster::Destroy() { PoolTearDown(); }

void Monster::PoolTearDown() {
  RefObject.reset();
  Effects.clear();
  TaskState = 0;
  RBObjectPoolManager* pool = RBObjectPoolManager::Instance();
  if (pool && pool->listUnavailableSpawns.Contains(&gameObject())) {
    pool->ReturnToPool(&gameObject());
  } else {
    SpriteView::Destroy();
  }
}

}  // namespace game

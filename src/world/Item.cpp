#include "world/Item.h"

#include "engine/Scene.h"
#include "shell/RBObjectPoolManager.h"

namespace game {

void Item::Destroy() {
  RefObject.reset();
  RBObjectPoolManager* pool = RBObjectPoolManager::Instance();
  if (pool && pool->listUnavailableSpawns.Contains(&gameObject())) {
    pool->ReturnToPool(&gameObject());
  } else {
    engine::Destroy(&gameObject());
  }
}

}  // namespace game

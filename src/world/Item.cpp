#include "world/Item.h"

#include "engine/Scene.h"
#include "shell/RBObjectPoolManager.h"

namespace game {

void Item::Destroy() {
  RefObject.reset();
  RBObjectPoolManager::ReturnToPoolOrDestroy(gameObject());
}

}  // namespace game

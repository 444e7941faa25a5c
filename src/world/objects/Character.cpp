#include "world/objects/Character.h"

#include "shell/RBObjectPoolManager.h"

namespace game {

void Character::ShowMyselfShopName(const std::string& name) {
  if (name.empty()) return;
  ShopName = name;
  ShopNameShown = true;
}

void Character::HideMyselfShopName() {
  ShopName.clear();
  ShopNameShown = false;
}

void Character::Destroy() { PoolTearDown(); }

void Character::PoolTearDown() {
  RefObject.reset();
  RBObjectPoolManager* pool = RBObjectPoolManager::Instance();
  if (pool && pool->listUnavailableSpawns.Contains(&gameObject())) {
    pool->ReturnToPool(&gameObject());
  } else {
    SpriteView::Destroy();
  }
}

}  // namespace game

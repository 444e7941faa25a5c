#include "world/objects/Character.h"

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
  ReturnToPoolOrDestroy();
}

}  // namespace game

#include "autoplay/RBAutoPetManager.h"

#include "world/objects/GSprite.h"

namespace game {

void RBAutoPetManager::Target(const std::shared_ptr<GSprite>& target) {
  if (target && target == target_.lock()) return;
  if (std::shared_ptr<GSprite> pet = Pet.lock()) pet->StopMove(true);
  target_ = target;
}

}  // namespace game

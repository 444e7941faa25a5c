#include "autoplay/RBAutoFightManager.h"

#include "shell/RBGlobal.h"

namespace game {

void RBAutoFightManager::ChangeAutoFightTarget(const std::shared_ptr<GSprite>& target) {
  AutoFightLastTarget = target;
  AutoFightLastSuccessAttackTick = RBGlobal::GetCurrentTimeMilis();
}

}  // namespace game

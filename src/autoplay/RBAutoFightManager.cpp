#include "autoplay/RBAutoFightManager.h"

#include "shell/RBGlobal.h"
#include "world/combat/SkillManager.h"

namespace game {

void RBAutoFightManager::ChangeAutoFightTarget(const std::shared_ptr<GSprite>& target) {
  AutoFightLastTarget = target;
  AutoFightLastSuccessAttackTick = RBGlobal::GetCurrentTimeMilis();
  AutoFightLastTargetHP = SkillManager::GetTargetTrueHP(target);
}

}  // namespace game

#include "autoplay/RBAutoFightManager.h"

#include "autoplay/RBAutoAttackSetting.h"
#include "shell/RBGlobal.h"
#include "world/combat/SkillManager.h"

namespace game {

// What starting sets so far: the fight runs, on monsters or on players.
void RBAutoFightManager::StartAutoFarm() {
  RBAutoAttackSetting::IsTrainMode = true;
  IsAutoFighting = true;
}

void RBAutoFightManager::StartAutoPK() {
  RBAutoAttackSetting::IsTrainMode = false;
  IsAutoFighting = true;
}

void RBAutoFightManager::ChangeAutoFightTarget(const std::shared_ptr<GSprite>& target) {
  AutoFightLastTarget = target;
  AutoFightLastSuccessAttackTick = RBGlobal::GetCurrentTimeMilis();
  AutoFightLastTargetHP = SkillManager::GetTargetTrueHP(target);
}

}  // namespace game

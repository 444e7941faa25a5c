#include "autoplay/RBSystemSetting.h"

#include "shell/RBDebug.h"

namespace game {

void RBSystemSetting::Reset() {
  HideRole = HideOtherRole = HideNPC = false;
  HideOtherHPBar = HideOtherName = false;
  HideWeaponEnhanceEffect = DisableTrailEffect = false;
  HideSkillBullet = HideSkillExplodeEffect = HideSkillBuffEffect = HideSkillCastEffect = false;
  SkillVolume = 100;
  MusicVolume = 100;
}

void RBSystemSetting::Apply() { RBDebug::Log("RBSystemSetting.Apply: no stored settings to apply"); }

}  // namespace game

#pragma once

#include "autoplay/UIAutoFight_SkillSlotTab.h"
#include "engine/Handle.h"
#include "engine/Toggle.h"

namespace game {

class AutoTrainConfig;
class UIAutoFight_NumberBox;

// The training tab: the farm part of the settings record.
class UIAutoFight_AutoFarmTab : public UIAutoFight_SkillSlotTab {
 public:
  // Set in the template.
  engine::Handle<engine::Toggle> FarmAround;
  engine::Handle<UIAutoFight_NumberBox> ScanRange;
  engine::Handle<engine::Toggle> SingleTarget;
  engine::Handle<engine::Toggle> AutoFireCamp;
  engine::Handle<engine::Toggle> IgnoreBoss;
  engine::Handle<engine::Toggle> LowHPTargetPriority;
  engine::Handle<engine::Toggle> UseNewbieSkill;
  engine::Handle<engine::Toggle> AutoUseWine;
  engine::Handle<engine::Toggle> UseSkillByCombo;

  // The controls and a copy of the skill list from the record, and back (the skills left to the
  // window's confirmation).
  void Load(const AutoTrainConfig& config);
  void Store(AutoTrainConfig& config) const;
};

}  // namespace game

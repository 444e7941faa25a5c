#pragma once

#include "engine/Handle.h"
#include "engine/Toggle.h"
#include "shell/NXBehaviour.h"

namespace game {

class PickItemConfig;
class UIAutoFight_NumberBox;

// The pick-up tab: the pick-up and sale part of the settings record.
class UIAutoFight_AutoPickUpItemTab : public NXBehaviour {
 public:
  // Set in the template.
  engine::Handle<engine::Toggle> AutoPickUpItem;
  engine::Handle<UIAutoFight_NumberBox> PickUpRange;
  engine::Handle<engine::Toggle> PickUpCrystalStone;
  engine::Handle<UIAutoFight_NumberBox> PickUpCrystalStoneLevel;
  engine::Handle<engine::Toggle> PickUpEquip;
  engine::Handle<UIAutoFight_NumberBox> PickUpEquipStar;
  engine::Handle<engine::Toggle> AutoSortBag;
  engine::Handle<engine::Toggle> AutoBackAndSellTrashes;
  engine::Handle<UIAutoFight_NumberBox> AutoSellTrashEquipBelowStar;
  engine::Handle<engine::Toggle> PickUpOtherItems;

  void Load(const PickItemConfig& config);
  void Store(PickItemConfig& config) const;
};

}  // namespace game

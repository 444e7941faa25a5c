#pragma once

#include "engine/Handle.h"
#include "ui/forge/CrystalStoneSplitWindow.h"

namespace game {

class UIItemBox;

// The equipment split window: an enhanced equipment from the bag turned back into crystal stones.
class UISplitEquipCrystalStones : public CrystalStoneSplitWindow {
 public:
  UISplitEquipCrystalStones();

  engine::Handle<UIItemBox> UIItemBox_Equip;

  // Redraws the equipment slot, which keeps its record.
  void RefreshEquip();

 protected:
  UIItemBox* SourceBox() const override { return UIItemBox_Equip.get(); }
};

}  // namespace game

#pragma once

#include "engine/Handle.h"
#include "ui/forge/CrystalStoneSplitWindow.h"

namespace game {

class UIItemBox;

// The stone split window: one high-level crystal stone from the bag broken into lower ones.
class UISplitCrystalStone : public CrystalStoneSplitWindow {
 public:
  UISplitCrystalStone();

  engine::Handle<UIItemBox> UIItemBox_SourceCrystalStone;

  // Empties the source slot after a split. A record the server left in the bag goes back to the
  // bag grid rather than staying hidden there.
  void RemoveSourceCrystalStone();

 protected:
  UIItemBox* SourceBox() const override { return UIItemBox_SourceCrystalStone.get(); }
};

}  // namespace game

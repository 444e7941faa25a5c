#pragma once

// A game screen with the canvas and the bag's and forge windows' templates, and the item-info and
// bag-grid steps the forge windows' tests take.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/RoleRecords.pb.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UISuperToolTip.h"
#include "ui/core/UISuperToolTip_Component.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/forge/ForgeFrame.h"
#include "ui/forge/ForgeTemplates.h"
#include "ui/inventory/InventoryTemplates.h"
#include "ui/inventory/UIBag_Grid.h"
#include "ui/screen/PlayZone.h"

namespace game::testing {

struct ForgeReplay : CanvasReplay {
  ForgeReplay() {
    RegisterWidgetTemplates();
    RegisterInventoryTemplates();
    RegisterForgeTemplates();
  }

  bool TipOpen() const { return w.zone->UISuperToolTip.IsOpen(); }
  UISuperToolTip_Component& Tip() const { return *w.zone->UISuperToolTip.Get()->MainToolTip(); }
  // The captions of the open item info's buttons; none when it is closed.
  std::vector<std::string> TipButtons() const {
    std::vector<std::string> captions;
    if (TipOpen())
      for (const auto& button : Tip().Buttons) captions.push_back(button.first);
    return captions;
  }
  // Presses the open item info's only button, which must carry the caption.
  void Press(const std::string& caption) {
    ASSERT_EQ(TipButtons(), std::vector<std::string>{caption});
    auto action = Tip().Buttons[0].second;
    action();
  }
  // Clicks the bag grid's place showing the record of that Id.
  void ClickBag(const UIBag_Grid& grid, int id) {
    for (const auto& slot : grid.Slots())
      if (slot && slot->Data() && slot->Data()->id() == id) {
        slot->Click();
        return;
      }
    ADD_FAILURE() << "record " << id << " is not in the bag grid";
  }
  // Clicks the record in the bag and presses "Đặt lên".
  void Lay(const UIBag_Grid& grid, int id) {
    ClickBag(grid, id);
    Press(ForgeFrame::kPlace);
  }
  // Whether the bag grid shows the record.
  static bool InGrid(const UIBag_Grid& grid, int id) {
    for (const auto& slot : grid.Slots())
      if (slot && slot->Data() && slot->Data()->id() == id) return true;
    return false;
  }
  static int SlotId(const ForgeSlot* slot) {
    const GoodsData* record = slot ? slot->Record() : nullptr;
    return record ? record->id() : 0;
  }
};

}  // namespace game::testing

#pragma once

// A game screen with the canvas, the bag's and the refining windows' templates, and a leader
// whose bag records the tests add; the refining windows are opened by name, as the server does.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "net/NetTestSupport.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/WorldRecords.pb.h"
#include "shell/RBGlobal.h"
#include "text/EquipLinesTestSupport.h"
#include "ui/core/UISuperToolTip.h"
#include "ui/core/UISuperToolTip_Component.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/forge/ForgeFrame.h"
#include "ui/forge/ForgeTemplates.h"
#include "ui/inventory/InventoryTemplates.h"
#include "ui/inventory/InventoryTestSupport.h"
#include "ui/inventory/UIBag_Grid.h"
#include "ui/screen/PlayZone.h"

namespace game::testing {

struct RefineReplay : CanvasReplay {
  RefineReplay() {
    RegisterWidgetTemplates();
    RegisterInventoryTemplates();
    RegisterForgeTemplates();
    w.role->set_bagnum(30);
    w.LoadMap();
    w.Step(2);
  }
  // A catalogue item; crystal stones (genre 18, detail 1) of kind 1, gems of kind 15143.
  static ItemData& Template(int id, int genre, int detail, int level, int value = 0, int kind = 0) {
    ItemData& item = SetCatalogueItem(id, genre, detail, level, value);
    item.ParticularType = static_cast<std::int16_t>(kind);
    item.Name = "Vật " + std::to_string(id);
    RBGlobal::listCrystalStones.reset();
    RBGlobal::listCrystalStonesnew.reset();
    return item;
  }
  // A bag record at the next bag place.
  GoodsData& Carry(int id, int goodsID, int forgeLevel = 0) {
    GoodsData& g = *w.role->add_goodsdatalist();
    g.set_id(id);
    g.set_goodsid(goodsID);
    g.set_gcount(1);
    g.set_using_(-1);
    g.set_forge_level(forgeLevel);
    g.set_bagindex(w.role->goodsdatalist_size() - 1);
    return g;
  }
  void OpenByName(const std::string& name) {
    Receive(TCPGameServerCmds::CMD_RB_G2C_OPEN_UI, Rec("G2C_OpenUI", {{"UIName", name}}));
    w.Step();  // the window starts
    w.sent.clear();
  }

  bool TipOpen() const { return w.zone->UISuperToolTip.IsOpen(); }
  // The captions of the open item info's buttons; none when it is closed.
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    if (!TipOpen()) return captions;
    for (const auto& [caption, action] : w.zone->UISuperToolTip.Get()->MainToolTip()->Buttons)
      captions.push_back(caption);
    return captions;
  }
  // Presses the item info's only button, which must bear the caption.
  void Press(const std::string& caption) {
    ASSERT_EQ(Captions(), std::vector<std::string>{caption});
    auto action = w.zone->UISuperToolTip.Get()->MainToolTip()->Buttons[0].second;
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
  static bool InGrid(const UIBag_Grid& grid, int id) {
    for (int shown : SlotIds(grid))
      if (shown == id) return true;
    return false;
  }
  static int SlotId(const ForgeSlot* slot) {
    const GoodsData* record = slot ? slot->Record() : nullptr;
    return record ? record->id() : 0;
  }
};

}  // namespace game::testing

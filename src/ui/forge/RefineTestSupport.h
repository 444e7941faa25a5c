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
#include "ui/forge/ForgeFrame.h"
#include "ui/forge/ForgeTestSupport.h"
#include "ui/inventory/InventoryTestSupport.h"
#include "ui/inventory/UIBag_Grid.h"
#include "ui/screen/PlayZone.h"

namespace game::testing {

struct RefineReplay : ForgeReplay {
  RefineReplay() {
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
};

}  // namespace game::testing

#pragma once

// A game screen for the crystal-stone windows: the canvas and the forge templates, a catalogue of
// crystal stones and equipment, the enhancement steps and a bag that holds them.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "text/EquipLinesTestSupport.h"
#include "ui/core/UIItemBox.h"
#include "ui/forge/ForgeFrame.h"
#include "ui/forge/ForgeTestSupport.h"
#include "ui/inventory/UIBag_Grid.h"
#include "ui/screen/PlayZone.h"

namespace game::testing {

// Crystal stones worth three times the level below: unbound 100 (level 0, worth 5) and 101..112
// for levels 1 to 12, bound 205..207 for levels 5 to 7. Equipment 1 is a kind-1 weapon whose every
// enhancement step is worth 1000. 999 is a template the catalogue lacks.
struct CrystalStoneWindows : ForgeReplay {
  static constexpr int kUnknown = 999;

  CrystalStoneWindows() {
    auto stone = [](int id, int level, int value, int bind) {
      ItemData& item = SetCatalogueItem(id, 18, 1, level, value);
      item.ParticularType = 1;
      item.BindType = static_cast<std::int8_t>(bind);
      item.Name = "Huyền Tinh " + std::to_string(level);
    };
    stone(100, 0, 5, 0);
    int value = 10;
    for (int level = 1; level <= 12; ++level, value *= 3) {
      stone(100 + level, level, value, 0);
      if (level >= 5 && level <= 7) stone(200 + level, level, value, 1);
    }
    SetCatalogueItem(1, 1, 1, 5, 0).Name = "Kiếm";
    SetCatalogueItem(50, 17, 0, 1, 0).Name = "Dược";
    auto tables = std::make_shared<ItemValueCaculation>();
    tables->List_Equip_Type_Rate = {{Enum::KE_ITEM_EQUIP_DETAILTYPE::equip_meleeweapon, 100}};
    for (int step = 1; step <= 16; ++step) tables->List_Enhance_Value.push_back({step, 1000});
    Loader::ItemValues = tables;
    RBGlobal::listCrystalStones.reset();
    w.role->set_bagnum(40);
    w.role->set_money(1'000'000);
    w.role->set_boundmoney(1'000'000);
    w.LoadMap();
    w.Step(2);
  }

  // A bag record of that Id, template and enhance level at the next bag place.
  GoodsData& Give(int id, int goodsID, int forgeLevel = 0, int binding = 0) {
    GoodsData& g = *w.role->add_goodsdatalist();
    g.set_id(id);
    g.set_goodsid(goodsID);
    g.set_forge_level(forgeLevel);
    g.set_binding(binding);
    g.set_gcount(1);
    g.set_using_(-1);
    g.set_bagindex(w.role->goodsdatalist_size() - 1);
    return g;
  }
  GoodsData& Record(int id) const {
    for (GoodsData& g : *w.role->mutable_goodsdatalist())
      if (g.id() == id) return g;
    throw std::out_of_range("no record " + std::to_string(id));
  }
  void OpenByName(const std::string& name, const std::vector<int>& parameters = {}) {
    Receive(CMD_RB_G2C_OPEN_UI, Rec("G2C_OpenUI", {{"UIName", name}, {"Parameters", parameters}}));
    w.Step();
  }

  // Each slot's template and count as "id x count", "" for an empty one.
  static std::vector<std::string> Shown(const ForgeFrame::Group& group) {
    std::vector<std::string> shown;
    for (const ForgeSlot* slot : group.slots) shown.push_back(Shown(slot));
    return shown;
  }
  static std::string Shown(const ForgeSlot* slot) {
    const UIItemBox* box = slot ? slot->Box() : nullptr;
    if (!box || !box->Data()) return "";
    return std::to_string(box->Data()->goodsid()) + " x " + std::to_string(box->Data()->gcount());
  }
};

}  // namespace game::testing

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/AutoPathManager.h"
#include "autoplay/RBAutoAttackSetting.h"
#include "autoplay/RBAutoFightManager.h"
#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "shell/RBObjectsManager.h"
#include "text/EquipLinesTestSupport.h"
#include "world/GGoodsPack.h"
#include "world/InputTestSupport.h"

namespace game {
namespace {

// The leader on the open input world of map 5 with the shop NPC 6781 at (300, 100); equipment
// template 1000, a medicine 2000, star bands whose thresholds are their half stars, and the bag's
// sales (command 129) recorded.
struct AutoFightSellTest : ::testing::Test, testing::InputWorld {
  static constexpr int kSellEquip = 1000;
  static constexpr int kSellMedicine = 2000;
  RBAutoFightManager* fight = nullptr;
  std::vector<std::string> sold;  // the item ids of the sales
  int nextDbID = 1;

  AutoFightSellTest() {
    auto previous = TCPGame::PacketObserver;
    TCPGame::PacketObserver = [this, previous](const TCPOutPacket& p) {
      previous(p);
      if (static_cast<std::uint16_t>(p.PacketCmdID) != static_cast<int>(TCPGameServerCmds::CMD_SPR_NPC_SALEOUT)) return;
      auto bytes = p.GetPacketBytes();
      std::string text(bytes.begin() + TCPOutPacket::kHeaderSize, bytes.begin() + p.PacketDataSize());
      sold.push_back(text.substr(text.find(':') + 1));
    };
    canvas->UINotificationTip->SetMaxCapacity(200);
    fight = RBAutoFightManager::Instance();
    scene->MapCode = 5;
    leader->RoleData->set_mapcode(5);
    leader->RoleData->set_posx(100);
    leader->RoleData->set_posy(100);
    map->NpcListByID = GMapData::PointsByID{{6781, Point(300, 100)}};
    testing::SetCatalogueItem(kSellEquip, 1, 12, 5, 0);
    testing::SetCatalogueItem(kSellMedicine, 17, 0, 1, 0);
    auto tables = std::make_shared<ItemValueCaculation>();
    for (int star = 0; star <= 19; ++star) {
      StarLevelStruct band;
      band.StarLevel = star;
      tables->List_StarLevelStruct.push_back(band);
      Equip_StarLevel row;
      row.EQUIP_DETAIL_TYPE = 12;
      row.STAR_LEVEL = star;
      row.EQUIP_LEVEL_5 = star;
      tables->List_Equip_StarLevel.push_back(row);
    }
    Loader::ItemValues = tables;
    PickItemConfig& pick = *RBAutoAttackSetting::AutoConfig.mutable_pickitemconfig();
    pick.set_isautosellitem(true);
    pick.set_starwillsell(4);
    RBAutoAttackSetting::IsTrainMode = true;
  }

  // Equipment of that many half stars, in the bag or worn at a position; its own template, whose
  // value picks the band.
  GoodsData& Equip(int halfStars, int forge = 0, int wornAt = -1, bool bound = false) {
    GoodsData& g = *leader->RoleData->add_goodsdatalist();
    g.set_id(nextDbID++);
    g.set_goodsid(5000 + g.id());
    g.set_using_(wornAt);
    g.set_forge_level(forge);
    testing::SetCatalogueItem(g.goodsid(), 1, 12, 5, halfStars).BindType = bound ? 3 : 0;
    return g;
  }
  void FillBag(int count) {
    while (leader->RoleData->goodsdatalist_size() < count) {
      GoodsData& g = *leader->RoleData->add_goodsdatalist();
      g.set_id(nextDbID++);
      g.set_goodsid(kSellMedicine);
      g.set_using_(-1);
    }
  }
  int Shown(const std::string& part) const {
    int n = 0;
    for (const std::string& line : Notifications()) n += line.find(part) != std::string::npos ? 1 : 0;
    return n;
  }
  // Runs the sale as the fight loop does, for up to the given seconds of 0.1-s frames.
  void RunSale(float seconds) {
    fight->StartSequence(fight->DoSellItem());
    for (int i = 0; i < static_cast<int>(seconds * 10) && RBAutoFightManager::DoingAutoSell; ++i) Step(0.1f);
  }
};

// The pick-up choice by the pick-up settings; a crystal stone's level is its template id less 182.
TEST_F(AutoFightSellTest, PickUpChoosesByTheSettings) {
  auto& pick = *RBAutoAttackSetting::AutoConfig.mutable_pickitemconfig();
  auto pack = std::make_shared<GGoodsPack>();
  pack->SetPosX(150);
  pack->SetPosY(100);
  pack->AutoID = 9;
  registry->AddObject(pack);
  struct Case {
    const char* what;
    int goodsID;
    int stars;
    bool onlyCrystal;
    int crystalLevel;
    bool onlyEquip;
    bool others;
    bool taken;
  } cases[] = {
      {"crystal 190 at level 8", 190, 0, true, 8, false, false, true},
      {"crystal 190 at level 9", 190, 0, true, 9, false, false, false},
      {"crystal 392 at level 8", 392, 0, true, 8, false, false, true},
      {"crystal with crystals off", 190, 0, false, 1, false, true, false},
      {"equipment at StarPick", kSellEquip, 3, false, 1, true, false, false},
      {"equipment above StarPick", kSellEquip, 4, false, 1, true, false, true},
      {"equipment with equipment off", kSellEquip, 9, false, 1, false, true, false},
      {"another item", kSellMedicine, 0, false, 1, false, true, true},
      {"another item, others off", kSellMedicine, 0, true, 1, true, false, false},
  };
  pick.set_isautopickup(true);
  pick.set_radiuspick(50);
  pick.set_starpick(3);
  for (const Case& c : cases) {
    pack->GoodsID = c.goodsID;
    pack->Stars = c.stars;
    pick.set_isonlypickcrytal(c.onlyCrystal);
    pick.set_crytallevel(c.crystalLevel);
    pick.set_isonlypickequip(c.onlyEquip);
    pick.set_pickupotheritems(c.others);
    loop.clock().Advance(std::chrono::milliseconds(500));
    EXPECT_EQ(fight->AutoPickUpItems(), c.taken ? pack : nullptr) << c.what;
  }
  EXPECT_EQ(fight->AutoPickUpItems(), nullptr) << "500 ms between two choices";
  loop.clock().Advance(std::chrono::milliseconds(500));
  pick.set_radiuspick(49);
  pick.set_pickupotheritems(true);
  EXPECT_EQ(fight->AutoPickUpItems(), nullptr) << "out of reach";
  pick.set_radiuspick(50);
  pick.set_pickupotheritems(true);
  loop.clock().Advance(std::chrono::milliseconds(500));
  ASSERT_EQ(fight->AutoPickUpItems(), pack);

  // A clicked pack waits for the ignored set to be emptied, every 60 s.
  fight->ResetListIgnoreGoodsPack();
  RBAutoFightManager::IgnoredGoodsPacks.insert(9);
  loop.clock().Advance(std::chrono::milliseconds(500));
  EXPECT_EQ(fight->AutoPickUpItems(), nullptr);
  loop.clock().Advance(std::chrono::milliseconds(59000));
  fight->ResetListIgnoreGoodsPack();
  EXPECT_EQ(fight->AutoPickUpItems(), nullptr);
  loop.clock().Advance(std::chrono::milliseconds(500));
  fight->ResetListIgnoreGoodsPack();
  EXPECT_EQ(fight->AutoPickUpItems(), pack);

  FillBag(400);
  loop.clock().Advance(std::chrono::milliseconds(500));
  EXPECT_EQ(fight->AutoPickUpItems(), nullptr) << "a full bag";
  leader->RoleData->clear_goodsdatalist();
  loop.clock().Advance(std::chrono::milliseconds(500));
  pick.set_isautopickup(false);
  EXPECT_EQ(fight->AutoPickUpItems(), nullptr);
}

// With the default settings (only IsAutoPickUp on) nothing is taken.
TEST_F(AutoFightSellTest, PickUpWithTheDefaultsTakesNothing) {
  auto& pick = *RBAutoAttackSetting::AutoConfig.mutable_pickitemconfig();
  pick.Clear();
  pick.set_isautopickup(true);
  pick.set_radiuspick(500);
  for (int goodsID : {190, kSellEquip, kSellMedicine}) {
    auto pack = std::make_shared<GGoodsPack>();
    pack->SetPosX(120);
    pack->SetPosY(100);
    pack->GoodsID = goodsID;
    pack->Stars = 10;
    registry->AddObject(pack);
  }
  EXPECT_EQ(fight->AutoPickUpItems(), nullptr);
}

}  // namespace
}  // namespace game

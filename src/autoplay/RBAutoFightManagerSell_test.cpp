#include <gtest/gtest.h>

#include <algorithm>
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
#include "data/SkillData.h"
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
    testing::SetHalfStarBands();
    PickItemConfig& pick = *RBAutoAttackSetting::AutoConfig.mutable_pickitemconfig();
    pick.set_isautosellitem(true);
    pick.set_starwillsell(4);
    RBAutoAttackSetting::IsTrainMode = true;
    // Settings and the hand attack, so that a fight the sale restarts keeps running.
    RBAutoAttackSetting::AutoConfig.mutable_autotrainconfig();
    RBAutoAttackSetting::AutoConfig.mutable_autopkconfig();
    SkillDataEx hand;
    hand.ID = RBGlobal::NewbieHandAttackSkill;
    Loader::Skills.Set(hand.ID, std::move(hand));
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

TEST_F(AutoFightSellTest, NinetyNineBagItemsSellNothingAndTheHundredthStartsASaleAtTheNextCheck) {
  FillBag(99);
  Equip(2, 0, 0);  // worn: not in the bag
  RunSale(1);
  EXPECT_FALSE(RBAutoFightManager::DoingAutoSell);
  EXPECT_EQ(Shown("Đang thực hiện bán đồ"), 0);
  FillBag(101);
  RunSale(1);
  EXPECT_FALSE(RBAutoFightManager::DoingAutoSell) << "checked less than 10 s ago";
  loop.clock().Advance(std::chrono::milliseconds(10000));
  fight->StartSequence(fight->DoSellItem());
  EXPECT_TRUE(RBAutoFightManager::DoingAutoSell);
  EXPECT_EQ(RBAutoFightManager::SELLSTATE, RBAutoFightManager::AUTOSELLSTATE::GOTONPC);
  EXPECT_TRUE(leader->IsMoving) << "walking to the shop";
}

// Sold: bag equipment below StarWillSell stars (in half stars below 8), not enhanced, sellable.
TEST_F(AutoFightSellTest, ASaleSellsLowUnenhancedBagEquipmentOneASecondSortsAndWalksBack) {
  RBAutoAttackSetting::AutoConfig.mutable_pickitemconfig()->set_isautosort(true);
  const int low = Equip(7).id();
  Equip(8);                                 // 4 stars
  Equip(2, 1);                              // enhanced
  Equip(2, 0, 3);                           // worn
  Equip(2, 0, -1, true);                    // cannot be sold
  const int lowest = Equip(0).id();
  FillBag(101);  // 100 in the bag
  fight->StartSequence(fight->DoSellItem());
  for (int i = 0; i < 40 && RBAutoFightManager::SELLSTATE != RBAutoFightManager::AUTOSELLSTATE::STARTSELL; ++i)
    Step(0.1f);
  ASSERT_EQ(RBAutoFightManager::SELLSTATE, RBAutoFightManager::AUTOSELLSTATE::STARTSELL);
  EXPECT_EQ(leader->Coordinate(), Point(300, 100));
  EXPECT_EQ(sold, (std::vector<std::string>{std::to_string(low)}));
  Step(0.5f);
  EXPECT_EQ(sold.size(), 1u) << "one a second";
  Step(0.6f);
  EXPECT_EQ(sold, (std::vector<std::string>{std::to_string(low), std::to_string(lowest)}));
  EXPECT_EQ(Shown("] Bán vật phẩm: "), 2);
  const std::vector<std::string> shown = Notifications();
  const auto told = std::find_if(shown.begin(), shown.end(),
                                 [](const std::string& s) { return s.find("] Bán vật phẩm: ") != std::string::npos; });
  ASSERT_NE(told, shown.end());
  // "[dd/mm/yyyy hh:mm:ss] Bán vật phẩm: <name> thành công!"
  EXPECT_EQ(told->find("] Bán vật phẩm: "), 20u) << *told;
  EXPECT_EQ(told->substr(0, 1) + told->substr(3, 1) + told->substr(6, 1) + told->substr(11, 1), "[// ") << *told;
  EXPECT_TRUE(told->ends_with(" thành công!")) << *told;
  EXPECT_EQ(Count(TCPGameServerCmds::CMD_SPR_RESETBAG), 0);
  Step(1.1f);
  EXPECT_EQ(Count(TCPGameServerCmds::CMD_SPR_RESETBAG), 1);
  EXPECT_FALSE(RBAutoAttackSetting::AutoConfig.pickitemconfig().isautosellitem())
      << "the bag still holds 100: no more walks to the shop";
  EXPECT_EQ(RBAutoFightManager::SELLSTATE, RBAutoFightManager::AUTOSELLSTATE::END);
  for (int i = 0; i < 40 && RBAutoFightManager::DoingAutoSell; ++i) Step(0.1f);
  EXPECT_FALSE(RBAutoFightManager::DoingAutoSell);
  EXPECT_EQ(leader->Coordinate(), Point(100, 100));
  EXPECT_TRUE(RBAutoFightManager::IsAutoFighting);
  EXPECT_TRUE(RBAutoAttackSetting::IsTrainMode);
  EXPECT_EQ(RBAutoFightManager::startPos, (engine::Vector2{100, 100})) << "the training area's centre";
}

// A stop while waiting between two sales sells nothing more, and leaves the leader where it is.
TEST_F(AutoFightSellTest, AStopDuringTheWaitSellsNoMore) {
  Equip(1);
  Equip(1);
  Equip(1);
  FillBag(100);
  fight->StartSequence(fight->DoSellItem());
  for (int i = 0; i < 40 && sold.empty(); ++i) Step(0.1f);
  ASSERT_EQ(sold.size(), 1u);
  Step(0.5f);
  RBAutoFightManager::StopAutoSell();
  Steps(30);
  EXPECT_EQ(sold.size(), 1u);
  EXPECT_EQ(leader->Coordinate(), Point(300, 100)) << "no walk back after a stop";
  EXPECT_EQ(RBAutoFightManager::SELLSTATE, RBAutoFightManager::AUTOSELLSTATE::END);
}

// A walk that cannot arrive (no NPC on the map, or stopped) ends the sale after three passes as
// one that made no room; the mode that ran restarts.
TEST_F(AutoFightSellTest, ASaleWhoseWalkNeverArrivesEndsAndTheModeThatRanRestarts) {
  map->NpcListByID = GMapData::PointsByID{};
  RBAutoAttackSetting::IsTrainMode = false;
  FillBag(100);
  fight->StartSequence(fight->DoSellItem());
  ASSERT_TRUE(RBAutoFightManager::DoingAutoSell);
  EXPECT_EQ(Shown("Không tìm thấy đường đi tương ứng!"), 0) << "an NPC missing from the map's list is no walk, untold";
  Steps(25);
  EXPECT_TRUE(RBAutoFightManager::DoingAutoSell) << "two passes";
  Steps(10);
  EXPECT_FALSE(RBAutoFightManager::DoingAutoSell);
  EXPECT_FALSE(RBAutoAttackSetting::AutoConfig.pickitemconfig().isautosellitem());
  EXPECT_TRUE(RBAutoFightManager::IsAutoFighting);
  EXPECT_FALSE(RBAutoAttackSetting::IsTrainMode) << "PK stays PK";

  // A shop the leader cannot walk to (another region) is never reached; while travel between maps
  // is under way the sale waits for it. The travel loop is left out: only its state is read here.
  RBAutoFightManager::StopAutoFight();
  RBAutoAttackSetting::AutoConfig.mutable_pickitemconfig()->set_isautosellitem(true);
  RBAutoAttackSetting::IsTrainMode = true;
  SetColumns(40, kMapCellsX - 1, 1, 4);
  map->NpcListByID = GMapData::PointsByID{{6781, Point(1000, 100)}};
  loop.clock().Advance(std::chrono::milliseconds(10000));
  AutoPathManager::Reset();
  AutoPathManager::Instance()->currentPaths = std::vector<std::int32_t>{1};
  fight->StartSequence(fight->DoSellItem());
  ASSERT_TRUE(RBAutoFightManager::DoingAutoSell);
  EXPECT_FALSE(leader->IsMoving);
  Steps(50);
  EXPECT_TRUE(RBAutoFightManager::DoingAutoSell) << "travel between maps is under way";
  AutoPathManager::Instance()->currentPaths.reset();
  Steps(35);
  EXPECT_FALSE(RBAutoFightManager::DoingAutoSell);
  EXPECT_TRUE(RBAutoAttackSetting::IsTrainMode);
}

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

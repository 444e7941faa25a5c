// The automatic fight's errands replayed through the router: the stand-in's errand script, a fire
// camp gathered and a full bag sold at the shop, each between two stretches of farming.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/RBAutoAttackSetting.h"
#include "autoplay/RBAutoFightManager.h"
#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "engine/TestSupport.h"
#include "net/handlers/ReplayTestSupport.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "text/EquipLinesTestSupport.h"
#include "ui/hud/HudTemplates.h"
#include "world/GMapData.h"
#include "world/combat/SkillUseTestSupport.h"

#ifndef CLIENT_DEVSERVER_SCRIPTS
#error "CLIENT_DEVSERVER_SCRIPTS (the stand-in's scripts) comes from tools/devserver/CMakeLists.txt"
#endif

namespace game {
namespace {

constexpr int kErrandsMedicine = 201;
constexpr int kErrandsShopNpc = 6781;

// The game screen with its skill bar and progress bar, the farm skill 101 and the hand attack, the
// medicine 201 and the equipment 5002-5004 of one, none and eight half stars.
struct ErrandsReplay : testing::Replay {
  nlohmann::json script = nlohmann::json::parse(
      engine::ReadWholeFile(std::filesystem::path(CLIENT_DEVSERVER_SCRIPTS) / "autoerrands.json"));

  ErrandsReplay() {
    WithCanvas();
    RegisterHudTemplates();
    w.zone->InitBottomBar();
    w.zone->InitProgressBar();
    for (int id : {RBGlobal::NewbieHandAttackSkill, 101}) testing::SkillUseWorld::Skill(id, 5, "enemy", 100);
    ItemData medicine;
    medicine.ItemID = kErrandsMedicine;
    medicine.Name = "Kim Sang Dược";
    medicine.MedicineProp = std::vector<Medicine>{{"lifepotion_v", 100}};
    Loader::Items.Set(medicine.ItemID, std::move(medicine));
    // Star bands whose thresholds are their half stars; an equipment's value picks its band.
    testing::SetHalfStarBands();
    for (auto [id, halfStars] : {std::pair{5002, 1}, std::pair{5003, 0}, std::pair{5004, 8}}) {
      testing::SetCatalogueItem(id, 1, 12, 5, halfStars);
    }
    RBGlobal::ResetTables();
  }
  ~ErrandsReplay() { Loader::Reset(); }

  void Stage(const char* name) { Run(script.at(name).dump()); }
  // The role enters with its errand settings, on the sample map, with the bag holding that many
  // items more of the medicine (a full bag is too long to write out).
  void Enter(int moreMedicine = 0) {
    nlohmann::json enter = script.at("enter");
    nlohmann::json& bag = enter.at(1).at("fields").at("GoodsDataList");
    for (int i = 0; i < moreMedicine; ++i) {
      bag.push_back({{"Id", 1000 + i}, {"GoodsID", kErrandsMedicine}, {"GCount", 1}, {"Using", -1}});
    }
    Run(enter.dump());
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const AutoSettingConfig& stored = RBAutoAttackSetting::AutoConfig;
    EXPECT_TRUE(stored.autotrainconfig().isautofirecamp());
    EXPECT_TRUE(stored.pickitemconfig().isautosellitem());
    EXPECT_TRUE(stored.pickitemconfig().isautosort());
    EXPECT_EQ(stored.pickitemconfig().starwillsell(), 4);
    w.LoadMap();
    Stage("monster");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    ASSERT_TRUE(w.scene().FindSprite(std::int64_t{9}));
  }
  std::size_t Count(TCPGameServerCmds cmd) const { return w.SentOf(cmd).size(); }
};

TEST(AutoErrandsReplayTest, AFireCampsWoodIsGatheredThenTheFarmGoesOn) {
  ErrandsReplay r;
  r.Enter();
  RBAutoFightManager::StartAutoFarm();
  r.Stage("farm");
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  // The camp and its wood come in a batch; the next check walks to the wood and gathers it.
  r.Stage("camp");
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  EXPECT_TRUE(RBAutoFightManager::DoingAutoFireCamp);
  EXPECT_TRUE(r.w.zone->IsProgressBarVisible()) << "the server's gathering bar";
  EXPECT_GT(r.w.scene().Leader->PosX(), 120) << "walked up to the wood";
  const std::size_t casts = r.Count(TCPGameServerCmds::CMD_RB_C2G_USESKILL);
  // Gathered, the wood leaves the scene; the farm restarts a second later.
  r.Stage("gathered");
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  EXPECT_GT(r.Count(TCPGameServerCmds::CMD_RB_C2G_USESKILL), casts);
  EXPECT_TRUE(RBAutoFightManager::IsAutoFighting);
  EXPECT_TRUE(RBAutoAttackSetting::IsTrainMode);
  EXPECT_EQ(r.Count(TCPGameServerCmds::CMD_RB_C2G_GROWPOINT_CLICK), 1u) << "one wood, gathered once";
}

TEST(AutoErrandsReplayTest, AFullBagWalksToTheShopSellsTheLowItemsASecondApartSortsAndWalksBack) {
  ErrandsReplay r;
  r.Enter(95);  // 100 in the bag, the worn one aside
  ASSERT_EQ(GData::RoleData()->goodsdatalist_size(), 101);
  r.w.scene().CurrentMapData->NpcListByID = GMapData::PointsByID{{kErrandsShopNpc, Point(300, 200)}};
  RBAutoFightManager::StartAutoFarm();
  r.Stage("shop");
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  EXPECT_TRUE(RBAutoFightManager::DoingAutoSell);
  std::shared_ptr<GSprite> leader = r.w.scene().Leader;
  ASSERT_TRUE(leader);
  EXPECT_NEAR(leader->PosX(), 300, 40) << "at the shop";
  // One a second: nothing more for 19 frames of 50 ms, the next at the 20th.
  EXPECT_EQ(r.Count(TCPGameServerCmds::CMD_SPR_NPC_SALEOUT), 1u);
  r.Run(R"([{"frames": 18}])");
  EXPECT_EQ(r.Count(TCPGameServerCmds::CMD_SPR_NPC_SALEOUT), 1u);
  r.Stage("sell");
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  EXPECT_EQ(r.Count(TCPGameServerCmds::CMD_SPR_NPC_SALEOUT), 2u) << "the four-star, enhanced and worn ones stay";
  r.Stage("back");
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  EXPECT_FALSE(RBAutoFightManager::DoingAutoSell);
  EXPECT_NEAR(leader->PosX(), 100, 20) << "back where the sale began";
  EXPECT_NEAR(leader->PosY(), 200, 20);
  EXPECT_TRUE(RBAutoFightManager::IsAutoFighting);
  EXPECT_TRUE(RBAutoAttackSetting::IsTrainMode);
  EXPECT_EQ(r.Count(TCPGameServerCmds::CMD_SPR_NPC_SALEOUT), 2u);
  EXPECT_EQ(r.Count(TCPGameServerCmds::CMD_SPR_RESETBAG), 1u);
}

}  // namespace
}  // namespace game

// The automatic fight replayed through the router: the stand-in's farm script, its stages checked
// as the fight goes, on monsters and on players. Its stages are replay items, which the stand-in
// server does not read.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "autoplay/RBAutoAttackSetting.h"
#include "autoplay/RBAutoFightManager.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/TestSupport.h"
#include "net/DataHelper.h"
#include "net/handlers/ReplayTestSupport.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/hud/HudTemplates.h"
#include "ui/hud/UIBottomBar.h"
#include "ui/hud/UISkillBar.h"
#include "world/combat/SkillUseTestSupport.h"

#ifndef CLIENT_DEVSERVER_SCRIPTS
#error "CLIENT_DEVSERVER_SCRIPTS (the stand-in's scripts) comes from tools/devserver/CMakeLists.txt"
#endif

namespace game {
namespace {

// The game screen with its skill bar, the farm skill 101 and the hand attack in the skill table.
struct AutoFarmReplay : testing::Replay {
  nlohmann::json script =
      nlohmann::json::parse(engine::ReadWholeFile(std::filesystem::path(CLIENT_DEVSERVER_SCRIPTS) / "autofarm.json"));

  AutoFarmReplay() {
    WithCanvas();
    RegisterHudTemplates();
    w.zone->InitBottomBar();
    for (int id : {RBGlobal::NewbieHandAttackSkill, 101}) testing::SkillUseWorld::Skill(id, 5, "enemy", 100);
    // The settings' life medicine.
    ItemData medicine;
    medicine.ItemID = 201;
    medicine.Name = "Kim Sang Dược";
    medicine.MedicineProp = std::vector<Medicine>{{"lifepotion_v", 100}};
    Loader::Items.Set(medicine.ItemID, std::move(medicine));
    RBGlobal::ResetTables();
  }
  void Stage(const char* name) { Run(script.at(name).dump()); }
  // The role enters with its settings, on the sample map.
  void Enter() {
    Stage("enter");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // The role's settings text holds one farm and one PK skill.
    const AutoSettingConfig& stored = RBAutoAttackSetting::AutoConfig;
    const auto& farm = stored.autotrainconfig().skillselect();
    const auto& pk = stored.autopkconfig().skillpkselect();
    EXPECT_EQ(std::vector<int>(farm.begin(), farm.end()), std::vector<int>{101});
    EXPECT_EQ(std::vector<int>(pk.begin(), pk.end()), std::vector<int>{101});
    ASSERT_EQ(RBAutoAttackSetting::SkillAutoTrain.size(), 1u);
    ASSERT_NE(RBAutoAttackSetting::SkillAutoTrain[0], nullptr) << "a learned skill of the table";
    w.LoadMap();
  }
  // The leader dies: the fight stops with both buttons off and casts nothing more.
  void Stop() {
    Stage("stop");
    EXPECT_FALSE(RBAutoFightManager::IsAutoFighting);
    EXPECT_FALSE(Bar().AutoFarmEnable());
    EXPECT_FALSE(Bar().AutoPKEnable());
    const std::size_t casts = Targets().size();
    Run(R"([{"frames": 20}])");
    EXPECT_EQ(Targets().size(), casts) << "no cast after the stop";
  }
  UISkillBar& Bar() const { return *w.zone->UIBottomBar.Get()->_UISkillBar; }
  std::vector<std::int64_t> Targets() const {
    std::vector<std::int64_t> ids;
    for (const testing::Sent& s : w.SentOf(TCPGameServerCmds::CMD_RB_C2G_USESKILL)) {
      C2G_UseSkill cast;
      cast.ParseFromString(s.payload);
      ids.push_back(cast.targetid());
    }
    return ids;
  }
};

TEST(AutoFarmReplayTest, TheFarmHitsTheNearerThenTheOtherWhenItsLifeStandsAndStopsOnDeath) {
  AutoFarmReplay r;
  r.Enter();
  r.Stage("monsters");
  ASSERT_TRUE(r.w.scene().FindSprite(std::int64_t{8}) && r.w.scene().FindSprite(std::int64_t{9}));

  RBAutoFightManager::StartAutoFarm();
  EXPECT_TRUE(r.Bar().AutoFarmEnable());
  r.Stage("farm");
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  const std::vector<std::int64_t> targets = r.Targets();
  ASSERT_FALSE(targets.empty());
  EXPECT_EQ(targets.front(), 9) << "the nearer first";
  EXPECT_EQ(targets.back(), 9) << "back to it once the other is gone";
  EXPECT_EQ(Global::Data->SystemMonsters.at(9)->hp(), 70);
  // Hurt below half its life, the leader drinks the settings' medicine from the bag.
  r.Stage("medicine");
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  r.Stop();
}

TEST(AutoFarmReplayTest, PKHitsTheNearerPlayerThenTheOtherAndStopsOnDeath) {
  AutoFarmReplay r;
  r.Enter();
  Global::CurrentMapData->Setting.AllowPK = true;  // the sample map is peaceful
  r.Stage("players");
  ASSERT_TRUE(r.w.scene().FindSprite(std::int64_t{20}) && r.w.scene().FindSprite(std::int64_t{21}));

  RBAutoFightManager::StartAutoPK();
  EXPECT_TRUE(r.Bar().AutoPKEnable());
  EXPECT_FALSE(r.Bar().AutoFarmEnable());
  r.Stage("pk");
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  const std::vector<std::int64_t> targets = r.Targets();
  ASSERT_FALSE(targets.empty());
  EXPECT_EQ(targets.front(), 20);
  EXPECT_EQ(targets.back(), 20);
  EXPECT_EQ(Global::Data->OtherRoles.at(20)->currenthp(), 70);
  r.Stop();
}

}  // namespace
}  // namespace game

/*
 * Drives AutoQuest step by step in a simulated game world and checks the fight flag, the tapped
 * grow points and the number of Done calls. The fixture supplies templates, a running quest record
 * and grow points; tests change the record in place to play the server's progress. The step counts
 * assume about a tenth of a second each, so they depend on the waits in the sequences.
 */
#include "autoplay/AutoQuest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/RBAutoAttackSetting.h"
#include "autoplay/RBAutoFightManager.h"
#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "net/proto/AutoPlayRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "shell/RBObjectsManager.h"
#include "ui/hud/HudTemplates.h"
#include "ui/screen/PlayZone.h"
#include "world/GScene.h"
#include "world/InputTestSupport.h"
#include "world/objects/Monster.h"

namespace game {
namespace {

// Quest 70 kills 2 monsters; quest 71 gathers 2 at grow points of template 30. The leader's
// running quest has database id 4.
struct AutoQuestTest : ::testing::Test, testing::InputWorld {
  AutoQuestTest() {
    for (auto [id, type] : {std::pair{70, 1}, std::pair{71, 7}}) {
      TaskDataXML quest;
      quest.ID = id;
      quest.TargetType = type;
      quest.TargetNum = 2;
      quest.TargetNPC = 30;
      // Both templates carry the same TargetNum and TargetNPC; TargetType alone decides which loop
      // runs.
      Loader::Tasks.Set(id, quest);
    }
    // The screen started without a role record, so without its managers and its bar.
    PlayZone& zone = *PlayZone::GlobalPlayZone();
    zone.gameObject().AddComponent<RBAutoFightManager>();
    // Enough settings and skills for the fight to run.
    RBAutoAttackSetting::AutoConfig.mutable_autotrainconfig();
    RBAutoAttackSetting::AutoConfig.mutable_autopkconfig();
    SkillDataEx hand;
    hand.ID = RBGlobal::NewbieHandAttackSkill;
    Loader::Skills.Set(hand.ID, hand);
    RegisterHudTemplates();
    zone.InitProgressBar();
  }
  // Drops the templates set above, so they do not reach the next test.
  ~AutoQuestTest() override { Loader::Reset(); }

  // The database id is 4 each time, so a test clears the list before adding another record. The
  // returned reference belongs to that list and is not to be used after clearing.
  TaskData& Running(int questID, int count) {
    TaskData* task = leader->RoleData->add_taskdatalist();
    task->set_dbid(4);
    task->set_doingtaskid(questID);
    task->set_doingtaskval1(count);
    return *task;
  }
  AutoQuest& Begin() {
    AutoQuest& quest = *AutoQuest::Instance();
    quest.TaskDbID = 4;
    // Counts calls instead of setting a flag, so a second run of Done would show.
    quest.Done = [this] { ++done; };
    quest.StartAutoQuest();
    return quest;
  }
  std::shared_ptr<GSprite> GrowPoint(int serverID, Point at) {
    auto sprite = std::make_shared<GSprite>();
    sprite->SetBaseID(static_cast<int>(GScene::kGrowPointBaseID + serverID));
    // Offset by the base id, while the recorded clicks hold the plain server id: 1, not base + 1.
    sprite->RoleID = GScene::kGrowPointBaseID + serverID;
    sprite->SetSpriteType(GSpriteTypes::GrowPoint);
    sprite->MonsterData = std::make_shared<MonsterData>();
    engine::SceneObject* object = loop.scene().CreateObject("QuestGrowPoint");
    // Equal to the templates' TargetNPC, by which the gathering loop looks for its points.
    object->AddComponent<Monster>()->StaticID = 30;
    sprite->SetRole2D(object);
    sprite->Start();
    sprite->SetCoordinate(at);
    return sprite;
  }
  int done = 0;
};

TEST_F(AutoQuestTest, AKillQuestMetStopsTheFightAndRunsDoneASecondLater) {
  // With 2 the objective is met before the start; with 0 it is met during the fight.
  for (int count : {2, 0}) {
    SCOPED_TRACE(count);
    done = 0;
    TaskData& task = Running(70, count);
    AutoQuest& quest = Begin();
    // The sequence runs up to its first wait inside StartAutoQuest, so for count 2 the fight has
    // started and stopped by now.
    EXPECT_EQ(RBAutoFightManager::IsAutoFighting, count < 2) << "met at the start: stopped at once";
    if (count < 2) {
      Steps(5);
      EXPECT_TRUE(RBAutoFightManager::IsAutoFighting);
      // Written to the live record; the loop reads it on the next frame, hence the single step.
      task.set_doingtaskval1(2);
      Step();
      EXPECT_FALSE(RBAutoFightManager::IsAutoFighting);
    }
    EXPECT_TRUE(quest.IsAutoQuesting());
    // Nine steps stay inside the one-second pause; the two after them pass its end.
    Steps(9);
    EXPECT_EQ(done, 0) << "within the second";
    Steps(2);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(quest.IsAutoQuesting());
    Steps(20);
    EXPECT_EQ(done, 1) << "once";
    // The next pass adds its own record under the same id.
    leader->RoleData->clear_taskdatalist();
  }
}

TEST_F(AutoQuestTest, AStopOrAQuestGoneEndsTheRunWithoutDone) {
  const struct {
    const char* what;
    int count;
    // What ends the run, applied after five steps: halfway through the pause for count 2, in
    // mid-fight for count 0.
    std::function<void(AutoQuestTest&)> end;
  } cases[] = {
      {"stopped in the pause", 2, [](AutoQuestTest&) { AutoQuest::Instance()->StopAutoQuest(); }},
      {"gone in the pause", 2, [](AutoQuestTest& t) { t.leader->RoleData->clear_taskdatalist(); }},
      {"gone while fighting", 0, [](AutoQuestTest& t) { t.leader->RoleData->clear_taskdatalist(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    done = 0;
    Running(70, c.count);
    Begin();
    Steps(5);
    c.end(*this);
    // Far longer than the rest of the pause, so a Done that was still pending would have run.
    Steps(30);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(AutoQuest::Instance()->IsAutoQuesting());
    EXPECT_FALSE(RBAutoFightManager::IsAutoFighting);
    leader->RoleData->clear_taskdatalist();
  }
}

// TargetType 0 starts no sequence, but the quest stays set and can be started again.
TEST_F(AutoQuestTest, OnlyKillAndGatherQuestsRun) {
  TaskDataXML talk;
  talk.ID = 72;
  talk.TargetType = 0;
  Loader::Tasks.Set(72, talk);
  Running(72, 0);
  AutoQuest& quest = Begin();
  EXPECT_FALSE(RBAutoFightManager::IsAutoFighting);
  Steps(30);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(quest.IsAutoQuesting()) << "the quest and Done stay set";

  leader->RoleData->clear_taskdatalist();
  Running(70, 0);
  // Called directly and not through Begin, so the count of 1 below proves that the first Done was
  // kept. The new record has id 4 too, so TaskDbID still matches.
  quest.StartAutoQuest();
  EXPECT_TRUE(RBAutoFightManager::IsAutoFighting);
  leader->RoleData->mutable_taskdatalist(0)->set_doingtaskval1(2);
  Steps(15);
  EXPECT_EQ(done, 1);
}

TEST_F(AutoQuestTest, GatheringWaitsForTheBarThenTapsTheNearestPoint) {
  PlayZone& zone = *PlayZone::GlobalPlayZone();
  // The visible bar marks a gathering under way, which holds the loop in its frame-by-frame wait.
  zone.ShowProgressBar(100, "Đang thu thập");
  ASSERT_TRUE(zone.IsProgressBarVisible());
  GrowPoint(1, Point(110, 100));
  TaskData& task = Running(71, 0);
  Begin();
  Steps(30);
  EXPECT_TRUE(growPointClicks.empty()) << "no tap while gathering";
  zone.HideProgressBar();
  // Enough for the half-second wait and one tap, too short for a second.
  Steps(8);
  EXPECT_EQ(growPointClicks, (std::vector<std::int64_t>{1}));
  Steps(17);
  EXPECT_EQ(growPointClicks.size(), 2u) << "again 1.5 s later";
  task.set_doingtaskval1(2);
  // Covers what is left of the wait after the tap, then the pause before Done.
  Steps(25);
  EXPECT_EQ(done, 1);
  Steps(30);
  EXPECT_EQ(growPointClicks.size(), 2u);
}

// Each case needs a fresh world, so the fixture is built by hand inside the loop; its setup is in
// the constructor and needs no SetUp call.
TEST(AutoQuestGatherOrderTest, TheNearestByRealDistanceAndTheFirstOnATie) {
  // The leader stands at (100, 100).
  const struct {
    const char* what;
    std::vector<Point> points;  // registered in this order, server ids 1, 2, ...
    std::vector<std::int64_t> tapped;
  } cases[] = {
      {"less than one unit nearer, registered later", {{110, 100}, {107, 107}}, {2}},  // 10 and 9.9
      {"a tie", {{130, 100}, {100, 110}, {110, 100}}, {2}},
      {"none", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    struct World : AutoQuestTest {
      // The fixture is abstract until TestBody is defined.
      void TestBody() override {}
    } w;
    for (std::size_t i = 0; i < c.points.size(); ++i) w.GrowPoint(static_cast<int>(i) + 1, c.points[i]);
    w.Running(71, 0);
    w.Begin();
    w.Steps(8);
    // In the tie case the distances are 30, 10 and 10, so id 2 wins over id 3.
    EXPECT_EQ(w.growPointClicks, c.tapped);
    const std::vector<std::string> shown = w.Notifications();
    // Without points the notice appears once, since the next try would come 1.5 s after the first.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Không tìm thấy mục tiêu nào xung quanh!"),
              c.points.empty() ? 1 : 0);
  }
}

}  // namespace
}  // namespace game

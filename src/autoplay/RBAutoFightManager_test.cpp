/*
 * Checks the auto-fight and companion managers, partly by single calls on hand-made sprites and
 * tables, partly by whole fights on a simulated clock. The managers share process-wide state, so
 * the plain tests wrap themselves in ResetGameState() to leave nothing behind for the next one.
 * Tests on the fixture can start a fight, advance it with Tick() and read the outcome from the
 * recorded casts, sent commands and notifications. A start already makes the first pass of the
 * fight loop, so n ticks after it can bring n + 1 casts.
 */
#include "autoplay/RBAutoFightManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/RBAutoAttackSetting.h"
#include "autoplay/RBAutoPetManager.h"
#include "engine/Scene.h"
#include "engine/TestLoop.h"
#include "net/ProtocolRecords.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"
#include "world/combat/SkillUseTestSupport.h"
#include "world/objects/GSprite.h"

namespace game {
namespace {

TEST(RBAutoFightManagerTest, APickedTargetIsTheFightsWithTheTimeOfTheChange) {
  ResetGameState();
  auto first = std::make_shared<GSprite>();
  auto second = std::make_shared<GSprite>();
  // The stamp has to lie between two readings of Now(), so the test needs no fixed clock.
  const std::int64_t before = RBAutoFightManager::Now();
  RBAutoFightManager::ChangeAutoFightTarget(first);
  RBAutoFightManager::ChangeAutoFightTarget(second);
  const std::int64_t after = RBAutoFightManager::Now();
  EXPECT_EQ(RBAutoFightManager::AutoFightLastTarget.lock(), second);
  EXPECT_GE(RBAutoFightManager::AutoFightLastSuccessAttackTick, before);
  EXPECT_LE(RBAutoFightManager::AutoFightLastSuccessAttackTick, after);
  // The fight keeps no object alive once the scene lets it go.
  second.reset();
  EXPECT_TRUE(RBAutoFightManager::AutoFightLastTarget.expired());
  ResetGameState();
}

// The life a target records comes from the first table that holds its id: roles, then monsters,
// companions, carriages.
TEST(RBAutoFightManagerTest, APickedTargetRecordsItsLifeFromTheFirstTableThatHoldsIt) {
  ResetGameState();
  Global::Data = std::make_unique<GData>();
  GData& data = *Global::Data;
  auto role = std::make_shared<RoleData>();
  role->set_currenthp(11);
  // Id 1 is in the role, monster and companion tables and id 2 in the last two, so a wrong search
  // order shows up as 22 or 33 where 11 is due, or as 33 where 22 is due.
  data.OtherRoles[1] = role;
  auto monster = std::make_shared<MonsterData>();
  monster->set_hp(22);
  data.SystemMonsters[1] = data.SystemMonsters[2] = monster;
  auto pet = std::make_shared<PetDataMini>();
  pet->set_hp(33);
  data.SystemPets[1] = data.SystemPets[2] = data.SystemPets[3] = pet;
  auto carriage = std::make_shared<TraderCarriageData>();
  carriage->set_hp(44);
  data.TraderCarriages[4] = carriage;
  data.SystemMonsters[5] = nullptr;  // an emptied entry holds nothing
  struct Case {
    std::int64_t id;  // -1: no target
    std::int64_t hp;
  } cases[] = {{1, 11}, {2, 22}, {3, 33}, {4, 44}, {5, 0}, {6, 0}, {-1, 0}};
  for (const Case& c : cases) {
    std::shared_ptr<GSprite> target;
    if (c.id >= 0) {
      target = std::make_shared<GSprite>();
      target->RoleID = c.id;
    }
    // No case expects -7, so a call that leaves the field untouched fails even where 0 is due, as
    // for the null entry 5 or the unknown id 6.
    RBAutoFightManager::AutoFightLastTargetHP = -7;
    RBAutoFightManager::ChangeAutoFightTarget(target);
    EXPECT_EQ(RBAutoFightManager::AutoFightLastTargetHP, c.hp) << "id " << c.id;
  }
  Global::Data.reset();
  RBAutoFightManager::ChangeAutoFightTarget(std::make_shared<GSprite>());
  EXPECT_EQ(RBAutoFightManager::AutoFightLastTargetHP, 0) << "no game data";
  ResetGameState();
}

TEST(RBAutoPetManagerTest, TheCompanionsTargetIsKeptWeaklyAndForgottenOnClear) {
  ResetGameState();
  engine::TestLoop loop;
  RBAutoPetManager& pets = *loop.scene().CreateObject("pets")->AddComponent<RBAutoPetManager>();
  ASSERT_EQ(RBAutoPetManager::Instance(), &pets);
  EXPECT_EQ(pets.LastUseSkillID, -1);
  auto target = std::make_shared<GSprite>();
  pets.Target(target);
  // Passing the target already held takes the early return in Target(), which must leave it in
  // place.
  pets.Target(target);
  EXPECT_EQ(pets.Target(), target);
  pets.LastUseSkillID = 4;
  pets.IsWaitingToUseSkill = true;
  pets.Clear();
  EXPECT_EQ(pets.Target(), nullptr);
  EXPECT_EQ(pets.LastUseSkillID, -1);
  EXPECT_FALSE(pets.IsWaitingToUseSkill);
  pets.Target(target);
  target.reset();
  EXPECT_EQ(pets.Target(), nullptr) << "the companion keeps no object alive";
  ResetGameState();
}

// The leader (skills 100, 101, 102 learnt, the hand attack known) farming on the open map; each
// tick is a frame of 0.25 s, and the server answers every cast at once.
struct AutoFightLoopTest : ::testing::Test, testing::SkillUseWorld {
  AutoFightLoopTest() {
    Skill(RBGlobal::NewbieHandAttackSkill, 5, "enemy", 100);
    Learn(RBGlobal::NewbieHandAttackSkill, 1);
    // Entry 0 is the record of skill 100, present before the hand attack is learnt here. A later
    // test changes the level in this entry to make slot 100 unusable.
    leader->RoleData->mutable_skilldatalist(0)->set_dbid(100);
    for (int id : {101, 102}) {
      Skill(id, 5, "enemy", 100);
      Learn(id, 1).set_dbid(id);
    }
    FarmSlots({100});
  }
  // Returns the farm settings so that a test can set one more option in the same statement, as in
  // FarmSlots({100}).set_isskipboss(skip).
  static AutoTrainConfig& FarmSlots(const std::vector<int>& slots, bool combo = false) {
    AutoTrainConfig& train = *RBAutoAttackSetting::AutoConfig.mutable_autotrainconfig();
    // Exactly these slots: a shorter list would keep the old ones beyond it.
    RBAutoAttackSetting::SkillAutoTrain.clear();
    RBAutoAttackSetting::SetSkillTrain(slots);
    train.set_useskillbycombo(combo);
    // The result is dropped: the call is made only so that the PK part of the configuration exists
    // beside the farm part.
    RBAutoAttackSetting::AutoConfig.mutable_autopkconfig();
    return train;
  }
  // Clearing the waiting flag plays the server's answer. It happens before each frame, so a cast
  // made in one frame does not block the next, and once more at the end, so nothing is left
  // waiting when the test goes on.
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      SkillManager::IsWaitingToUseSkill = false;
      Step(0.25f);
    }
    SkillManager::IsWaitingToUseSkill = false;
  }
  std::vector<int> CastSkills() const {
    std::vector<int> ids;
    for (const C2G_UseSkill& c : casts) ids.push_back(c.skillid());
    return ids;
  }
};

TEST_F(AutoFightLoopTest, ARiddenHorseIsToggledOnceUntilRidingChangesOrTwoSecondsPass) {
  Loader::Skills.Find(kSkill)->HorseLimit = true;
  leader->RoleData->set_isriding(true);
  Enemy(50, Point(150, 100));
  const int toggle = static_cast<int>(TCPGameServerCmds::CMD_RB_TOGGLE_HORSE_STATE);
  auto toggles = [&] { return std::count(sent.begin(), sent.end(), toggle); };
  // The first request goes out at 0 s, and the passes up to 1.75 s must add none. The two ticks
  // after that reach 2.25 s and so cross the limit.
  RBAutoFightManager::StartAutoFarm();
  Tick(7);  // 1.75 s: the answer is slow
  EXPECT_EQ(toggles(), 1);
  EXPECT_TRUE(casts.empty());
  Tick(2);
  EXPECT_EQ(toggles(), 2) << "asked again after 2 s";
  // Dismounted: the skill goes out; mounted again at once, it asks at once.
  leader->RoleData->set_isriding(false);
  Tick(1);
  EXPECT_EQ(CastSkills(), std::vector<int>{kSkill});
  // The second request is less than 1 s old here, so a third one can only come from the change of
  // riding state, not from the 2 s limit.
  leader->RoleData->set_isriding(true);
  Tick(1);
  EXPECT_EQ(toggles(), 3);
  RBAutoFightManager::StopAutoFight();
}

TEST_F(AutoFightLoopTest, FarmSkipsBossKindsOnlyWhenAsked) {
  RBAutoAttackSetting::IsTrainMode = true;
  auto monster = Enemy(50, Point(150, 100));
  for (bool skip : {false, true}) {
    FarmSlots({100}).set_isskipboss(skip);
    for (int type = 0; type <= 9; ++type) {
      Global::Data->SystemMonsters[50]->set_monstertype(type);
      // With skipping on, types 1, 2, 3, 4 and 7 are refused while 0, 5, 6, 8 and 9 are still
      // taken; with it off, all ten are taken.
      const bool taken = !skip || type == 0 || type == 5 || type == 6 || type == 8 || type == 9;
      EXPECT_EQ(RBAutoFightManager::FindBestTarget({}, false, -1), taken ? monster : nullptr)
          << "type " << type << " skip " << skip;
    }
  }
  // The last target and the ignored ones are passed over when asked.
  Global::Data->SystemMonsters[50]->set_monstertype(0);
  auto other = Enemy(51, Point(190, 100));
  // The flag excludes the last target and the list excludes the sprites in it, independently of
  // each other. With the flag off the last target may be picked again, which is why ignoring only
  // the other monster brings this one back.
  RBAutoFightManager::AutoFightLastTarget = monster;
  EXPECT_EQ(RBAutoFightManager::FindBestTarget({}, true, -1), other);
  EXPECT_EQ(RBAutoFightManager::FindBestTarget({other}, false, -1), monster);
  EXPECT_EQ(RBAutoFightManager::FindBestTarget({monster, other}, false, -1), nullptr);
}

TEST_F(AutoFightLoopTest, ARevengeTargetIsTakenWithin600AndEndsWithItsDeathOrAfter20Seconds) {
  leader->RoleData->set_pkmode(static_cast<int>(Enum::PKMode::All));
  RBAutoAttackSetting::IsTrainMode = true;
  RBAutoAttackSetting::AutoConfig.mutable_autopkconfig()->set_isautopkagain(true);
  auto nearer = Player(3, Point(400, 100));
  // The two positions pin the edge of the revenge reach to one unit: at 699 the attacker is
  // preferred although another player is nearer, at 700 the search falls back to that nearer
  // player.
  for (int x : {699, 700}) {
    auto attacker = Player(2, Point(x, 100));
    RBAutoFightManager::IsAutoFighting = true;
    RBAutoFightManager::ForceTaget(2);
    ASSERT_TRUE(RBAutoFightManager::IsTriger);
    EXPECT_EQ(RBAutoFightManager::FindBestTarget({}, false, -1), x == 699 ? attacker : nearer) << x;
    EXPECT_TRUE(RBAutoFightManager::IsTriger) << "too far ends nothing";
    // The next round creates its attacker under the same id, so this one has to leave the registry
    // first.
    registry->RemoveObject(*attacker);
  }
  auto attacker = Player(2, Point(500, 100));
  RBAutoFightManager::ForceTaget(2);
  attacker->IsDeath = true;
  // The search itself ends the revenge: on finding the attacker dead it clears the trigger and its
  // id, then goes on to pick the nearer player in the same call.
  EXPECT_EQ(RBAutoFightManager::FindBestTarget({}, false, -1), nearer);
  EXPECT_FALSE(RBAutoFightManager::IsTriger) << "a dead attacker ends the revenge";
  EXPECT_EQ(RBAutoFightManager::TrigerAttackID, -1);
  RBAutoFightManager::ForceTaget(2);
  EXPECT_FALSE(RBAutoFightManager::IsTriger) << "nor is a dead one taken";
  // Alive again, so that only the switched-off setting can refuse the next trigger.
  attacker->IsDeath = false;
  RBAutoAttackSetting::AutoConfig.mutable_autopkconfig()->set_isautopkagain(false);
  RBAutoFightManager::ForceTaget(2);
  EXPECT_FALSE(RBAutoFightManager::IsTriger) << "only when the settings ask";

  // The running fight drops it after 20 seconds.
  RBAutoAttackSetting::AutoConfig.mutable_autopkconfig()->set_isautopkagain(true);
  RBAutoFightManager::StartAutoFarm();
  RBAutoFightManager::ForceTaget(2);
  // 79 ticks are 19.75 s and two more make 20.25 s, so the checks stand on either side of the
  // limit. No tick lies between the trigger and this line, so the count starts from zero.
  Tick(79);
  EXPECT_TRUE(RBAutoFightManager::IsTriger);
  Tick(2);
  EXPECT_FALSE(RBAutoFightManager::IsTriger);
  EXPECT_EQ(RBAutoFightManager::TrigerAttackID, -1);
}

TEST_F(AutoFightLoopTest, SkillChoiceBySlotsComboAndTheWeaponFallback) {
  Enemy(50, Point(150, 100));
  struct Case {
    const char* what;
    std::vector<int> slots;
    bool combo;
    std::vector<int> casts;
  } cases[] = {
      {"slot order", {101, 100}, false, {101, 101, 101, 101}},
      {"combo alternates", {101, 100, 102}, true, {101, 100, 102, 101}},
      {"unknown, unlearnt, level 0 skipped", {999, 103, 104, -1, 102}, false, {102, 102, 102, 102}},
  };
  // 103 is known but not learnt and 104 is learnt at level 0, so both are passed over for
  // different reasons than 999, which has no record.
  Skill(103, 5, "enemy", 100);
  Skill(104, 5, "enemy", 100);
  Learn(104, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    casts.clear();
    FarmSlots(c.slots, c.combo);
    RBAutoFightManager::StartAutoFarm();
    Tick(3);
    // Without combo the first usable slot wins on each pass, so 100 does not appear in the first
    // row. With combo the slots go round, and the fourth cast is back at 101.
    EXPECT_EQ(CastSkills(), c.casts);
    RBAutoFightManager::StopAutoFight();
  }
  // No slot and no fallback: the loop idles.
  casts.clear();
  FarmSlots({});
  RBAutoFightManager::StartAutoFarm();
  Tick(3);
  EXPECT_TRUE(casts.empty());
  EXPECT_TRUE(RBAutoFightManager::IsAutoFighting);
  RBAutoFightManager::StopAutoFight();

  // The fallback: the hand attack when no slot is usable, kept until one is; taken again only
  // 5 s after the last time.
  casts.clear();
  // A reference into the leader's list, so the level can be switched while the fight runs: 2 takes
  // skill 100 out and 1 brings it back.
  SkillData& learnt = *leader->RoleData->mutable_skilldatalist(0);
  FarmSlots({100}).set_usenewbieskill(true);
  learnt.set_skilllevel(2);  // a level without data: unusable
  RBAutoFightManager::StartAutoFarm();
  Tick(1);
  learnt.set_skilllevel(1);
  Tick(1);
  learnt.set_skilllevel(2);
  Tick(17);  // 4.75 s after the first fallback
  // The hand attack goes out at 0 s and 0.25 s, skill 100 at 0.5 s when it is usable again, and
  // then nothing up to 4.75 s.
  EXPECT_EQ(CastSkills(), (std::vector<int>{1, 1, 100}));
  // This tick is at 5 s. The wait runs from when the fallback was taken at 0 s, not from its
  // second cast at 0.25 s, which would put this cast at 5.25 s.
  Tick(1);
  EXPECT_EQ(CastSkills(), (std::vector<int>{1, 1, 100, 1}));
}

TEST_F(AutoFightLoopTest, AStuckTargetIsAbandonedAfterItsCounts) {
  auto first = Enemy(50, Point(150, 100));
  auto second = Enemy(51, Point(180, 100));
  struct Case {
    int bug;           // the stand-still count the tick reaches
    std::int64_t age;  // since the last hit, ms
    bool notice;
    bool changes;
  } cases[] = {
      {101, 5000, true, true},  {100, 5000, false, true},  // the second by the miss rule
      {1000, 0, true, true},    {999, 0, false, false},    {1000, 4999, true, true},
  };
  // The rows show two rules with a notice: a count above 100 once the last hit is 5000 ms old, and
  // a count of 1000 whatever the age. A count of 999 with a fresh hit changes nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.bug << " after " << c.age);
    RBAutoFightManager::StartAutoFarm();
    ASSERT_EQ(RBAutoFightManager::AutoFightLastTarget.lock(), first);
    const std::size_t before = Notifications().size();
    // Set one below the row's count, because the tick adds one before the rules are checked.
    RBAutoFightManager::BugPostion = c.bug - 1;
    RBAutoFightManager::AutoFightLastSuccessAttackTick = RBAutoFightManager::Now() - c.age;
    Tick(1);
    const std::vector<std::string> all = Notifications();
    // The list keeps growing over the rows, so its last entry may be an earlier row's notice; only
    // a longer list proves a new one.
    EXPECT_EQ(all.size() > before && all.back() == "Phát hiện ra bug mục tiêu tự đổi mục tiêu khác", c.notice);
    EXPECT_EQ(RBAutoFightManager::AutoFightLastTarget.lock(), c.changes ? second : first);
    RBAutoFightManager::StopAutoFight();
    // Each row needs the first monster picked afresh, not the target this row ended with.
    RBAutoFightManager::AutoFightLastTarget.reset();
  }
}

TEST_F(AutoFightLoopTest, StartingFarmWhilePKRunsReplacesItAndAFailedStartStopsAtOnce) {
  leader->RoleData->set_pkmode(static_cast<int>(Enum::PKMode::All));
  Player(2, Point(150, 100));
  RBAutoAttackSetting::SetSkillPK({101});
  RBAutoFightManager::StartAutoPK();
  EXPECT_EQ(CastSkills(), std::vector<int>{101});
  RBAutoFightManager::StartAutoFarm();
  EXPECT_TRUE(RBAutoAttackSetting::IsTrainMode);
  // Two ticks must bring exactly two casts of 100; a PK loop left running would show as further
  // casts of 101.
  Tick(2);
  // The PK cast still awaits its answer at the farm's first tick.
  EXPECT_EQ(CastSkills(), (std::vector<int>{101, 100, 100})) << "one loop, casting farm skills";
  RBAutoFightManager::StopAutoFight();
  EXPECT_FALSE(RBAutoFightManager::IsAutoFighting);
  Tick(2);
  EXPECT_EQ(casts.size(), 3u);
  // A start without the settings, or without the hand attack, stops at once with its notice.
  RBAutoAttackSetting::AutoConfig.Clear();
  RBAutoFightManager::StartAutoFarm();
  EXPECT_EQ(Notifications().back(), "Chưa thiết lập chọn kỹ năng tự đánh!");
  // The settings come back while the skill table still exists, so the next start gets past the
  // settings check and fails on the hand attack instead.
  FarmSlots({100});
  Loader::Reset();  // the hand attack unknown
  // The slots pointed into the table.
  RBAutoAttackSetting::SkillAutoTrain.clear();
  RBAutoAttackSetting::SkillAutoPK.clear();
  RBAutoFightManager::StartAutoFarm();
  EXPECT_EQ(Notifications().back(), "Dữ liệu kỹ năng tân thủ bị lỗi!");
  EXPECT_FALSE(RBAutoFightManager::IsAutoFighting);
}

TEST_F(AutoFightLoopTest, AnUnreachableWalkMarksTheRunningFightStuck) {
  RBAutoFightManager::IsAutoFighting = true;
  // Closing row 20 over the whole width of the map leaves no way round to the destination in row
  // 30.
  for (int x = 0; x < kMapCellsX; ++x) SetCell(x, 20, 0, 2);
  EXPECT_FALSE(RBLeaderMovingManager::AutoFindRoad(Point(100, 30 * GMapData::kCellSize)));
  // At a count of 1000 a running fight gives its target up however recent the last hit was, so it
  // does not wait out the 5 s for a target it cannot walk to.
  EXPECT_EQ(RBAutoFightManager::BugPostion, 1000);
}

}  // namespace
}  // namespace game

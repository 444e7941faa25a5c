/*
 * Checks the speed conversions at and beyond their limits, then the wait between skills on a clock
 * moved by hand. Each pacing case sets the role, the game data and the ages of the last two
 * skills, and asks once whether the next may start. Most sit on either side of a limit, such as
 * 799 and 800 ms.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "shell/RBGlobal.h"

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "world/InputTestSupport.h"
#include "world/combat/SkillManager.h"

namespace game {
namespace {

TEST(RBGlobalActionTimingTest, SpeedsAsUnitsAndSeconds) {
  EXPECT_EQ(RBGlobal::MoveSpeedToPixel(16), 240);
  struct Case {
    int speed;
    float seconds;
  };
  // Clamped to 0..100.
  for (Case c : {Case{-5, 0.8f}, Case{0, 0.8f}, Case{50, 0.5f}, Case{100, 0.2f}, Case{150, 0.2f}}) {
    EXPECT_FLOAT_EQ(RBGlobal::AttackSpeedToFrameDuration(c.speed), c.seconds) << c.speed;
  }
  // A walk cycle: clamped to 0..30.
  for (Case c : {Case{-5, 0.8f}, Case{0, 0.8f}, Case{15, 0.45f}, Case{30, 0.1f}, Case{45, 0.1f}}) {
    EXPECT_FLOAT_EQ(RBGlobal::MoveSpeedToFrameDuration(c.speed), c.seconds) << c.speed;
  }
}

// The leader (role 1) on the monotonic test clock, which starts at 0.
struct ActionTimingTest : ::testing::Test, testing::InputWorld {
  // Stores faction 3 with branch 1 only, so a role in branch 2 finds the faction but not the
  // branch.
  void Faction(bool physical) {
    FactionXML f;
    f.ID = 3;
    FactionXML::Sub sub;
    sub.ID = 1;
    sub.IsPhysical = physical;
    f.Subs.Set(1, sub);
    Loader::Factions.Set(3, f);
  }
};

TEST_F(ActionTimingTest, TheLastCastPacesTheNext) {
  RoleData& role = *leader->RoleData;
  // Holds at time 0 only if the initial ticks lie before the clock's start: ticks of 0 would give
  // an age of 0, which is under 100 ms.
  EXPECT_TRUE(RBGlobal::FinishedUseSkillAction()) << "nothing cast yet, at the clock's start";
  struct Case {
    const char* name;
    std::function<void()> set;
    // Ages in milliseconds, subtracted from the present time to make the two ticks. The case whose
    // unpaced age is 99 has a cast age of 5000, so only the 100 ms rule can refuse it.
    std::int64_t sinceCast, sinceUnpaced;
    bool finished;
  };
  const Case cases[] = {
      {"speed 0 waits 800 ms", [] {}, 799, 1000, false},
      {"speed 0, 800 ms on", [] {}, 800, 1000, true},
      {"negative speed counts as 0", [&] { role.set_attackspeed(-40); }, 799, 1000, false},
      {"speed 100 waits 200 ms", [&] { role.set_attackspeed(100); }, 200, 1000, true},
      {"speed 100, 199 ms on", [&] { role.set_attackspeed(100); }, 199, 1000, false},
      {"100 ms after an unpaced skill", [&] { role.set_attackspeed(100); }, 5000, 99, false},
      {"100 ms after an unpaced skill, on", [&] { role.set_attackspeed(100); }, 5000, 100, true},
      {"a casting branch goes by cast speed",
       [&] { role.set_attackspeed(100), role.set_castspeed(0), role.set_factionid(3), role.set_subid(1), Faction(false); },
       799, 1000, false},
      {"a striking branch goes by attack speed",
       [&] { role.set_attackspeed(100), role.set_castspeed(0), role.set_factionid(3), role.set_subid(1), Faction(true); },
       200, 1000, true},
      {"a branch the data lacks goes by attack speed",
       [&] { role.set_attackspeed(100), role.set_castspeed(0), role.set_factionid(3), role.set_subid(2), Faction(false); },
       200, 1000, true},
      {"a request pending", [&] { role.set_attackspeed(100), SkillManager::IsWaitingToUseSkill = true; }, 5000, 5000,
       false},
  };
  // Puts the clock at 10,000 ms, so the largest age, 5000, still gives a positive tick.
  loop.clock().Advance(std::chrono::seconds(10));
  for (const Case& c : cases) {
    role.Clear();
    role.set_roleid(1);
    role.set_currenthp(100);
    // Drops the faction a previous case stored; otherwise a later case could find a branch it did
    // not ask for.
    Loader::Reset();
    SkillManager::IsWaitingToUseSkill = false;
    // Runs after the resets, since a case may set the very role fields, records or pending flag
    // they clear.
    c.set();
    RBGlobal::LastUseSkillTick = Now() - c.sinceCast;
    RBGlobal::LastUseSkillNoAffectAtkSpeedTick = Now() - c.sinceUnpaced;
    EXPECT_EQ(RBGlobal::FinishedUseSkillAction(), c.finished) << c.name;
  }
}

}  // namespace
}  // namespace game

/*
 * Drives a sprite's action queue, its pausing, ability checks and path movement inside a simulated
 * world, and mostly compares what a recording view was told with an expected list. Requests go in
 * at the current clock, and stepping the world starts, times and ends the actions; a plain step
 * advances 100 ms, so a request made at 0 first shows at 100. Log entries begin with the clock in
 * milliseconds, which makes timing part of the comparison as well as order. Other checks read the
 * sprite's queue, flags or coordinate between steps, so adding or moving a step changes what they
 * see.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "world/objects/GSprite.h"
#include "world/objects/SpriteTestSupport.h"

namespace game {
namespace {

using Enum::KE_NPC_DOING;
using Enum::KE_STATE;
using testing::RecordingView;
using testing::SpriteWorld;

// The recording view's calls after the script, the callbacks' notes among them.
TEST(GSpriteActionsTest, ActionQueue) {
  struct Case {
    const char* name;
    // The third argument turns a label into a callback that logs it; scripts that need no
    // callbacks leave it unnamed.
    std::function<void(SpriteWorld&, GSprite&, std::function<std::function<void()>(std::string)>)> script;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"a shorter request into the queued attack keeps its length and adds its callbacks",
       [](SpriteWorld& w, GSprite& s, auto note) {
         s.AddAction(KE_NPC_DOING::do_attack, 0.6, note("start1"), note("done1"), -1);
         // No step has run yet, so this request joins the attack still waiting in the queue. One
         // attack of the longer length, 0.6 s, runs from 100 to 700, and the callbacks of both
         // requests run in the order they were added, ahead of the stance that follows.
         s.AddAction(KE_NPC_DOING::do_attack, 0.4, note("start2"), note("done2"), -1);
         w.Steps(8);
       },
       {"100 Attack(0.6)", "100 start1", "100 start2", "700 done1", "700 done2", "700 FightStand"}},
      {"a longer request lengthens it and both callbacks run",
       [](SpriteWorld& w, GSprite& s, auto note) {
         s.AddAction(KE_NPC_DOING::do_attack, 0.6, note("start1"), note("done1"), -1);
         s.AddAction(KE_NPC_DOING::do_attack, 0.8, note("start2"), note("done2"), -1);
         w.Steps(10);
       },
       {"100 Attack(0.8)", "100 start1", "100 start2", "900 done1", "900 done2", "900 FightStand"}},
      {"totals compare duration times hits",
       [](SpriteWorld& w, GSprite& s, auto) {
         // Hits of -1 count as one: 0.3 x 2 = 0.6 beats 0.5 x 1, then 0.35 x 2 = 0.7 beats 0.6.
         // The longer request brings its own duration and hits, so the view gets (0.35,2) and the
         // action ends at 100 + 700 = 800.
         s.AddAction(KE_NPC_DOING::do_manyattack, 0.3, nullptr, nullptr, 2);
         s.AddAction(KE_NPC_DOING::do_manyattack, 0.5, nullptr, nullptr, -1);  // 0.5 s in all: shorter
         s.AddAction(KE_NPC_DOING::do_manyattack, 0.35, nullptr, nullptr, 2);  // 0.7 s in all: longer
         w.Steps(8);
       },
       {"100 AttackMultipleTimes(0.35,2)", "800 FightStand"}},
      {"an endless entry stays endless",
       [](SpriteWorld& w, GSprite& s, auto) {
         s.AddAction(KE_NPC_DOING::do_run, -1, nullptr, nullptr, -1);
         // A duration of -1 means no end, yet as a number it is below 0.3. Taking the plain
         // maximum would turn the run into a timed one, and a stand would appear in the log.
         s.AddAction(KE_NPC_DOING::do_run, 0.3, nullptr, nullptr, -1);
         w.Steps(10);
       },
       {"100 Run"}},
      {"three hits in 700 ms",
       [](SpriteWorld& w, GSprite& s, auto) {
         // The 700 ms are shared among the hits: 700 / 3 gives 233 ms each, shown as 0.233. Three
         // of them make 699 ms, so the action is over by the step at 800.
         s.DoAttackMultipleTimes(3);
         w.Steps(9);
       },
       {"100 AttackMultipleTimes(0.233,3)", "800 FightStand"}},
      {"below one hit counts one",
       [](SpriteWorld& w, GSprite& s, auto) {
         s.DoSpecialAttackMultipleTimes(0);
         w.Steps(9);
       },
       {"100 SpecialAttackMultipleTimes(0.7,1)", "800 FightStand"}},
      {"the fighting stance turns normal exactly 10000 ms after the attack",
       [](SpriteWorld& w, GSprite& s, auto) {
         s.DoNormalAttack(true, true);
         // The 101st step lands on 10100. The 10000 ms count from the attack's start at 100, not
         // from its end at 300.
         w.Steps(101);
       },
       {"100 Attack(0.2)", "300 FightStand", "10100 Stand"}},
      {"a stand asked during an attack follows it",
       [](SpriteWorld& w, GSprite& s, auto note) {
         s.AddAction(KE_NPC_DOING::do_attack, 1.0, nullptr, note("attack done"), -1);
         w.Step();
         // The stand waits behind the running attack, lasts from 1100 to 1400, runs its callback
         // and gives way to the queue's own stand. Both show as FightStand because the attack is
         // less than 10000 ms old.
         s.DoStand(0.3, note("stand done"));
         w.Steps(16);
       },
       {"100 Attack(1)", "1100 attack done", "1100 FightStand", "1400 stand done", "1400 FightStand"}},
      {"a forced stand asked during an attack follows it for 0.5 s",
       [](SpriteWorld& w, GSprite& s, auto) {
         s.AddAction(KE_NPC_DOING::do_attack, 1.0, nullptr, nullptr, -1);
         w.Step();
         // The second FightStand, at 1100 + 500 = 1600, is what shows that the forced stand had a
         // length of its own.
         s.DoStand(true);
         w.Steps(16);
       },
       {"100 Attack(1)", "1100 FightStand", "1600 FightStand"}},
      {"a sit keeps its pose",
       [](SpriteWorld& w, GSprite& s, auto) {
         s.DoSit();
         // Twenty steps reach 2000, well past the 1 s given to the view, and still no stand may
         // replace the sit.
         w.Steps(20);
       },
       {"100 Sit(1)"}},
      {"the dead ignore requests until revived",
       [](SpriteWorld& w, GSprite& s, auto) {
         // Death reaches the view at once, without a step, which is why its entries carry the time
         // 0.
         s.DoDeath();
         s.DoRun();
         s.DoNormalAttack(true, false);
         s.DoStand(true);
         s.DoStand(0.5, nullptr);
         s.DoHurt(1);
         s.DoFly(1);
         w.Steps(3);
         // Revival unlocks rendering at once, at 300, while the stand has to wait for the queue's
         // next step at 400.
         s.DoRevive();
         w.Step();
       },
       {"0 UnlockRender", "0 Die", "300 UnlockRender", "400 Stand"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteWorld world;
    auto sprite = world.Make(GSpriteTypes::Other, 1, RecordingView::ViewKind::Character);
    auto log = SpriteWorld::ViewOf(*sprite).log;
    auto note = [log](std::string text) -> std::function<void()> {
      // The callback runs after this lambda has returned, so it keeps its own copies of the log
      // handle and the label. The clock is read when it runs, so the entry tells when the queue
      // fired it.
      return [log, text] { log->push_back(fmt::format("{} {}", Global::GetMyTimer(), text)); };
    };
    c.script(world, *sprite, note);
    EXPECT_EQ(*log, c.calls);
  }
}

TEST(GSpriteActionsTest, WhatEachActionShowsOnEachView) {
  struct Case {
    std::function<void(GSprite&)> request;
    // The expected call without its time; null means that this view must receive no call at all.
    const char* character;
    const char* monster;
  };
  const Case cases[] = {
      {[](GSprite& s) { s.DoWalk(); }, "Walk", "Run"},
      {[](GSprite& s) { s.DoFly(0.5); }, "Jump(0.5)", nullptr},
      {[](GSprite& s) { s.DoSit(); }, "Sit(1)", nullptr},
      // Attack speed 50 lasts 0.5 s, less 0.1; cast speed 100 0.2 s, less 0.1.
      {[](GSprite& s) { s.DoMagic(true, false); }, "PlayMagicAction(0.4)", "Attack(0.4)"},
      {[](GSprite& s) { s.DoSpecialAttack(false, false); }, "SpecialAttack(0.1)", "SpecialAttack(0.1)"},
      {[](GSprite& s) { s.DoRunAttack(0.3); }, "RunAttack(0.3)", "RunAttack(0.3)"},
      {[](GSprite& s) { s.DoHurt(0.25); }, "Hurt(0.25)", "Hurt(0.25)"},
  };
  for (const Case& c : cases) {
    for (auto kind : {RecordingView::ViewKind::Character, RecordingView::ViewKind::Monster}) {
      SpriteWorld world;
      auto sprite = world.Make(GSpriteTypes::Other, 1, kind);
      sprite->RoleData->set_attackspeed(50);
      sprite->RoleData->set_castspeed(100);
      c.request(*sprite);
      world.Step();
      const char* expected = kind == RecordingView::ViewKind::Character ? c.character : c.monster;
      auto log = *SpriteWorld::ViewOf(*sprite).log;
      if (expected) {
        EXPECT_EQ(log, (std::vector<std::string>{std::string("100 ") + expected}));
      } else {
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // log.
        EXPECT_TRUE(log.empty()) << log.front();
      }
      EXPECT_EQ(SpriteWorld::ViewOf(*sprite).modelResets, kind == RecordingView::ViewKind::Character ? 1 : 0);
    }
  }
}

TEST(GSpriteActionsTest, DurationsFromTheNetworkSaturateAndNaNIsZero) {
  SpriteWorld world;
  auto sprite = world.Make(GSpriteTypes::Monster, 1);
  // No step runs in this test, so back() is the entry just requested. Converting NaN or a value
  // outside the 64-bit range to an integer is undefined in C++, so such durations need handling
  // before the cast.
  sprite->DoHurt(std::nan(""));
  EXPECT_EQ(sprite->QueueActions.back()->DurationTick, 0);
  sprite->DoHurt(1e300);
  EXPECT_EQ(sprite->QueueActions.back()->DurationTick, std::numeric_limits<std::int64_t>::max());
  sprite->DoHurt(-1e300);
  EXPECT_EQ(sprite->QueueActions.back()->DurationTick, std::numeric_limits<std::int64_t>::min());
}

TEST(GSpriteActionsTest, AStunPausesTheActionWhichThenRunsWhatItHadLeft) {
  SpriteWorld world;
  auto sprite = world.Make(GSpriteTypes::Monster, 1);
  auto log = SpriteWorld::ViewOf(*sprite).log;
  sprite->AddAction(KE_NPC_DOING::do_attack, 1.0, nullptr, nullptr, -1);
  world.Steps(3);  // started at 100, run 200 ms
  sprite->AddSeriesState(KE_STATE::emSTATE_STUN, 2.0f);
  world.Steps(30);  // paused at 400 after 300 ms; the stun's 2 s end at 2300
  // The 700 ms left of the 1000 start again at 2300 and end at 3000, where the stance follows.
  EXPECT_EQ(*log, (std::vector<std::string>{"100 Attack(1)", "400 PauseAllActions", "2300 ResumeActions",
                                            "3000 FightStand"}));

  // A run has no end to count down: it stays endless through a pause.
  log->clear();
  sprite->DoRun();
  world.Step();
  sprite->PauseCurrentAction();
  world.Steps(5);
  sprite->ResumeCurrentAction();
  world.Steps(20);
  EXPECT_EQ(*log, (std::vector<std::string>{"3400 Run", "3400 PauseAllActions", "3900 ResumeActions"}));
  EXPECT_EQ(sprite->doingAction->Action, KE_NPC_DOING::do_run);
  // The -1 must come through the pause unchanged; counted down like a timed action, the run would
  // end within the twenty steps above.
  EXPECT_EQ(sprite->doingAction->DurationTick, -1);
}

TEST(GSpriteActionsTest, PausingWithoutAnActionOrAfterItWasDroppedOnlyTouchesTheFlagAndTheView) {
  SpriteWorld world;
  auto sprite = world.Make(GSpriteTypes::Monster, 1);
  auto log = SpriteWorld::ViewOf(*sprite).log;
  sprite->PauseCurrentAction();
  world.Step();  // paused: the queue makes no stand
  sprite->ResumeCurrentAction();
  world.Step();
  sprite->AddAction(KE_NPC_DOING::do_attack, 1.0, nullptr, nullptr, -1);
  world.Step();
  sprite->PauseCurrentAction();
  sprite->DoHurt(0.5);  // drops the paused attack
  // Unlike the resume at 100, this one leaves no ResumeActions in the expected log, because the
  // action that was paused is gone.
  sprite->ResumeCurrentAction();
  EXPECT_FALSE(sprite->pauseCurrentAction);
  world.Step();
  EXPECT_EQ(*log, (std::vector<std::string>{"0 PauseAllActions", "100 ResumeActions", "200 Stand", "300 Attack(1)",
                                            "300 PauseAllActions", "400 Hurt(0.5)"}));
}

TEST(GSpriteActionsTest, AbilityChecksFollowTheirBlockingStates) {
  struct Case {
    KE_STATE state;
    // Expected answers of CanMove, CanPositiveMove and CanDoLogic. No one of them follows from
    // another: confusion leaves the first true and refuses the rest, while a fixed sprite can
    // still do logic.
    bool move, positive, logic;
  };
  const Case cases[] = {
      {KE_STATE::emSTATE_FIXED, false, false, true},
      {KE_STATE::emSTATE_CONFUSE, true, false, false},
      {KE_STATE::emSTATE_FLOAT, false, false, false},
      {KE_STATE::emSTATE_POISON, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Enum::NameOf(c.state));
    SpriteWorld world;
    auto sprite = world.Make(GSpriteTypes::Monster, 1);
    sprite->AddSeriesState(c.state, 1.0f);
    EXPECT_EQ(sprite->CanMove(), c.move);
    EXPECT_EQ(sprite->CanPositiveMove(), c.positive);
    EXPECT_EQ(sprite->CanDoLogic(), c.logic);
    // Ten steps make up the state's 1 s, after which all three abilities must be back.
    world.Steps(10);  // a state counts only while alive
    EXPECT_TRUE(sprite->CanMove() && sprite->CanPositiveMove() && sprite->CanDoLogic());
  }
  SpriteWorld world;
  auto npc = world.Make(GSpriteTypes::NPC, 2);
  npc->MonsterData.reset();
  npc->NPCData = std::make_shared<NPCRole>();
  EXPECT_FALSE(npc->CanMove() || npc->CanDoLogic()) << "no life in its record";
  world.Steps(3);
  EXPECT_FALSE(npc->IsDeath) << "and not dying for it";
}

TEST(GSpriteActionsTest, ReadyToMoveWhileStandingOrMovingNotDuringATimedAction) {
  SpriteWorld world;
  auto sprite = world.Make(GSpriteTypes::Monster, 1);
  world.Step();
  EXPECT_TRUE(sprite->IsReadyToMove()) << "the queue's own endless stand";
  sprite->DoNormalAttack(true, false);
  world.Step();
  EXPECT_FALSE(sprite->IsReadyToMove()) << "attacking";
  world.Steps(20);
  EXPECT_TRUE(sprite->IsReadyToMove()) << "the attack over";
  sprite->DoRun();
  world.Step();
  EXPECT_TRUE(sprite->IsReadyToMove()) << "running";
  // The state counts at once, without a step, and outweighs the run that would otherwise allow
  // moving.
  sprite->AddSeriesState(KE_STATE::emSTATE_FIXED, 1.0f);
  EXPECT_FALSE(sprite->IsReadyToMove()) << "held";
}

// Speed 16 is 240 map units a second; frames of 0.125 s.
TEST(GSpriteActionsTest, APathMovesStepByStepTurnsToEachWaypointAndRunsDoneOnce) {
  SpriteWorld world;
  auto sprite = world.Make(GSpriteTypes::Monster, 1);
  sprite->MonsterData->set_movespeed(16);
  auto log = SpriteWorld::ViewOf(*sprite).log;
  int done = 0;
  std::vector<Point> at;
  sprite->StartMove({{60, 0}, {60, -30}, {64, -30}, {65, -30}}, KE_NPC_DOING::do_run, [&done] { ++done; });
  for (int i = 0; i < 6; ++i) {
    // The position is taken before the step, so entry i belongs to i x 125 ms. A frame covers 240
    // x 0.125 = 30 units; entry 4, at 500 ms, already has both short hops behind it.
    at.push_back(sprite->Coordinate());
    world.Step(0.125f);
  }
  // 60 units in 0.25 s, 30 in 0.125 s; 4 units (under 0.025 s) are stepped without turning; 1
  // unit (under 0.01 s) is a jump.
  EXPECT_EQ(at, (std::vector<Point>{{0, 0}, {30, 0}, {60, 0}, {60, -30}, {65, -30}, {65, -30}}));
  std::vector<std::string> turns;
  for (const std::string& call : *log) {
    if (call.find("SetDirection") != std::string::npos) turns.push_back(call);
  }
  // The hop from (60,-30) to (64,-30) leads right again, yet adds no third turn.
  EXPECT_EQ(turns, (std::vector<std::string>{"0 SetDirection(RIGHT)", "250 SetDirection(DOWN)"}));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(sprite->IsMoving);
  // The path has already ended, so neither this stop nor destroying the sprite on a second path
  // may run the first callback again.
  sprite->StopMove(true);
  sprite->StartMove({{70, -30}}, KE_NPC_DOING::do_run, nullptr);
  sprite->Destroy();
  EXPECT_EQ(done, 1) << "done runs once";
}

TEST(GSpriteActionsTest, ZeroSpeedWaitsUntilStoppedAndARefreshDoesNotEndThePath) {
  SpriteWorld world;
  auto sprite = world.Make(GSpriteTypes::Monster, 1);
  int done = 0;
  sprite->StartMove({{60, 0}}, KE_NPC_DOING::do_run, [&done] { ++done; });
  // At speed 0 the waypoint is never reached, and the path has to stay open instead of counting as
  // finished.
  world.Steps(10);
  EXPECT_EQ(sprite->Coordinate(), Point(0, 0));
  EXPECT_TRUE(sprite->IsMoving);
  // The speed is read again only when the path is refreshed, which does not end it.
  sprite->MonsterData->set_movespeed(16);
  world.Steps(2);
  EXPECT_EQ(sprite->Coordinate(), Point(0, 0));
  sprite->RefreshMove(KE_NPC_DOING::do_run);
  EXPECT_EQ(done, 0);
  // The 60 units take 0.25 s, which is two of these three frames.
  world.Steps(3, 0.125f);
  EXPECT_EQ(sprite->Coordinate(), Point(60, 0));
  EXPECT_EQ(done, 1);

  sprite->MonsterData->set_movespeed(0);
  sprite->StartMove({{0, 0}}, KE_NPC_DOING::do_run, [&done] { ++done; });
  world.Steps(3);
  // Stopping an unreached path still runs its callback, taking done from 1 to 2; the later stop
  // and the destruction find none left to run.
  sprite->StopMove(false);
  sprite->StopMove(true);
  sprite->Destroy();
  EXPECT_EQ(done, 2) << "once, at the first stop";
  EXPECT_FALSE(sprite->IsMoving);
}

}  // namespace
}  // namespace game

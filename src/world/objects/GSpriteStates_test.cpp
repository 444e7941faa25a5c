/*
 * Runs sprites in a small simulated world and checks what their timed state does to the view, the
 * registry and the global records. Time moves only through Step and Steps, 100 ms a step unless
 * told otherwise, so exact ticks can be expected. The recording view logs each call with its tick
 * in front, and most checks compare that log.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/TestSupport.h"
#include "shell/RBDebug.h"
#include "world/objects/GSprite.h"
#include "world/objects/SpriteTestSupport.h"

namespace game {
namespace {

using Enum::KE_STATE;
using testing::RecordingView;
using testing::SpriteWorld;

TEST(GSpriteStatesTest, TwelveQueuedHeadTextsShowOneEvery100Ms) {
  SpriteWorld world;
  auto sprite = world.Make(GSpriteTypes::Monster, 1);
  std::vector<std::int64_t> shown;
  for (int i = 0; i < 12; ++i) sprite->queueFlyingText.push_back([&shown] { shown.push_back(Global::GetMyTimer()); });
  // 40 steps of 50 ms reach 2000 ms, enough for all twelve: the first at 50 and eleven gaps of 100
  // end at 1150.
  world.Steps(40, 0.05f);
  ASSERT_EQ(shown.size(), 12u);
  EXPECT_EQ(shown.front(), 50);
  EXPECT_EQ(shown.back() - shown.front(), 1100);
  for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i] - shown[i - 1], 100) << i;
}

TEST(GSpriteStatesTest, AMonsterIsRemovedFromItsOwnUpdate3000MsAfterItsDeath) {
  SpriteWorld world;
  std::weak_ptr<GSprite> weak;
  std::shared_ptr<std::vector<std::string>> log;
  {
    // Created in an inner scope so that the test keeps no owner; only then can the expired weak
    // pointer prove that removal freed the sprite. The log is shared and outlives the view.
    auto monster = world.Make(GSpriteTypes::Monster, 1, RecordingView::ViewKind::Monster, 0);
    weak = monster;
    log = SpriteWorld::ViewOf(*monster).log;
  }
  // Step 30 is tick 3000, only 2900 ms after the death. The next step makes it exactly 3000.
  world.Steps(30);  // died at 100
  EXPECT_EQ(world.registry->GetObjects().size(), 1u);
  world.Step();
  EXPECT_TRUE(world.registry->GetObjects().empty());
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(*log, (std::vector<std::string>{"100 UnlockRender", "100 Die", "3100 Destroy"}));
}

TEST(GSpriteStatesTest, ADeadPlayerStaysAndASecondDeathIsLogged) {
  SpriteWorld world;
  auto player = world.Make(GSpriteTypes::Other, 1, RecordingView::ViewKind::Character, 0);
  auto log = SpriteWorld::ViewOf(*player).log;
  // Ten seconds, well past the 3000 ms after which other kinds are removed.
  world.Steps(100);
  EXPECT_EQ(world.registry->GetObjects().size(), 1u);
  EXPECT_TRUE(player->IsDeath);
  EXPECT_EQ(*log, (std::vector<std::string>{"100 UnlockRender", "100 Die"}));

  engine::CapturedLog errors("sprite_death");
  // Switched on only around the call whose error is to be captured, so the global flag doesn't
  // leak into other tests.
  RBDebug::EnableDebug = true;
  player->DoDeath();
  RBDebug::EnableDebug = false;
  EXPECT_NE(errors.Text("Error").find("Already dead, nothing to do!"), std::string::npos);
  EXPECT_EQ(log->size(), 2u);
}

TEST(GSpriteStatesTest, ACompanionsDeathEmptiesItsRecordAndItsPlaceInTheGlobalState) {
  SpriteWorld world;
  const std::int64_t id = static_cast<std::int64_t>(Enum::ObjectBaseID::Pet) + 5;
  auto pet = world.Make(GSpriteTypes::Pet, static_cast<int>(id));
  // The global map shares the sprite's own record; the death must empty the record and drop the
  // map entry.
  Global::Data->SystemPets[id] = pet->PetData;
  pet->DoDeath();
  EXPECT_EQ(pet->PetData->hp(), 0);
  EXPECT_TRUE(Global::Data->SystemPets.empty());
  // The bar is refreshed before any of the death calls reach the view.
  EXPECT_EQ(SpriteWorld::ViewOf(*pet).log->front(), "0 UpdateHP");
  // The death was at tick 0, so 31 steps pass the 3000 ms limit.
  world.Steps(31);
  EXPECT_TRUE(world.registry->GetObjects().empty());
}

TEST(GSpriteStatesTest, BuffsExpireAndStatesTintInTheOrderTheyWereFirstAdded) {
  SpriteWorld world;
  auto sprite = world.Make(GSpriteTypes::Monster, 1);
  RecordingView& view = SpriteWorld::ViewOf(*sprite);
  sprite->AddBuff(7, 300);
  sprite->AddBuff(8, -1);
  sprite->AddBuff(7, 300);  // again: its effect is removed and shown anew
  // Up to tick 500: the renewed buff 7 ends at 300, and buff 8 with -1 stays.
  world.Steps(5);
  std::vector<std::string> effects;
  for (const std::string& call : *view.log) {
    if (call.find("Effect") != std::string::npos) effects.push_back(call);
  }
  EXPECT_EQ(effects, (std::vector<std::string>{"0 AddEffect(7,Buff)", "0 AddEffect(8,Buff)", "0 RemoveEffect(7)",
                                               "0 AddEffect(7,Buff)", "300 RemoveEffect(7)"}));
  EXPECT_EQ(sprite->Buffs.size(), 1u);

  // The tint colours as fractions of 255: #149900 has 20, 153 and 0, giving 0.078, 0.600 and 0.
  const std::string poison = "0.078,0.600,0.000,1.000";
  const std::string burn = "1.000,0.635,0.161,1.000";
  sprite->AddSeriesState(KE_STATE::emSTATE_BURN, 1.0f);
  sprite->AddSeriesState(KE_STATE::emSTATE_POISON, 1.0f);
  // Burn keeps its first place, so poison, second in the list, still decides the colour.
  sprite->AddSeriesState(KE_STATE::emSTATE_BURN, 1.0f);  // renewed in its place
  world.Step();
  EXPECT_EQ(view.tint, poison);
  // Removing and adding again, unlike renewing, moves burn to the end. With 0.15 s it is alive
  // after one step of 0.1 and over after the second.
  sprite->RemoveSeriesState(KE_STATE::emSTATE_BURN);
  sprite->AddSeriesState(KE_STATE::emSTATE_BURN, 0.15f);
  world.Step();
  EXPECT_EQ(view.tint, burn);
  world.Step();
  EXPECT_EQ(view.tint, poison) << "the burn ran out";
  world.Steps(10);
  EXPECT_EQ(view.tint, "1.000,1.000,1.000,1.000");
  EXPECT_TRUE(sprite->seriesStates.empty());
}

TEST(GSpriteStatesTest, NamedTimersRunCatchAndForgetAndTurnTheViewBack) {
  SpriteWorld world;
  auto sprite = world.Make(GSpriteTypes::Monster, 1);
  auto target = world.Make(GSpriteTypes::NPC, 2);
  // Puts the target straight below the sprite, so following it means facing DOWN.
  target->SetPosY(-100);
  auto log = SpriteWorld::ViewOf(*sprite).log;
  sprite->SetDirection(Enum::Direction::LEFT);
  int ticks = 0;
  sprite->SetTimer("boom", 0.3f, [] { throw std::runtime_error("boom"); });
  sprite->SetTimer("ticks", 1.0f, 0.25f, [&ticks] { ++ticks; }, [&ticks] { ticks += 100; });
  sprite->SetTimer("stopped", 0.2f, [&ticks] { ticks += 1000; });
  sprite->StopTimer("stopped");
  EXPECT_EQ(ticks, 1) << "the first tick at once";
  // Tick 400, past the 0.3 s of the throwing timer.
  world.Steps(4);
  EXPECT_FALSE(sprite->SpriteTimers.contains("boom")) << "removed although its callback threw";
  EXPECT_TRUE(sprite->SpriteTimers.contains("stopped")) << "a stopped timer keeps its name";
  world.Steps(9);  // ticks at 0, 0.3, 0.6 and 0.9 s (each 0.25 s on), the end at 1.2 s
  // Four ticks plus 100 from the end callback; the missing 1000 shows that the stopped timer never
  // fired.
  EXPECT_EQ(ticks, 104);
  EXPECT_FALSE(sprite->SpriteTimers.contains("ticks"));

  log->clear();
  sprite->TempChangeDirFollowTarget(target, 0.3f);
  sprite->TempChangeDir(Enum::Direction::UP, 0.25f);  // replaces the one above
  world.Steps(4);
  // The first timer's immediate tick gives DOWN, its replacement gives UP. The 0.25 s end falls in
  // the third step, at 1600, and no further DOWN appears because the follower was stopped.
  EXPECT_EQ(*log,
            (std::vector<std::string>{"1300 SetDirection(DOWN)", "1300 SetDirection(UP)", "1600 SetDirection(LEFT)"}));
  EXPECT_EQ(sprite->Direction(), Enum::Direction::LEFT);
}

}  // namespace
}  // namespace game

/*
 * Drives the scene's click, tap and joystick handlers in a simulated world and checks what reaches
 * the server, the notices and the selection. InputWorld supplies the scene, the leader and the
 * recorded traffic; a test places objects, calls a handler or feeds the pointer or the stick, then
 * steps the clock so that queued handling and walks can finish. The leader starts at (100, 100),
 * which is why the expected routes begin with 100_100. A recorded move reads as its destination, a
 * space, and the route's points joined by bars.
 */
#include "world/GScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "autoplay/AutoPathManager.h"
#include "autoplay/AutoQuest.h"
#include "autoplay/RBAutoFightManager.h"
#include "engine/Image.h"
#include "world/GGoodsPack.h"
#include "world/combat/SkillManager.h"
#include "world/InputTestSupport.h"

namespace game {
namespace {

using testing::InputWorld;
using enum TCPGameServerCmds;

struct GSceneInputTest : ::testing::Test, InputWorld {
  std::shared_ptr<GSprite> Npc(Point at) {
    // The number added to the base is the NPC's id, the same 7 that TargetNpcID gets below.
    auto npc = Make(GSpriteTypes::NPC, 2130706432 + 7);
    npc->SetCoordinate(at);
    // NPCClick sends the id held here, not one taken from the sprite, so it has to be set along
    // with the NPC.
    Global::Data->TargetNpcID = 7;
    return npc;
  }
};

TEST(GSceneNpcClickTest, WithinFiftyTheLeaderTalksAtOnceFartherItWalksUpAndTalksOnArrival) {
  struct Case {
    Point npc;
    std::vector<std::string> moves;  // to x,y and the route
    std::size_t clicksAtOnce;
  };
  // The first case lies exactly on the limit: offsets 30 and 40 give 50, which still counts as
  // within reach. In the second, 50 and 3 give the root of 2509, just over it.
  const Case cases[] = {
      {{130, 140}, {}, 1},                       // 50.0 away
      {{150, 103}, {"105,100 100_100|105_100"}, 0},  // 50.09: to the point 45 short of it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.npc.X);
    // A new world for each case, so the walk and the recorded traffic of one cannot leak into the
    // next.
    InputWorld world;
    auto npc = world.Make(GSpriteTypes::NPC, 2130706432 + 7);
    npc->SetCoordinate(c.npc);
    Global::Data->TargetNpcID = 7;
    world.scene->NPCClick(npc);
    EXPECT_TRUE(world.scene->IsSpriteSelected(npc));
    EXPECT_TRUE(RBGlobal::IsClickOnTarget);
    EXPECT_EQ(world.sentMoves, c.moves);
    EXPECT_EQ(world.npcClicks.size(), c.clicksAtOnce);
    // One second of game time, ample for a walk of about 5 units and for the repeated click on
    // arrival.
    world.Steps(20, 0.05f);
    // Holds for both cases: the near click must not talk again during the steps, and the far one
    // must talk on arrival.
    EXPECT_EQ(world.npcClicks, (std::vector<std::int64_t>{7})) << "talks once";
    EXPECT_EQ(world.sentMoves.size(), c.moves.size()) << "no second walk";
  }
}

TEST_F(GSceneInputTest, AGrowPointOrAPileWithinReachActsAtOnce) {
  auto point = Make(GSpriteTypes::GrowPoint, 2134900736 + 9);
  point->SetCoordinate(Point(120, 100));
  int called = 0;
  // The point is 20 away, so the request and the callback both happen inside this call, without a
  // step of the clock.
  scene->GrowPointClick(point, [&] { ++called; });
  EXPECT_EQ(growPointClicks, (std::vector<std::int64_t>{9}));
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(scene->IsSpriteSelected(point)) << "a grow point is not selected";
  auto pile = std::make_shared<GGoodsPack>();
  // Placed 40 from the leader, within reach, so the pick-up is sent without a walk.
  pile->SetPosX(100);
  pile->SetPosY(140);
  pile->AutoID = 3;
  pile->GoodsID = 4;
  scene->DropItemClick(pile);
  EXPECT_EQ(Count(CMD_SPR_GETTHING), 1);
  EXPECT_TRUE(sentMoves.empty());
}

TEST_F(GSceneInputTest, AGrowPointTappedFartherThanReachIsWalkedUpToAndGatheredOnArrival) {
  auto point = Make(GSpriteTypes::GrowPoint, 2134900736 + 9);
  point->SetCoordinate(Point(150, 103));
  // Uses the overload without a callback, so the arrival must also cope with an empty one.
  scene->GrowPointClick(point);
  EXPECT_EQ(sentMoves, (std::vector<std::string>{"105,100 100_100|105_100"}));
  EXPECT_TRUE(growPointClicks.empty());
  Steps(20, 0.05f);
  EXPECT_EQ(growPointClicks, (std::vector<std::int64_t>{9})) << "gathers once";
  EXPECT_EQ(sentMoves.size(), 1u) << "no second walk";
}

TEST_F(GSceneInputTest, ClicksRefusedByTheLeaderState) {
  // At 200 from the leader an accepted click would send a move, so the empty move list below
  // really shows a refusal.
  auto npc = Npc({300, 100});
  struct Case {
    const char* what;
    std::function<void()> make;
    std::vector<std::string> notices;
  };
  // A stall and a held leader explain themselves to the player; a casting or dead one refuses
  // silently, hence the empty lists.
  const Case cases[] = {
      {"stall", [] { Global::Data->StallDataItem.emplace(); }, {"Trong trạng thái bán hàng không thể thao tác!"}},
      {"held", [this] { leader->AddSeriesState(Enum::KE_STATE::emSTATE_STUN, 5); },
       {"Đang trong trạng thái bị khống chế, không thể thao tác!"}},
      {"casting", [] { SkillManager::IsWaitingToUseSkill = true; }, {}},
      {"dead", [this] { leader->IsDeath = true; }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    // Notices pile up over the cases, so each case compares just those added after this count.
    std::size_t before = Notifications().size();
    scene->NPCClick(npc);
    std::vector<std::string> all = Notifications();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.notices);
    EXPECT_TRUE(sentMoves.empty());
    // The refusal comes before the selection is set, so the ring must stay off the NPC.
    EXPECT_FALSE(scene->IsSpriteSelected(npc));
    // Each state is undone here, whichever case set it; a leftover would make the next case refuse
    // for the wrong reason.
    Global::Data->StallDataItem.reset();
    leader->RemoveSeriesState(Enum::KE_STATE::emSTATE_STUN);
    SkillManager::IsWaitingToUseSkill = false;
    leader->IsDeath = false;
  }
}

TEST_F(GSceneInputTest, UnreachableWalkUpTargets) {
  // Only x below 200 is walkable.
  SetColumns(10, kMapCellsX - 1, 0, 2);
  auto pile = std::make_shared<GGoodsPack>();
  // The approach point at x 355 and the pile itself at x 400 are both blocked, so neither choice
  // of destination is left.
  pile->SetPosX(400);
  pile->SetPosY(100);
  scene->DropItemClick(pile);
  EXPECT_EQ(Notifications(), (std::vector<std::string>{"Vị trí này không đến được!"}));
  // The same blocked spot, but NPCClick asks WalkUpTo not to notify, so the count of notices stays
  // at one.
  scene->NPCClick(Npc({400, 100}));
  EXPECT_EQ(Notifications().size(), 1u) << "silent for an NPC";
  EXPECT_TRUE(sentMoves.empty());
  // The approach point blocked, the target itself open: aim at the target, round the blocked cell.
  SetColumns(10, kMapCellsX - 1, 1, 2);
  // The leader is 170 from the NPC, so the approach point is 125 along, at x 225, which is in
  // column 11. Blocking that one cell forces the fallback to the target.
  SetCell(11, 5, 0, 2);
  scene->NPCClick(Npc({270, 100}));  // 45 short of it: x 225, cell (11, 5)
  ASSERT_EQ(sentMoves.size(), 1u);
  // Just the destination, the start and the last point are fixed; how the route bends round the
  // blocked cell is left to the road finder.
  EXPECT_EQ(sentMoves[0].rfind("270,100 100_100|", 0), 0u) << sentMoves[0];
  EXPECT_TRUE(sentMoves[0].ends_with("|270_100")) << sentMoves[0];
}

TEST_F(GSceneInputTest, OwnStallDoesNothingAnotherPlayersStallIsWalkedTo) {
  // Cleared first, so that the check further down shows the flag was set by the click on the other
  // player.
  RBGlobal::IsClickOnTarget = false;
  scene->PlayerShopClick(leader);
  EXPECT_TRUE(sentMoves.empty());
  auto other = Make(GSpriteTypes::Other, 5, testing::RecordingView::ViewKind::Character);
  other->RoleData->set_stallname("Sạp");
  // 300 away in a straight line, so stopping 45 short puts the destination at x 355.
  other->SetCoordinate(Point(400, 100));
  scene->OtherRoleClick(other);
  EXPECT_TRUE(scene->IsSpriteSelected(other));
  EXPECT_TRUE(RBGlobal::IsClickOnTarget);
  EXPECT_EQ(sentMoves, (std::vector<std::string>{"355,100 100_100|355_100"}));
}

TEST_F(GSceneInputTest, AStallWithinReachAsksForThatRolesStallOnlyWhenTheRoleIsKnown) {
  auto other = Make(GSpriteTypes::Other, 5, testing::RecordingView::ViewKind::Character);
  other->RoleData->set_roleid(5);
  other->RoleData->set_stallname("Sạp");
  other->SetCoordinate(Point(110, 100));
  const int stallCmd = static_cast<int>(TCPGameServerCmds::CMD_SPR_GOODSSTALL);
  // With the role missing from the table, the request for its stall must end in a notice and send
  // nothing.
  Global::Data->OtherRoles.erase(5);
  scene->PlayerShopClick(other);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), stallCmd), 0);
  EXPECT_EQ(Notifications().back(), "Không tìm thấy người chơi tương ứng!");
  // Putting the role data back is the one change between the two clicks, so the request now sent
  // is due to it.
  Global::Data->OtherRoles[5] = other->RoleData;
  scene->PlayerShopClick(other);
  EXPECT_EQ(std::count(sent.begin(), sent.end(), stallCmd), 1);
}

TEST_F(GSceneInputTest, AMonsterTapsOwnPressDoesNotMoveTheLeaderAGroundTapAFrameLaterDoes) {
  auto monster = Make(GSpriteTypes::Monster, 50);
  monster->SetCoordinate(Point(300, 300));
  // The monster's view reports its click with the press that also reaches the ground.
  engine::Input::PointerDown({300, 300});
  // Called in the same frame as the press, so the target is marked before the queued ground
  // handling runs.
  scene->MonsterClick(monster);
  Step(0.02f);
  engine::Input::PointerUp();
  Tap({500, 200});
  // The handling of a tap is queued, so 0.2 seconds are stepped to let it run. Just the second tap
  // may show up as a move.
  for (int i = 0; i < 10; ++i) Step(0.02f);
  EXPECT_EQ(sentMoves, (std::vector<std::string>{"500,200 100_100|500_200"}));
  EXPECT_EQ(scene->GetClickMovePos(), (engine::Vector2{500, 200}));
  EXPECT_FALSE(scene->IsSpriteSelected(monster)) << "the ground tap clears the selection";
  EXPECT_FALSE(RBGlobal::IsClickOnTarget);
}

TEST_F(GSceneInputTest, ASelectedObjectRemovedLeavesTheSelectionAndGoes) {
  auto monster = Make(GSpriteTypes::Monster, 50);
  auto other = Make(GSpriteTypes::Monster, 51);
  monster->SetCoordinate(Point(300, 300));
  scene->MonsterClick(monster);
  Step(0.02f);
  ASSERT_TRUE(scene->IsSpriteSelected(monster));
  other->Destroy();
  EXPECT_TRUE(scene->IsSpriteSelected(monster)) << "another object's removal keeps it";

  // Watches the monster without owning it. The test's own pointer is dropped below, so any owner
  // left after the step would keep this from expiring.
  std::weak_ptr<GSprite> gone = monster;
  monster->Destroy();
  monster.reset();
  // Checked before the next step: the removal itself must clear the ring, not a later update.
  EXPECT_EQ(ring->TargetSprite, nullptr);
  EXPECT_EQ(ring->transform().localPosition, (engine::Vector3{0, 0, 0}));
  Step(0.02f);
  EXPECT_TRUE(gone.expired()) << "nothing holds the removed object";
}

TEST_F(GSceneInputTest, GroundTapsAreThrottled) {
  auto monster = Make(GSpriteTypes::Monster, 50);
  // The first tap at clock 0 (the clock's start) moves: the throttle starts at "never".
  ASSERT_LT(Global::GetMyTimer(), 100);
  // Calls the handler directly, which skips the queue and keeps the clock close to zero.
  scene->HandleClickMove({400, 100});
  EXPECT_EQ(sentMoves.size(), 1u);
  // Lets the throttle period of the first move run out, so that the next tap can move again.
  for (int i = 0; i < 10; ++i) Step(0.02f);
  // Two taps 60 ms apart: the second does not move but still clears the selection.
  sentMoves.clear();
  Tap({500, 200});
  Step(0.02f);
  Step(0.02f);
  Tap({600, 200});
  // Stops as soon as the first tap has been handled, while the second is still queued.
  for (int i = 0; i < 20 && sentMoves.empty(); ++i) Step(0.02f);
  ASSERT_EQ(sentMoves.size(), 1u) << "the first tap's handling";
  // Set between the two handlings, so that just the second, throttled tap can be what clears the
  // selection.
  scene->SetSelectTarget(monster);
  SkillManager::SelectedTarget = monster;
  for (int i = 0; i < 10; ++i) Step(0.02f);
  EXPECT_EQ(sentMoves.size(), 1u);
  EXPECT_FALSE(scene->IsSpriteSelected(monster));
  EXPECT_TRUE(SkillManager::SelectedTarget.expired());
  // A tap on a window is not a tap on the world.
  sentMoves.clear();
  engine::SceneObject* window = loop.scene().CreateObject("Window", &canvas->gameObject());
  // The image gives the window something for the pointer to hit, so the tap counts as one on the
  // interface.
  window->AddComponent<engine::Image>();
  Tap({700, 300});
  for (int i = 0; i < 10; ++i) Step(0.02f);
  EXPECT_TRUE(sentMoves.empty());
}

TEST_F(GSceneInputTest, TheClickMarkShowsThroughOnlyUnderACoverOnTheGrid) {
  // Labels 1, 2 and 3 in the first three columns; column 12 is blocked under a cover label.
  SetColumns(0, 0, 1, 1);
  SetColumns(1, 1, 1, 2);
  SetColumns(2, 2, 1, 3);
  SetColumns(12, 12, 0, 1);
  struct Case {
    engine::Vector2 p;
    float transparency;
  };
  // Cells are 20 wide: x 45 is column 2 and x 250 is column 12. For x -5 the cell must round down
  // to column -1; cutting it to 0 would read label 1 and give 0.5.
  const Case cases[] = {
      {{5, 5}, 0.5f},     // label 1
      {{45, 5}, 0.5f},    // label 3: any odd label is a cover
      {{25, 5}, 1},       // label 2
      {{-5, 5}, 1},       // off the grid, left of it
      {{250, 5}, 1},      // blocked, though its label is odd
      {{1300, 5}, 1},     // off the grid, right of it
  };
  for (const Case& c : cases) {
    scene->SetClickMovePos(c.p);
    EXPECT_EQ(mark->Alpha(), c.transparency) << c.p.x;
    EXPECT_EQ(mark->transform().localPosition, (engine::Vector3{c.p.x, c.p.y, c.p.y / 10000})) << c.p.x;
  }
  scene->RemoveClickMovePos();
  EXPECT_EQ(scene->GetClickMovePos(), (engine::Vector2{}));
  EXPECT_EQ(mark->Alpha(), 1);
}

TEST_F(GSceneInputTest, JoyStickHeldTurnedAndReleased) {
  // One frame each 100 ms; a move goes 225 units at 150 a second, so the leader is still moving
  // when the stick is let go.
  const float kDeg = 3.14159265f / 180;
  auto at = [&](float degrees) { return engine::Vector2{std::cos(degrees * kDeg), std::sin(degrees * kDeg)}; };
  struct Frame {
    engine::Vector2 stick;  // zero: released
    const char* sent;       // "M" a move, "S" a stop, "" nothing
  };
  // Nine silent frames follow the first push because the direction is unchanged, and the repeat
  // comes a full second after the first move. After a turn the first frame is too early at 100 ms
  // and the second, at 200 ms, sends. The release stops once, and a stick that stays released
  // sends nothing.
  const Frame frames[] = {
      {at(0), "M"},                                                                     // 100: first push
      {at(0), ""}, {at(0), ""}, {at(0), ""}, {at(0), ""}, {at(0), ""},                  // 200-600
      {at(0), ""}, {at(0), ""}, {at(0), ""}, {at(0), ""},                               // 700-1000
      {at(0), "M"},                                                                     // 1100: a second held
      {at(22.5f), ""},                                                                  // 1200: turned, 100 ms
      {at(22.5f), "M"},                                                                 // 1300: 200 ms
      {at(45), ""},  {at(45), "M"}, {at(67.5f), ""}, {at(67.5f), "M"},                  // through sectors
      {{0, 0}, "S"},                                                                    // released
      {{0, 0}, ""},
  };

  std::string got, want;
  for (const Frame& f : frames) {
    if (f.stick.x == 0 && f.stick.y == 0) {
      stick->Release();
    } else {
      stick->Hold(f.stick);
    }
    // Emptied before each step, so every bracket in the result holds the commands of a single
    // frame.
    sent.clear();
    Step(0.1f);
    std::string frame;
    // A command other than a move or a stop becomes a question mark and fails the comparison
    // instead of passing unnoticed.
    for (int cmd : sent) frame += cmd == static_cast<int>(CMD_SPR_MOVE) ? "M" : cmd == static_cast<int>(CMD_SPR_STOPMOVE) ? "S" : "?";
    got += "[" + frame + "]";
    want += std::string("[") + f.sent + "]";
  }
  EXPECT_EQ(got, want);
  EXPECT_FALSE(leader->IsMoving);
  EXPECT_EQ(RBLeaderMovingManager::LeaderPositiveMoveToPos, (engine::Vector2{}));
}

TEST_F(GSceneInputTest, ALockedJoyStickOnlyTurnsTheLeader) {
  Global::Data->LockJoyStickMove = true;
  // Straight up is 90 degrees, which must turn the leader to UP without a move being sent.
  stick->Hold({0, 1});
  Step(0.1f);
  EXPECT_EQ(leader->Direction(), Enum::Direction::UP);
  EXPECT_EQ(scene->LastJoyStickDir, static_cast<int>(Enum::Direction16::None));
  EXPECT_EQ(Count(CMD_SPR_MOVE), 0);
}

TEST_F(GSceneInputTest, AGroundTapOrAJoyStickPushEndsTheAutomaticTravelQuestFireCampAndSale) {
  const struct {
    const char* what;
    std::function<void()> act;
  } cases[] = {{"ground tap", [this] { Tap({500, 200}); }},
               {"joystick", [this] {
                  stick->Hold({1, 0});
                  Step(0.1f);
                  stick->Release();
                }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The activities are marked as running by setting their state directly, and again for each
    // case, since the case before has ended them.
    AutoQuest::Instance()->TaskDbID = 1;
    AutoPathManager::Instance()->currentPaths = std::vector<std::int32_t>{1, 2};
    RBAutoFightManager::DoingAutoFireCamp = RBAutoFightManager::DoingAutoSell = true;
    c.act();
    // Quest and travel must have ended by the time the input returns; for a tap they stop on the
    // press, ahead of the queued handling.
    EXPECT_FALSE(AutoQuest::Instance()->IsAutoQuesting());
    EXPECT_FALSE(AutoPathManager::Instance()->IsAutoPathing());
    // For a ground tap, fire camp and sale end in the queued handling, so a few steps are needed
    // before their flags are checked.
    Steps(3);
    EXPECT_FALSE(RBAutoFightManager::DoingAutoFireCamp);
    EXPECT_FALSE(RBAutoFightManager::DoingAutoSell);
  }
}

}  // namespace
}  // namespace game

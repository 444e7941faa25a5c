/*
 * Drives the leader's movement in a simulated world and checks what comes out: the moves reported
 * to the server, the leader's position, the notices shown and whether the follow-up action ran. A
 * test typically shapes the map or the leader, issues a move, reads the report at once, then steps
 * time in small frames until arrival, a stop or the end of a chase. Expected coordinates follow
 * from a leader that starts at (100, 100) on cells of 20 units. The storyboard's text parser and
 * its adding of routes are tested here too, since routes reach it as text.
 */
#include "autoplay/RBLeaderMovingManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "autoplay/RBStoryBoard.h"
#include "ui/hud/HudTemplates.h"
#include "ui/hud/UIDecorationText.h"
#include "world/combat/SkillManager.h"
#include "world/InputTestSupport.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

struct LeaderMovingTest : ::testing::Test, testing::InputWorld {
  // Frames until the leader stops, at most two seconds.
  void Arrive() {
    // Running out of frames fails nothing here, so callers must assert the arrival themselves.
    for (int i = 0; i < 40 && leader->IsMoving; ++i) Step(0.05f);
  }
};

TEST(RBStoryBoardTest, PathTexts) {
  using Points = std::deque<engine::Vector2>;
  // No points means the text must be refused as a whole; a bad field is never skipped to save the
  // rest.
  struct Case {
    const char* text;
    bool skipFirst;
    std::optional<Points> points;
  };
  const Case cases[] = {
      {"120_88|124_90|130_96", true, Points{{124, 90}, {130, 96}}},
      {"120_88|124_90|130_96", false, Points{{120, 88}, {124, 90}, {130, 96}}},
      {"1_2|-3_4", true, Points{{-3, 4}}},
      {"", true, std::nullopt},
      {"1_2", false, std::nullopt},        // a start alone is no route
      {"1_2|3", true, std::nullopt},       // one field
      {"1_2|3_x", true, std::nullopt},     // not an integer
      {"a_b|3_4", true, Points{{3, 4}}},   // the skipped start is not read
      {"1_2||3_4", true, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(RBStoryBoard::ParsePath(c.text, c.skipFirst), c.points) << c.text;
  // Coordinates are cut, not rounded: 120.7 becomes 120.
  EXPECT_EQ(RBLeaderMovingManager::PathText({{120.7f, 88.2f}, {124, 90}, {130, 96}}), "120_88|124_90|130_96");
}

TEST_F(LeaderMovingTest, AWalkIsReportedMovedAlongAndEndsWithItsDoneAction) {
  int done = 0;
  // Set by hand because AutoFindRoad places no mark; it is there for MoveDone to remove.
  scene->SetClickMovePos({160, 100});
  RBLeaderMovingManager::AutoFindRoad(Point(160, 100), [&] { ++done; });
  // Destination first, then the path text, whose first point is the start.
  EXPECT_EQ(sentMoves, (std::vector<std::string>{"160,100 100_100|160_100"}));
  EXPECT_TRUE(leader->IsMoving);
  EXPECT_EQ(RBLeaderMovingManager::LeaderMoveToPos, (engine::Vector2{160, 100}));
  Arrive();
  EXPECT_EQ(leader->Coordinate(), Point(160, 100));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(RBLeaderMovingManager::LeaderMoveToPos, (engine::Vector2{}));
  EXPECT_EQ(scene->GetClickMovePos(), (engine::Vector2{})) << "the mark goes on arrival";
}

// Walk hands the new route over before AutoFindRoad stores the new action. MoveDone, run for the
// replaced walk, therefore clears only the old one, and points left in the route keep it from
// running.
TEST_F(LeaderMovingTest, AReplacedWalkDropsItsDoneAndTheSecondRunsOnArrival) {
  std::vector<int> done;
  RBLeaderMovingManager::AutoFindRoad(Point(300, 100), [&] { done.push_back(1); });
  Step(0.05f);
  // The second walk's action starts a third: the hand-over must not run the first's in between.
  RBLeaderMovingManager::AutoFindRoad(Point(100, 160), [&] {
    done.push_back(2);
    // Starting a walk inside an action works because MoveDone has already moved the action out of
    // Done and cleared the destination; clearing them afterwards would wipe what this call sets.
    RBLeaderMovingManager::AutoFindRoad(Point(160, 160), [&] { done.push_back(3); });
  });
  EXPECT_TRUE(done.empty()) << "the leader never reached the first spot";
  // Waits on the action, not on IsMoving: the third walk starts inside the second's end, so Arrive
  // would run through both.
  for (int i = 0; i < 40 && done.empty(); ++i) Step(0.05f);
  EXPECT_EQ(done, (std::vector<int>{2}));
  EXPECT_TRUE(leader->IsMoving) << "the walk the action started goes on";
  Arrive();
  EXPECT_EQ(done, (std::vector<int>{2, 3}));
  EXPECT_EQ(leader->Coordinate(), Point(160, 160));
}

TEST_F(LeaderMovingTest, ARouteToWhereTheLeaderStandsIsNoWalkAndIsDoneAtOnce) {
  int done = 0;
  RBLeaderMovingManager::AutoFindRoad(Point(100, 100), [&] { ++done; });
  EXPECT_TRUE(sentMoves.empty());
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(RBLeaderMovingManager::Done);
  // Under way elsewhere, a target under the leader's feet ends that walk without its action.
  int first = 0;
  RBLeaderMovingManager::AutoFindRoad(Point(300, 100), [&] { ++first; });
  Step(0.1f);
  const Point at = leader->Coordinate();
  // Drops the first walk's report, so the counts below belong to the second call alone.
  sent.clear();
  RBLeaderMovingManager::AutoFindRoad(at, [&] { ++done; });
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(leader->IsMoving);
  EXPECT_EQ(Count(CMD_SPR_MOVE), 0);
  EXPECT_EQ(Count(CMD_SPR_STOPMOVE), 1);
  // Extra frames would reveal a storyboard still moving the leader or a late run of the first
  // action.
  Steps(5);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(leader->Coordinate(), at);
}

TEST_F(LeaderMovingTest, AMoveClosesTheProgressBarAndItsEndHidesThePathText) {
  PlayZone* zone = PlayZone::GlobalPlayZone();
  ASSERT_NE(zone, nullptr);
  RegisterHudTemplates();
  zone->InitializeGameInterface();
  zone->ShowProgressBar(4, "x");
  ASSERT_TRUE(zone->IsProgressBarVisible());
  RBLeaderMovingManager::MoveByDirVector({1, 0}, 40);
  EXPECT_FALSE(zone->IsProgressBarVisible());
  zone->ShowTextAutoFindPath();
  UIDecorationText* text = zone->UITextAutoFindPath.Get();
  ASSERT_NE(text, nullptr);
  Arrive();
  EXPECT_FALSE(text->Visible()) << "on arrival";
  RBLeaderMovingManager::AutoFindRoad(Point(300, 100));
  zone->ShowTextAutoFindPath();
  // The sprite is left walking, so it is StopMove itself that hides the text, not the end of the
  // walk.
  RBLeaderMovingManager::StopMove(false, false);
  EXPECT_FALSE(text->Visible()) << "on a stop";
}

TEST_F(LeaderMovingTest, UnreachableKeepsThePreviousWalk) {
  // The action is empty but present, so that Done can be seen to survive the failed calls.
  RBLeaderMovingManager::AutoFindRoad(Point(300, 100), [] {});
  sent.clear();
  // Column 10 starts at x = 200, so the target at 250 lies in the other region and HasPath refuses
  // it before a route is searched. The wall below takes the other way out: HasPath agrees, but
  // FindPath returns nothing.
  SetColumns(10, kMapCellsX - 1, 1, 4);  // two regions
  RBLeaderMovingManager::AutoFindRoad(Point(250, 100), nullptr);
  SetColumns(10, kMapCellsX - 1, 1, 2);
  SetColumns(8, 8, 0, 2);  // one region, but a wall across it
  RBLeaderMovingManager::AutoFindRoad(Point(250, 100), nullptr);  // no route
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(Notifications(), (std::vector<std::string>{"Vị trí đích không thể đến được!", "Vị trí đích không thể đến được!"}));
  EXPECT_EQ(RBLeaderMovingManager::LeaderMoveToPos, (engine::Vector2{300, 100}));
  EXPECT_TRUE(RBLeaderMovingManager::Done);
}

TEST_F(LeaderMovingTest, NoStaminaMaximumCountsAsNoStaminaAndTheWalkStillRuns) {
  leader->RoleData->set_currentstamina(0);
  // A maximum of 0 is taken as 0 percent instead of being divided by, which picks the walking gait
  // first.
  leader->RoleData->set_maxstamina(0);
  RBLeaderMovingManager::AutoFindRoad(Point(160, 100));
  Step(0.05f);
  EXPECT_EQ(leader->CurrentAction(), Enum::KE_NPC_DOING::do_run) << "the storyboard's run replaces the walk";
  EXPECT_EQ(sentMoves.size(), 1u);
}

TEST_F(LeaderMovingTest, StopTellsTheServerOnlyOfARealStop) {
  RBLeaderMovingManager::StopMove(true, true);
  EXPECT_EQ(Count(CMD_SPR_STOPMOVE), 0) << "not moving";
  int done = 0;
  RBLeaderMovingManager::AutoFindRoad(Point(300, 100), [&] { ++done; });
  RBLeaderMovingManager::StopMove(false, false);
  EXPECT_EQ(done, 0) << "the sprite still walks";
  RBLeaderMovingManager::StopMove(true, true);
  EXPECT_EQ(done, 0) << "a stopped walk drops its action";
  EXPECT_FALSE(RBLeaderMovingManager::Done);
  EXPECT_FALSE(leader->IsMoving);
  // One in all: the first call found no movement, the second was told not to report, and only the
  // third did both.
  EXPECT_EQ(Count(CMD_SPR_STOPMOVE), 1);
}

TEST_F(LeaderMovingTest, AJoyStickStepGoesItsDistanceAndKeepsDone) {
  RBLeaderMovingManager::Done = [] {};
  RBLeaderMovingManager::MoveByDirVector({0, 0}, 100);
  EXPECT_TRUE(sentMoves.empty());
  // The direction has length 5, so 50 units along it add (30, 40) to the start.
  RBLeaderMovingManager::MoveByDirVector({3, 4}, 50);
  EXPECT_EQ(sentMoves, (std::vector<std::string>{"130,140 100_100|130_140"}));
  EXPECT_EQ(RBLeaderMovingManager::LeaderPositiveMoveToPos, (engine::Vector2{130, 140}));
  EXPECT_EQ(RBLeaderMovingManager::LeaderMoveToPos, (engine::Vector2{130, 140}));
}

TEST_F(LeaderMovingTest, AJoyStickStepIntoAnotherRegionStopsAtTheLastFreePointOfItsLine) {
  SetColumns(8, 8, 0, 2);                  // a wall
  // The region is what makes HasPath fail and the line get shortened. With the wall alone, the far
  // end would be kept and the empty route would end the move silently.
  SetColumns(9, kMapCellsX - 1, 1, 4);     // and another region behind it
  RBLeaderMovingManager::MoveByDirVector({1, 0}, 200);
  EXPECT_EQ(sentMoves, (std::vector<std::string>{"140,100 100_100|140_100"}));
  EXPECT_EQ(RBLeaderMovingManager::LeaderPositiveMoveToPos, (engine::Vector2{140, 100}));
  EXPECT_TRUE(Notifications().empty());
}

TEST_F(LeaderMovingTest, ALeaderOnABlockedCellStepsOffItBeforeWalking) {
  SetCell(5, 5, 0, 2);  // under the leader at (100, 100)
  RBLeaderMovingManager::AutoFindRoad(Point(300, 100));
  const Point moved = leader->Coordinate();
  EXPECT_NE(moved, Point(100, 100));
  // The free cell is picked at random, so only the bound of one cell is checked.
  EXPECT_LE(std::abs(moved.X - 100), 20);
  EXPECT_LE(std::abs(moved.Y - 100), 20);
  EXPECT_TRUE(scene->CanMoveByWorldPos(leader->PositionInVector2()));
  ASSERT_EQ(sentMoves.size(), 1u);
  // A prefix match: the reported route must begin at the new position, not at the blocked one.
  EXPECT_EQ(sentMoves[0].rfind("300,100 " + std::to_string(moved.X) + "_" + std::to_string(moved.Y) + "|", 0), 0u)
      << sentMoves[0];
}

TEST_F(LeaderMovingTest, AChaseEndsWithinItsDistance) {
  auto target = Make(GSpriteTypes::Monster, 50);
  target->SetCoordinate(Point(400, 100));
  int reached = 0;
  RBLeaderMovingManager::ChaseTarget(target, 60, [&] { ++reached; });
  EXPECT_TRUE(RBLeaderMovingManager::IsChasing());
  // Already sent when ChaseTarget returns, because the sequence takes its first step on starting.
  EXPECT_EQ(sentMoves, (std::vector<std::string>{"130,100 100_100|130_100"})) << "a 0.2 s leg at 150 a second";
  Steps(60, 0.05f);
  EXPECT_EQ(reached, 1);
  EXPECT_FALSE(RBLeaderMovingManager::IsChasing());
  EXPECT_LE(std::abs(leader->PosX() - 400), 60);
  // Stopped from outside, it does nothing more.
  target->SetCoordinate(Point(100, 400));
  RBLeaderMovingManager::ChaseTarget(target, 10, [&] { ++reached; });
  RBLeaderMovingManager::StopChasingTarget();
  // Counted after the stop, since the new chase has already sent its first leg.
  std::size_t moves = sentMoves.size();
  Steps(10, 0.05f);
  EXPECT_EQ(sentMoves.size(), moves);
  EXPECT_EQ(reached, 1);
}

TEST_F(LeaderMovingTest, AChaseThatCannotGetCloserGivesUpWithoutItsAction) {
  auto target = Make(GSpriteTypes::Monster, 50);
  int reached = 0;
  // No path: the first leg ends in another region.
  SetColumns(6, kMapCellsX - 1, 1, 4);
  target->SetCoordinate(Point(400, 100));
  // The test keeps the target alive, so an empty lock later means the reference was reset, not
  // that it expired.
  SkillManager::LastWaitingTarget = target;
  RBLeaderMovingManager::ChaseTarget(target, 60, [&] { ++reached; });
  Steps(10, 0.05f);
  EXPECT_FALSE(RBLeaderMovingManager::IsChasing());
  EXPECT_FALSE(SkillManager::LastWaitingTarget.lock()) << "the cast waiting for the chase is dropped";
  EXPECT_TRUE(sentMoves.empty());

  // A path, but no progress: the leader cannot move a step (speed 0), so each leg ends where it
  // starts and is no walk.
  SetColumns(6, kMapCellsX - 1, 1, 2);
  // The first check records the gap of 300 as the closest. The next five, 0.2 s apart, find it no
  // smaller, so the chase gives up after about 1 s: still running at 0.15 s, over by 1.5 s.
  leader->RoleData->set_movespeed(0);
  SkillManager::LastWaitingTarget = target;
  RBLeaderMovingManager::ChaseTarget(target, 60, [&] { ++reached; });
  Steps(3, 0.05f);
  EXPECT_TRUE(RBLeaderMovingManager::IsChasing());
  Steps(27, 0.05f);  // 1.5 s
  EXPECT_FALSE(RBLeaderMovingManager::IsChasing());
  EXPECT_FALSE(SkillManager::LastWaitingTarget.lock());
  EXPECT_TRUE(sentMoves.empty());
  EXPECT_EQ(reached, 0);
}

TEST_F(LeaderMovingTest, StoryboardAddsFromTheSpritesPositionAndStopsAll) {
  auto other = Make(GSpriteTypes::Monster, 50);
  other->SetCoordinate(Point(10, 10));
  RBStoryBoard& board = *RBStoryBoard::Instance();
  board.Add(other, "0_0|10_20", nullptr, Enum::KE_NPC_DOING::do_run, true);
  // The text's own start, 0_0, is replaced by where the sprite stands.
  EXPECT_EQ(other->MovePaths, (std::deque<engine::Vector2>{{10, 10}, {10, 20}}));
  board.Add(other, {0, 0}, {50, 50}, nullptr, Enum::KE_NPC_DOING::do_run);
  EXPECT_EQ(other->MovePaths, (std::deque<engine::Vector2>{{10, 10}, {10, 20}})) << "(0, 0) is no position";
  board.Add(other, {10, 10}, {50, 50}, nullptr, Enum::KE_NPC_DOING::do_run);
  EXPECT_EQ(other->MovePaths, (std::deque<engine::Vector2>{{10, 10}, {50, 50}}));
  board.RemoveAllStoryBoards();
  Point at = other->Coordinate();
  Steps(5);
  EXPECT_EQ(other->Coordinate(), at);
}

}  // namespace
}  // namespace game

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/RBGlobal.h"
#include "world/InputTestSupport.h"

namespace game {
namespace {

// Walks on the open input world of map 5, with NPC 7 at (200, 100).
struct QuestWalkTest : ::testing::Test, testing::InputWorld {
  QuestWalkTest() {
    scene->MapCode = 5;
    map->NpcListByID = GMapData::PointsByID{{7, Point(200, 100)}};
  }
};

TEST_F(QuestWalkTest, TheCurrentMapsNpcIsWalkedToAndAnythingElseHasNoRoute) {
  int arrived = 0;
  RBGlobal::QuestAutoFindPathToNPC(-1, 7, [&] { ++arrived; });
  for (int i = 0; i < 20 && leader->IsMoving; ++i) Step(0.1f);
  EXPECT_EQ(leader->Coordinate(), Point(200, 100));
  EXPECT_EQ(arrived, 1);
  RBGlobal::QuestAutoFindPath(5, 100, 100, [&] { ++arrived; });
  for (int i = 0; i < 20 && leader->IsMoving; ++i) Step(0.1f);
  EXPECT_EQ(arrived, 2);

  RBGlobal::QuestAutoFindPathToNPC(5, 8, [&] { ++arrived; });  // not on this map
  RBGlobal::QuestAutoFindPathToNPC(6, 7, [&] { ++arrived; });  // another map
  RBGlobal::QuestAutoFindPath(6, 200, 100, [&] { ++arrived; });
  EXPECT_FALSE(leader->IsMoving);
  Steps(5);
  EXPECT_EQ(arrived, 2);
  const std::vector<std::string> shown = Notifications();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "Không tìm thấy đường đi tương ứng!"), 3);
}

}  // namespace
}  // namespace game

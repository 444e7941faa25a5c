/*
 * Checks the quest walks of RBGlobal on a small simulated map. The fixture lists one point of each
 * kind and swaps in its own map groups, then the tests start walks, step the world and look at the
 * leader's position, the finish counter, the notices and the commands sent. Travel finds no route
 * here, so walks to other maps are judged by their notice and by a finish that never runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/AutoPathManager.h"
#include "data/Enum.h"
#include "data/Loader.h"
#include "data/MapRecords.h"
#include "net/TCPGameServerCmds.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "world/InputTestSupport.h"

namespace game {
namespace {

constexpr const char* kQuestWalkNoRoute = "Không tìm thấy đường đi tương ứng!";

// Walks on the open input world of map 5 (the role's map too), with NPC 7 at (200, 100), monster
// 8 at (300, 60) and grow point 9 at (140, 200); group -5 holds maps 3 and 5, group -6 map 7.
struct QuestWalkTest : ::testing::Test, testing::InputWorld {
  // Loader::AutoPaths is global, so the former value is kept here and put back by the destructor.
  std::shared_ptr<AutoPathXML> savedPaths = Loader::AutoPaths;

  QuestWalkTest() {
    scene->MapCode = 5;
    // The walks compare their target with the role's map code, so it has to agree with the
    // scene's.
    leader->RoleData->set_mapcode(5);
    map->NpcListByID = GMapData::PointsByID{{7, Point(200, 100)}};
    map->MonsterListByID = GMapData::PointsByID{{8, Point(300, 60)}};
    map->GrowPointListByID = GMapData::PointsByID{{9, Point(140, 200)}};
    auto paths = std::make_shared<AutoPathXML>();
    paths->MapGroups.Set(-5, AutoPathXML::MapGroup{-5, "Thành thị", {3, 5}});
    paths->MapGroups.Set(-6, AutoPathXML::MapGroup{-6, "Làng", {7}});
    Loader::AutoPaths = paths;
  }
  ~QuestWalkTest() override { Loader::AutoPaths = savedPaths; }

  // Gives up after 100 steps of 0.1, so a walk that never ends fails a later check instead of
  // hanging the test.
  void WalkOut() {
    for (int i = 0; i < 100 && leader->IsMoving; ++i) Step(0.1f);
  }
  long Count(const std::string& notice) const {
    const std::vector<std::string> shown = Notifications();
    return std::count(shown.begin(), shown.end(), notice);
  }
  long Sent(TCPGameServerCmds cmd) const { return std::count(sent.begin(), sent.end(), static_cast<int>(cmd)); }
};

TEST_F(QuestWalkTest, TravelIsNeededOnlyForAnotherMapOrAGroupWithoutTheCurrentMap) {
  const struct {
    int code;
    // Group -5 holds the current map 5 and -6 does not; -9 is no known group and 0 names no map,
    // so neither asks for travel.
    bool need;
  } cases[] = {{-5, false}, {-6, true}, {-9, false}, {0, false}, {5, false}, {6, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(RBGlobal::IsNeedFindPathToOtherMaps(c.code), c.need);
    // The counter is new for each case, so a finish that runs twice would show as well.
    int done = 0;
    RBGlobal::QuestAutoFindPathToMap(c.code, [&] { ++done; });
    EXPECT_EQ(done, c.need ? 0 : 1) << "no travel: the finish runs at once";
  }
  // This branch's travel finds no route: both travels are told and leave no travel behind.
  EXPECT_EQ(Count(kQuestWalkNoRoute), 2);
  EXPECT_FALSE(AutoPathManager::Instance()->IsAutoPathing());
  EXPECT_FALSE(AutoPathManager::Instance()->FinishMoveByPaths);
}

TEST_F(QuestWalkTest, TheCurrentMapsListedPointsAreWalkedToAndAnUnknownIdDoesNothing) {
  using Walk = void (*)(int, int, RBGlobal::Action);
  const struct {
    const char* what;
    Walk walk;
    int id;
    Point at;
  } cases[] = {{"npc", &RBGlobal::QuestAutoFindPathToNPC, 7, Point(200, 100)},
               {"monster", &RBGlobal::QuestAutoFindPathToMonster, 8, Point(300, 60)},
               {"grow point", &RBGlobal::QuestAutoFindPathToGrowPoint, 9, Point(140, 200)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int arrived = 0;
    c.walk(5, c.id, [&] { ++arrived; });
    WalkOut();
    EXPECT_EQ(leader->Coordinate(), c.at);
    EXPECT_EQ(arrived, 1);
    // An id of another list (or none) is not on this map's list: no walk, no notice.
    const std::size_t before = Notifications().size();
    // Forgets the commands of the finished walk, so the check below sees only what the unknown id
    // causes.
    sent.clear();
    // Code -5 contains map 5, so no travel is asked for and the lookup goes to the current lists,
    // with ids 107, 108 and 109 that none of them hold.
    c.walk(-5, 100 + c.id, [&] { ++arrived; });
    Steps(3);
    EXPECT_FALSE(leader->IsMoving);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(Notifications().size(), before);
    EXPECT_EQ(arrived, 1);
  }
}

TEST_F(QuestWalkTest, WalksAnotherMapAskTravelAndAnUnreachableSpotIsTold) {
  int arrived = 0;
  // NPC 7 is listed on the current map, yet asking for it on map 6 must go to travel and not walk
  // to the local one.
  RBGlobal::QuestAutoFindPathToNPC(6, 7, [&] { ++arrived; });
  RBGlobal::QuestAutoFindPath(-6, 200, 100, [&] { ++arrived; });
  EXPECT_FALSE(leader->IsMoving);
  EXPECT_EQ(Count(kQuestWalkNoRoute), 2);

  SetCell(15, 5, 0, 2);  // the cell of (300, 100)
  // The map matches this time, so the walk gets as far as the test of the spot itself and fails
  // there with a different notice.
  RBGlobal::QuestAutoFindPath(5, 300, 100, [&] { ++arrived; });
  Steps(3);
  EXPECT_FALSE(leader->IsMoving);
  EXPECT_EQ(Count("Vị trí đích không thể đến được!"), 1);
  EXPECT_EQ(arrived, 0);
}

TEST_F(QuestWalkTest, AHeldLeaderIsToldAndAWalkingOneIsStoppedFirst) {
  // A null finish is allowed.
  RBGlobal::QuestAutoFindPath(5, 300, 100, nullptr);
  Step(0.1f);
  ASSERT_TRUE(leader->IsMoving);
  int arrived = 0;
  // Issued in mid-walk, so the leader has to be stopped before the new road is taken.
  RBGlobal::QuestAutoFindPath(5, 100, 200, [&] { ++arrived; });
  WalkOut();
  EXPECT_EQ(leader->Coordinate(), Point(100, 200)) << "the second walk replaced the first";
  EXPECT_EQ(arrived, 1);

  leader->AddSeriesState(Enum::KE_STATE::emSTATE_STUN, 5);
  sent.clear();
  RBGlobal::QuestAutoFindPath(5, 300, 100, [&] { ++arrived; });
  RBGlobal::QuestAutoFindPathToNPC(5, 7, [&] { ++arrived; });
  // The held check comes before the route search, so this request adds a third held notice and not
  // one about a missing route.
  RBGlobal::QuestAutoFindPathToMap(6, [&] { ++arrived; });
  Steps(3);
  EXPECT_EQ(Count("Bạn đang bị trạng thái khống chế, không thể di chuyển!"), 3);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(arrived, 1);
}

TEST_F(QuestWalkTest, AFarWalkMountsAWornHorseFirst) {
  const int horseSlot = static_cast<int>(Enum::KE_EQUIP_POSITION::emEQUIPPOS_HORSE);
  const struct {
    const char* what;
    int x;
    bool horse, riding;
    // Distances are counted from (100, 100): x 1099 is 999 away, just short of the limit, and 1100
    // is exactly on it.
    long toggles;
  } cases[] = {{"999 units", 1099, true, false, 0},
               {"1000 units", 1100, true, false, 1},
               {"riding", 1100, true, true, 0},
               {"no horse worn", 1100, false, false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    leader->SetCoordinate(Point(100, 100));
    // Role and position carry over between the cases, so both are set anew each time.
    leader->RoleData->clear_goodsdatalist();
    GoodsData* goods = leader->RoleData->add_goodsdatalist();
    goods->set_goodsid(500);
    // The item is always in the bag; only its slot tells a worn horse from one merely carried.
    goods->set_using_(c.horse ? horseSlot : -1);
    leader->RoleData->set_isriding(c.riding);
    sent.clear();
    RBGlobal::QuestAutoFindPath(5, c.x, 100, nullptr);
    EXPECT_EQ(Sent(TCPGameServerCmds::CMD_RB_TOGGLE_HORSE_STATE), c.toggles);
    // The walk starts in each case, whether or not a horse was asked for.
    EXPECT_TRUE(leader->IsMoving);
    // Leaves the leader standing, so the next case does not begin in mid-walk.
    RBLeaderMovingManager::StopMove(true, false);
  }
}

}  // namespace
}  // namespace game

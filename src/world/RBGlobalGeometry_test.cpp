// The straight-line helpers, the ring search and the direction tables of the current map.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "autoplay/LineSmoother.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "world/GMapData.h"
#include "world/PathFinderFast.h"
#include "world/testdata/GridTestSupport.h"

namespace game {
namespace {

using testsupport::RandomMap;

struct RBGlobalGeometryTest : ::testing::Test {
  ~RBGlobalGeometryTest() override { Global::CurrentMapData.reset(); }
  // An open map of w x h cells, published as the current one.
  std::shared_ptr<GMapData> Open(int w, int h) {
    map = RandomMap(w, h, 0, 1);
    Global::CurrentMapData = map;
    return map;
  }
  std::shared_ptr<GMapData> map;
};

TEST_F(RBGlobalGeometryTest, BresenhamRunsFromTheStartAndStopsBeforeTheFirstRejectedCell) {
  Open(16, 16);
  std::vector<Point> line;
  EXPECT_TRUE(RBGlobal::Bresenham(line, {5, 2}, {1, 4}, *map));
  EXPECT_EQ(line, (std::vector<Point>{{5, 2}, {4, 3}, {3, 3}, {2, 4}, {1, 4}})) << "walked from (1, 4), reversed";
  EXPECT_TRUE(RBGlobal::Bresenham(line, {2, 1}, {3, 6}, *map));
  EXPECT_EQ(line.front(), Point(2, 1));
  EXPECT_EQ(line.back(), Point(3, 6));
  EXPECT_EQ(line.size(), 6u);

  map->Obstructions.Set(3, 3, 0);
  EXPECT_FALSE(RBGlobal::Bresenham(line, {5, 2}, {1, 4}, *map));
  EXPECT_EQ(line, (std::vector<Point>{{5, 2}, {4, 3}}));
  // The last allocated column is rejected like a blocked cell: the line stops there, it does not
  // step over it.
  EXPECT_FALSE(RBGlobal::Bresenham(line, {12, 8}, {15, 8}, *map));
  EXPECT_EQ(line, (std::vector<Point>{{12, 8}, {13, 8}, {14, 8}}));
  EXPECT_EQ(RBGlobal::GetLinearPath({{-1, 0}, {0, 0}}, *map), std::vector<Point>{}) << "off the grid first";
}

TEST_F(RBGlobalGeometryTest, FindLinearNoObsPointGivesTheCornerOfTheFarthestWalkableCell) {
  EXPECT_EQ(RBGlobal::FindLinearNoObsPoint({10, 10}, {300, 10}), (engine::Vector2{10, 10})) << "no map";
  Open(32, 32);
  map->Obstructions.Set(10, 0, 0);
  EXPECT_EQ(RBGlobal::FindLinearNoObsPoint({25, 5}, {300, 5}), (engine::Vector2{180, 0}));
  EXPECT_EQ(RBGlobal::FindLinearNoObsPoint({25, 5}, {30, 15}), (engine::Vector2{25, 5})) << "one cell";
  map->Obstructions.Set(2, 0, 0);
  EXPECT_EQ(RBGlobal::FindLinearNoObsPoint({25, 5}, {300, 5}), (engine::Vector2{25, 5})) << "only its own cell";
}

TEST_F(RBGlobalGeometryTest, TheRingSearchTriesCornersFirstAndAlsoStartsInTheLastColumn) {
  Open(16, 16);
  // Blocked all round (5, 5) at distance 1; at distance 2 both (7, 7) and (7, 5) are open.
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) map->Obstructions.Set(5 + dx, 5 + dy, 0);
  EXPECT_EQ(RBGlobal::GetRandomNoObsPointAroundPos({5, 5}), Point(7, 7));
  map->Obstructions.Set(7, 7, 0);
  map->Obstructions.Set(7, 3, 0);
  map->Obstructions.Set(3, 7, 0);
  map->Obstructions.Set(3, 3, 0);
  EXPECT_EQ(RBGlobal::GetRandomNoObsPointAroundPos({5, 5}), Point(7, 5));
  EXPECT_EQ(RBGlobal::GetRandomNoObsPointAroundPos({1, 1}), Point(1, 1)) << "walkable: itself";
  // In the last column (never walkable) the search still runs.
  EXPECT_EQ(RBGlobal::GetRandomNoObsPointAroundPos({15, 9}), Point(14, 10));
  EXPECT_EQ(RBGlobal::GetRandomNoObsPointAroundPos({9, 15}), Point(10, 14));
  // Far off the grid: the first ring is wholly outside.
  EXPECT_EQ(RBGlobal::GetRandomNoObsPointAroundPos({-50, -50}), Point(-50, -50));
  // Nothing walkable anywhere: the rings run out at the map's edge.
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 16; ++y) map->Obstructions.Set(x, y, 0);
  EXPECT_EQ(RBGlobal::GetRandomNoObsPointAroundPos({4, 4}), Point(4, 4));
}

TEST_F(RBGlobalGeometryTest, HasBarrierChecksTheFourCellsAtAWholeCornerExactly) {
  Open(32, 16);
  // The line between the centres of (0, 0) and (23, 7) meets the corner (12, 4) exactly; the
  // cell (11, 4) touches the line nowhere else.
  map->Obstructions.Set(11, 4, 0);
  EXPECT_TRUE(PathFinderFast::hasBarrier(*map, {0, 0}, {23, 7}));
  EXPECT_TRUE(PathFinderFast::hasBarrier(*map, {23, 7}, {0, 0}));
  map->Obstructions.Set(11, 4, 1);
  EXPECT_FALSE(PathFinderFast::hasBarrier(*map, {0, 0}, {23, 7}));
  EXPECT_FALSE(PathFinderFast::hasBarrier(*map, {4, 4}, {4, 4}));
  map->Obstructions.Set(9, 9, 0);
  EXPECT_TRUE(PathFinderFast::hasBarrier(*map, {4, 4}, {9, 9})) << "the far end blocked";
  EXPECT_TRUE(PathFinderFast::hasBarrier(*map, {4, 4}, {31, 4})) << "the last column";
}

TEST_F(RBGlobalGeometryTest, SmoothingKeepsACornerWhoseShortcutCrossesABlockedCell) {
  Open(16, 16);
  // From (0, 0) to (2, 1) the straight line passes through (1, 1), which the Bresenham cells
  // (0, 0), (1, 0), (2, 1) leave out.
  map->Obstructions.Set(1, 1, 0);
  const std::vector<Point> path{{0, 0}, {1, 0}, {2, 1}};
  EXPECT_EQ(LineSmoother::SmoothPath(path, *map), path);
  map->Obstructions.Set(1, 1, 1);
  EXPECT_EQ(LineSmoother::SmoothPath(path, *map), (std::vector<Point>{{0, 0}, {2, 1}}));
  // Under two points: unchanged.
  EXPECT_EQ(LineSmoother::SmoothPath({{3, 3}}, *map), (std::vector<Point>{{3, 3}}));
  EXPECT_EQ(LineSmoother::SmoothPath({}, *map), std::vector<Point>{});
}

TEST_F(RBGlobalGeometryTest, PointsTurnIntoRealCellsAndCellsIntoTheirCornersByTheMapsCellSize) {
  struct Case {
    const char* what;
    int cellWidth, cellHeight;  // 0: no map data, 20-unit cells
    engine::Vector2 world;
    engine::Vector2 cells;
    Point cell;
    engine::Vector2 corner;
  };
  const Case cases[] = {
      {"no map", 0, 0, {45, -30}, {2.25f, -1.5f}, {3, -2}, {60, -40}},
      {"20-unit cells", 20, 20, {419, 0}, {20.95f, 0}, {20, 0}, {400, 0}},
      {"the map's own cells", 16, 32, {40, 48}, {2.5f, 1.5f}, {2, 3}, {32, 96}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Global::CurrentMapData.reset();
    if (c.cellWidth) {
      Open(8, 8);
      map->GridSizeX = c.cellWidth;
      map->GridSizeY = c.cellHeight;
    }
    const engine::Vector2 cells = RBGlobal::WorldPositionToGridPosition(c.world);
    EXPECT_FLOAT_EQ(cells.x, c.cells.x);
    EXPECT_FLOAT_EQ(cells.y, c.cells.y);
    EXPECT_EQ(RBGlobal::GridPositionToWorldPosition(c.cell), c.corner);
  }
}

TEST(RBGlobalDirectionsTest, TablesAtTheirEdges) {
  using D = Enum::Direction;
  using D16 = Enum::Direction16;
  const std::pair<int, D> to8[] = {{0, D::DOWN},      {1, D::DOWN_LEFT}, {3, D::DOWN_LEFT},  {4, D::LEFT},
                                   {5, D::UP_LEFT},   {7, D::UP_LEFT},   {8, D::UP},         {9, D::UP_RIGHT},
                                   {11, D::UP_RIGHT}, {12, D::RIGHT},    {13, D::DOWN_RIGHT}, {15, D::DOWN_RIGHT},
                                   {16, D::DOWN_RIGHT}, {-1, D::DOWN_RIGHT}};
  for (auto [d, want] : to8) EXPECT_EQ(RBGlobal::Dir16ToDir8(d), want) << d;
  const std::pair<int, D16> to16[] = {{0, D16::Down}, {2, D16::Left}, {4, D16::Up}, {6, D16::Right},
                                      {7, D16::Down_Right}, {8, D16::Down_Right}, {-1, D16::Down_Right}};
  for (auto [d, want] : to16) EXPECT_EQ(RBGlobal::Dir8ToDir16(d), want) << d;
  const std::pair<int, int> flip[] = {{0, 0}, {4, 4}, {5, 3}, {6, 2}, {7, 1}, {8, -1}, {-1, -1}};
  for (auto [d, want] : flip) EXPECT_EQ(RBGlobal::GetAutoFlipDirection(d), want) << d;
}

}  // namespace
}  // namespace game

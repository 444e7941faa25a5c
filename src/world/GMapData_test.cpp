/*
 * Checks the sizing, filling, walkability and region rules of the map data, and that disposal
 * drops its lists. Most cases size a map first and then write cells directly, choosing values on
 * both sides of each limit. The region test goes through RBGlobal::HasPath and therefore publishes
 * its map in Global::CurrentMapData, which it must reset before it ends.
 */
#include "world/GMapData.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/Global.h"
#include "shell/RBGlobal.h"

namespace game {
namespace {

TEST(GMapDataTest, GridSidesArePowersOfTwoAndRefusedBeyondTheCap) {
  struct Case {
    int units;
    std::optional<int> cells;
  };
  // The pairs straddle each limit: 1280 units are exactly 64 cells, 1281 need 65 and round up to
  // 128, and 81920 is 4096 cells of 20 units.
  const Case cases[] = {{1, 1},         {20, 1},        {21, 2},          {1280, 64},      {1281, 128},
                        {2000, 128},    {81920, 4096},  {81921, std::nullopt}, {0, std::nullopt},
                        {-20, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(GMapData::GridCells(c.units), c.cells) << c.units;

  GMapData map;
  std::string why;
  // 2000 units need 100 cells and 1281 need 65; both round up to 128.
  ASSERT_TRUE(map.SizeGrids(2000, 1281, 100, 65, why));
  EXPECT_EQ(map.GridSizeXNum, 128);
  EXPECT_EQ(map.GridSizeYNum, 128);
  EXPECT_EQ(map.Obstructions.Width(), 128);
  EXPECT_EQ(map.BlurPositions.Height(), 128);
  // Refused sizes change nothing, the grids included.
  for (auto [w, h, ox, oy] : {std::array{0, 100, 1, 1}, std::array{100, -1, 1, 1}, std::array{81921, 20, 1, 1},
                              std::array{100, 100, 0, 5}, std::array{100, 100, 5, 4097}}) {
    // Cleared each time so that the message of an earlier refusal cannot satisfy the check below.
    why.clear();
    EXPECT_FALSE(map.SizeGrids(w, h, ox, oy, why)) << w << "x" << h << " " << ox << "x" << oy;
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(map.MapWidth, 2000);
    EXPECT_EQ(map.Obstructions.Width(), 128);
  }
}

TEST(GMapDataTest, AShortGridFileFillsColumnsFirstAndLeavesTheRestBlocked) {
  GMapData map;
  std::string why;
  // 1280 / 20 is already a power of two, so the grid is 64 x 64 with no padding.
  ASSERT_TRUE(map.SizeGrids(1280, 1280, 64, 64, why));
  map.Obstructions.FillColumnMajor(std::vector<std::uint8_t>(100, 1));
  // 100 bytes: column 0 whole (64), then column 1 rows 0 to 35.
  EXPECT_EQ(map.Obstructions.Get(0, 0), 1);
  EXPECT_EQ(map.Obstructions.Get(0, 63), 1);
  EXPECT_EQ(map.Obstructions.Get(1, 35), 1);
  EXPECT_EQ(map.Obstructions.Get(1, 36), 0);
  EXPECT_EQ(map.Obstructions.Get(2, 0), 0);
  int set = 0;
  for (int x = 0; x < 64; ++x)
    for (int y = 0; y < 64; ++y) set += map.Obstructions.Get(x, y);
  // Each filled cell holds 1, so the sum counts them and shows that no byte landed elsewhere.
  EXPECT_EQ(set, 100);
  // Bytes beyond the grid are ignored.
  map.BlurPositions.FillColumnMajor(std::vector<std::uint8_t>(64 * 64 + 10, 2));
  EXPECT_EQ(map.BlurPositions.Get(63, 63), 2);
}

// A grid wider than high and one higher than wide keep every cell apart (no folding of rows).
TEST(GMapDataTest, CellsOfOblongGridsAreDistinct) {
  for (auto [w, h] : {std::pair{128, 64}, std::pair{64, 128}}) {
    ByteGrid grid(w, h);
    // The values run from 1 to 251: they fit a byte and never equal the 0 of an untouched or
    // off-grid cell. Every write precedes the first read, so two cells sharing storage would show
    // up.
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y) grid.Set(x, y, static_cast<std::uint8_t>((x * 7 + y * 13) % 251 + 1));
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y) ASSERT_EQ(grid.Get(x, y), (x * 7 + y * 13) % 251 + 1) << x << "," << y;
  }
}

TEST(GMapDataTest, CanMoveStopsBeforeTheLastColumnAndRowAndTheMapsOwnCells) {
  GMapData map;
  std::string why;
  ASSERT_TRUE(map.SizeGrids(1281, 1280, 65, 60, why));  // 128 x 64 allocated, 65 x 60 real
  // Every allocated cell is opened, so a false below can come only from the rectangle's bounds.
  for (int x = 0; x < 128; ++x)
    for (int y = 0; y < 64; ++y) map.Obstructions.Set(x, y, 1);
  struct Case {
    int x, y;
    bool walkable;
  };
  // (64, 59) is the last of the map's own cells, and 65 and 60 are the first beyond them. 127 and
  // 63 are the last allocated column and row.
  const Case cases[] = {{0, 0, true},    {64, 59, true},  {65, 0, false},  {0, 60, false}, {127, 0, false},
                        {0, 63, false},  {-1, 0, false},  {0, -1, false},  {128, 0, false}, {0, 64, false}};
  for (const Case& c : cases) EXPECT_EQ(map.CanMove(c.x, c.y), c.walkable) << c.x << "," << c.y;
  // Inside the rectangle, a 0 byte alone is enough to block.
  map.Obstructions.Set(3, 3, 0);
  EXPECT_FALSE(map.CanMove(3, 3));

  // The map's real size at a power of two: its last column is still the allocated one.
  GMapData square;
  ASSERT_TRUE(square.SizeGrids(1280, 1280, 64, 64, why));
  for (int y = 0; y < 64; ++y) square.Obstructions.Set(63, y, 1);
  // The byte is 1, but 63 < 64 - 1 fails.
  EXPECT_FALSE(square.CanMove(63, 10));
  // A default map has zero columns, so even x = 0 fails the test x < -1.
  EXPECT_FALSE(GMapData{}.CanMove(0, 0)) << "no grid";
}

TEST(GMapDataTest, RegionsDifferingInTheLowestBitAreOneAndOffGridCellsAreInNone) {
  auto map = std::make_shared<GMapData>();
  std::string why;
  ASSERT_TRUE(map->SizeGrids(200, 200, 10, 10, why));  // 16 x 16
  // 4 and 5 differ only in the lowest bit; 4 and 6 differ in the next one, which makes them
  // separate regions.
  map->BlurPositions.Set(1, 1, 4);
  map->BlurPositions.Set(2, 2, 5);
  map->BlurPositions.Set(3, 3, 6);
  Global::CurrentMapData = map;
  // A point 5 units inside the cell: (1, 1) gives (25, 25), which CellOf maps back to (1, 1).
  auto world = [](int x, int y) { return engine::Vector2{x * 20.f + 5, y * 20.f + 5}; };
  EXPECT_TRUE(RBGlobal::HasPath(world(1, 1), world(2, 2)));
  EXPECT_FALSE(RBGlobal::HasPath(world(1, 1), world(3, 3)));
  // Off the grid (negative too) is no region, even beside a cell of label 0.
  EXPECT_FALSE(RBGlobal::HasPath(world(0, 0), {-5, 5}));
  // x is 16 * 20 + 5 = 325, in column 16, the first past a grid 16 wide.
  EXPECT_FALSE(RBGlobal::HasPath(world(0, 0), world(16, 0)));
  // 1e30 is beyond the 1e6 limit of CellOf, which answers -1 for it.
  EXPECT_FALSE(RBGlobal::HasPath(world(0, 0), {1e30f, 0}));
  // The global outlives this test, so it is released here; that also sets up the case without a
  // map.
  Global::CurrentMapData.reset();
  EXPECT_FALSE(RBGlobal::HasPath(world(1, 1), world(2, 2))) << "no map data";
}

TEST(GMapDataTest, DisposeDropsTheLists) {
  GMapData map;
  // One list of each shape, named and by ID, plus one of the rules' lists, which is emptied
  // through Setting.Dispose.
  map.Teleport.emplace(GMapData::NamedPoints{{"a", {1, 2}}});
  map.MonsterListByID.emplace(GMapData::PointsByID{{1, {1, 2}}});
  map.Setting.BanItems = {3};
  map.Dispose();
  EXPECT_FALSE(map.Teleport);
  EXPECT_FALSE(map.MonsterListByID);
  EXPECT_TRUE(map.Setting.BanItems.empty());
}

}  // namespace
}  // namespace game

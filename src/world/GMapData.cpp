/*
 * Turns a map's size in world units into grid dimensions, allocates and fills the byte grids, and
 * answers cell and region questions on them. SizeGrids has to come before FillColumnMajor, because
 * a fill writes only into cells already allocated. CellOf gives the cell numbers that the grid
 * lookups take.
 */
#include "world/GMapData.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include <fmt/format.h>

namespace game {

void ByteGrid::FillColumnMajor(std::span<const std::uint8_t> bytes) {
  // An empty grid makes n 0, so the division by its zero height is never reached.
  std::size_t n = std::min(bytes.size(), cells_.size());
  for (std::size_t k = 0; k < n; ++k) {
    // With height 64, byte 100 goes to x = 100 / 64 = 1 and y = 100 % 64 = 36.
    int x = static_cast<int>(k / static_cast<std::size_t>(height_));
    int y = static_cast<int>(k % static_cast<std::size_t>(height_));
    cells_[Index(x, y)] = bytes[k];
  }
}

std::optional<int> GMapData::GridCells(int mapUnits) {
  if (mapUnits < 1) return std::nullopt;
  // Division rounded up: 1280 units need 64 cells, 1281 need 65.
  int needed = (mapUnits - 1) / kCellSize + 1;
  if (needed > kMaxGridCells) return std::nullopt;
  // 65 becomes 128. The cap is itself a power of two, so rounding up cannot pass it.
  return static_cast<int>(std::bit_ceil(static_cast<unsigned>(needed)));
}

bool GMapData::SizeGrids(int mapWidth, int mapHeight, int originXNum, int originYNum, std::string& why) {
  std::optional<int> xNum = GridCells(mapWidth);
  std::optional<int> yNum = GridCells(mapHeight);
  if (!xNum || !yNum) {
    why = fmt::format("a map of {0} x {1} units is refused: each side is 1 to {2} units", mapWidth, mapHeight,
                      kMaxGridCells * kCellSize);
    return false;
  }
  // Both refusals come before the first assignment, which keeps the old sizes and grids intact.
  if (originXNum < 1 || originYNum < 1 || originXNum > kMaxGridCells || originYNum > kMaxGridCells) {
    why = fmt::format("a grid of {0} x {1} cells is refused: each side is 1 to {2} cells", originXNum, originYNum,
                      kMaxGridCells);
    return false;
  }
  MapWidth = mapWidth;
  MapHeight = mapHeight;
  GridSizeX = GridSizeY = kCellSize;
  GridSizeXNum = *xNum;
  GridSizeYNum = *yNum;
  OriginGridSizeXNum = originXNum;
  OriginGridSizeYNum = originYNum;
  Obstructions = ByteGrid(GridSizeXNum, GridSizeYNum);
  BlurPositions = ByteGrid(GridSizeXNum, GridSizeYNum);
  return true;
}

int GMapData::CellOf(float world) {
  // Beyond any grid (or not a number): a cell off every grid, without an undefined conversion.
  constexpr float kFar = 1e6f;
  // Written as a negated range because NaN fails both comparisons and so lands here too.
  if (!(world > -kFar && world < kFar)) return -1;
  // Floor before the cast: -5 / 20 = -0.25 gives -1, while plain truncation would give cell 0.
  return static_cast<int>(std::floor(world / kCellSize));
}

bool GMapData::SameRegion(Point a, Point b) const {
  if (!BlurPositions.Contains(a.X, a.Y) || !BlurPositions.Contains(b.X, b.Y)) return false;
  // XOR leaves the differing bits: 4 ^ 5 = 1 is one region, 4 ^ 6 = 2 is two.
  return (BlurPositions.Get(a.X, a.Y) ^ BlurPositions.Get(b.X, b.Y)) < 2;
}

// The grids and sizes stay, so CanMove still answers after this.
void GMapData::Dispose() {
  Teleport.reset();
  NpcList.reset();
  NpcListByID.reset();
  MonsterList.reset();
  MonsterListByID.reset();
  GrowPointList.reset();
  GrowPointListByID.reset();
  Zone.reset();
  Setting.Dispose();
}

}  // namespace game

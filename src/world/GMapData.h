#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/MapRecords.h"
#include "engine/Math.h"
#include "shell/Point.h"

namespace game {

// One byte per cell of a width x height grid, cell (x, y) stored at y * width + x. A cell off the
// grid (negative too) reads as 0: blocked, and in no region.
class ByteGrid {
 public:
  ByteGrid() = default;
  // Sizes are the caller's to check (GMapData::SizeGrids).
  ByteGrid(int width, int height)
      : width_(width), height_(height), cells_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool empty() const { return cells_.empty(); }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  std::uint8_t Get(int x, int y) const { return Contains(x, y) ? cells_[Index(x, y)] : 0; }
  void Set(int x, int y, std::uint8_t value) {
    if (Contains(x, y)) cells_[Index(x, y)] = value;
  }
  // The archive's layout, x-major: byte k is cell (k div height, k mod height). A short list leaves
  // the rest as it was; bytes beyond the grid are ignored.
  void FillColumnMajor(std::span<const std::uint8_t> bytes);

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> cells_;
};

// The loaded map: its record's size, its rules, its lists and its two grids. Owned by the scene and
// published as Global::CurrentMapData.
struct GMapData {
  static constexpr int kCellSize = 20;
  // The longest side a grid may have, in cells.
  static constexpr int kMaxGridCells = 4096;

  using NamedPoints = std::vector<std::pair<std::string, Point>>;
  using PointsByID = std::map<int, Point>;

  // Nothing fills it: no cell is safe.
  ByteGrid SafeAreas;
  engine::Vector2 RealMapSize;
  std::optional<NamedPoints> Teleport;
  std::optional<NamedPoints> NpcList;
  std::optional<PointsByID> NpcListByID;
  std::optional<NamedPoints> MonsterList;
  std::optional<PointsByID> MonsterListByID;
  // Unset when the map names no grow-point list.
  std::optional<NamedPoints> GrowPointList;
  std::optional<PointsByID> GrowPointListByID;
  std::optional<NamedPoints> Zone;
  MapSetting Setting;
  int MapWidth = 0;
  int MapHeight = 0;
  int GridSizeX = kCellSize;
  int GridSizeY = kCellSize;
  int GridSizeXNum = 0;
  int GridSizeYNum = 0;
  int OriginGridSizeXNum = 0;
  int OriginGridSizeYNum = 0;
  // 0 blocked; any other byte walkable, and the cost of entering the cell.
  ByteGrid Obstructions;
  // Region labels: two labels that differ only in the lowest bit are one region.
  ByteGrid BlurPositions;

  engine::Vector2 MapSize() const { return {static_cast<float>(MapWidth), static_cast<float>(MapHeight)}; }

  // The allocated cells for a side of that many world units: the smallest power of two not below
  // the cells it needs. None for a side under 1 unit or needing more than kMaxGridCells.
  static std::optional<int> GridCells(int mapUnits);
  // Takes the obstruction description's sizes and allocates both grids, all 0. A refused size (see
  // GridCells; origin counts of 1 to kMaxGridCells) changes nothing and says why.
  bool SizeGrids(int mapWidth, int mapHeight, int originXNum, int originYNum, std::string& why);

  // The cell under a world coordinate (floored, so a negative coordinate is off the grid).
  static int CellOf(float world);
  static Point CellOf(const engine::Vector2& world) { return {CellOf(world.x), CellOf(world.y)}; }
  // Inside the walkable rectangle: below the last allocated column and row and within the map's
  // own cells.
  bool InWalkableRect(int x, int y) const {
    return x >= 0 && y >= 0 && x < GridSizeXNum - 1 && x < OriginGridSizeXNum && y < GridSizeYNum - 1 &&
           y < OriginGridSizeYNum;
  }
  // The one walkability test of the map: inside the walkable rectangle, byte not 0.
  bool CanMove(int x, int y) const { return InWalkableRect(x, y) && Obstructions.Get(x, y) != 0; }
  bool CanMove(Point p) const { return CanMove(p.X, p.Y); }
  // Both cells on the grid, their labels in one region.
  bool SameRegion(Point a, Point b) const;

  // Empties and drops every list, then the rules' lists.
  void Dispose();
};

}  // namespace game

// The straight-line and direction helpers of the current map.

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/Math.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "world/GMapData.h"

namespace game {

// Without map data the answer is false. Otherwise both positions are reduced to cells, and only
// the regions of those cells are compared; no route is searched.
bool RBGlobal::HasPath(const engine::Vector2& from, const engine::Vector2& to) {
  const GMapData* map = Global::CurrentMapData.get();
  return map && map->SameRegion(GMapData::CellOf(from), GMapData::CellOf(to));
}

engine::Vector2 RBGlobal::WorldPositionToGridPosition(float x, float y) {
  const GMapData* map = Global::CurrentMapData.get();
  // Without map data both axes fall back to kCellSize. The quotient keeps its fraction, so with
  // 20-unit cells x = 45 gives 2.25.
  const float w = static_cast<float>(map ? map->GridSizeX : GMapData::kCellSize);
  const float h = static_cast<float>(map ? map->GridSizeY : GMapData::kCellSize);
  return {x / w, y / h};
}

engine::Vector2 RBGlobal::GridPositionToWorldPosition(float x, float y) {
  const GMapData* map = Global::CurrentMapData.get();
  const float w = static_cast<float>(map ? map->GridSizeX : GMapData::kCellSize);
  const float h = static_cast<float>(map ? map->GridSizeY : GMapData::kCellSize);
  return {x * w, y * h};
}

engine::Vector2 RBGlobal::WorldPositionToGridPosition(const engine::Vector2& position) {
  return WorldPositionToGridPosition(position.x, position.y);
}

engine::Vector2 RBGlobal::GridPositionToWorldPosition(Point cell) {
  return GridPositionToWorldPosition(static_cast<float>(cell.X), static_cast<float>(cell.Y));
}

engine::Vector2 RBGlobal::FindLinearNoObsPoint(const engine::Vector2& from, const engine::Vector2& to) {
  const GMapData* map = Global::CurrentMapData.get();
  if (!map) return from;
  const Point a = GMapData::CellOf(from);
  const Point b = GMapData::CellOf(to);
  if (a == b) return from;
  std::vector<Point> line;
  // The result is ignored on purpose: a line cut short still ends in the last walkable cell before
  // the obstacle, which is the answer wanted here.
  Bresenham(line, a, b, *map);
  // An empty line means the start cell itself is rejected, and one cell means the next is. Both
  // return the exact start, not its cell's corner.
  if (line.size() < 2) return from;
  return {static_cast<float>(line.back().X * map->GridSizeX), static_cast<float>(line.back().Y * map->GridSizeY)};
}

bool RBGlobal::Bresenham(std::vector<Point>& list, Point a, Point b, const GMapData& grid) {
  list.clear();
  const bool steep = std::abs(b.X - a.X) < std::abs(b.Y - a.Y);
  // Walked along the main axis from its smaller end.
  int x0 = steep ? a.Y : a.X, y0 = steep ? a.X : a.Y;
  int x1 = steep ? b.Y : b.X, y1 = steep ? b.X : b.Y;
  // From (5, 2) to (1, 4) the ends are swapped, giving dx 4, dy 2 and error 2. The walk yields (1,
  // 4), (2, 4), (3, 3), (4, 3), (5, 2).
  const bool reversed = x0 > x1;
  if (reversed) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  const int dx = x1 - x0;
  const int dy = std::abs(y1 - y0);
  const int ystep = y0 < y1 ? 1 : -1;
  int error = dx / 2;
  for (int x = x0, y = y0; x <= x1; ++x) {
    list.push_back(steep ? Point(y, x) : Point(x, y));
    error -= dy;
    if (error < 0) {
      y += ystep;
      error += dx;
    }
  }
  // The order from a to b must be restored before the cut, because GetLinearPath keeps the leading
  // cells up to the first rejected one.
  if (reversed) std::reverse(list.begin(), list.end());
  std::vector<Point> cut = GetLinearPath(list, grid);
  const bool whole = cut.size() == list.size();
  list = std::move(cut);
  return whole;
}

std::vector<Point> RBGlobal::GetLinearPath(const std::vector<Point>& cells, const GMapData& grid) {
  std::vector<Point> walkable;
  for (const Point& p : cells) {
    // Stopping, rather than skipping, keeps the result a connected run from the first cell.
    if (!grid.CanMove(p)) break;
    walkable.push_back(p);
  }
  return walkable;
}

Point RBGlobal::GetRandomNoObsPointAroundPos(Point p) {
  const GMapData* map = Global::CurrentMapData.get();
  if (!map || map->CanMove(p)) return p;
  // The radius has no limit of its own; the search ends once all eight points of a ring lie
  // outside the walkable rectangle. The order is fixed, corners first, so on an open 16 x 16 map
  // (15, 9) gives (14, 10).
  for (int r = 1;; ++r) {
    const Point ring[8] = {{p.X + r, p.Y + r}, {p.X + r, p.Y - r}, {p.X - r, p.Y + r}, {p.X - r, p.Y - r},
                           {p.X + r, p.Y},     {p.X, p.Y + r},     {p.X - r, p.Y},     {p.X, p.Y - r}};
    bool anyInside = false;
    for (const Point& c : ring) {
      if (!map->InWalkableRect(c.X, c.Y)) continue;
      anyInside = true;
      if (map->CanMove(c)) return c;
    }
    if (!anyInside) return p;
  }
}

Enum::Direction RBGlobal::Dir16ToDir8(int d) {
  using D = Enum::Direction;
  // Multiples of four are the straight directions; the three values between two of them share one
  // diagonal.
  static constexpr D kTable[12] = {D::DOWN, D::DOWN_LEFT, D::DOWN_LEFT, D::DOWN_LEFT, D::LEFT,    D::UP_LEFT,
                                   D::UP_LEFT, D::UP_LEFT, D::UP,     D::UP_RIGHT, D::UP_RIGHT, D::UP_RIGHT};
  if (d >= 0 && d < 12) return kTable[d];
  return d == 12 ? D::RIGHT : D::DOWN_RIGHT;
}

Enum::Direction16 RBGlobal::Dir8ToDir16(int d) {
  return d >= 0 && d <= 7 ? static_cast<Enum::Direction16>(2 * d) : Enum::Direction16::Down_Right;
}

int RBGlobal::GetAutoFlipDirection(int d) {
  // Directions 5, 6 and 7 fold onto their mirror images as 8 - d, so 5 gives 3.
  static constexpr int kTable[8] = {0, 1, 2, 3, 4, 3, 2, 1};
  return d >= 0 && d <= 7 ? kTable[d] : -1;
}

}  // namespace game

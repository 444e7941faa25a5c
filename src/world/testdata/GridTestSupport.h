#pragma once

// Grids for the path-finding tests: seeded random maps, a breadth-first reference over the same
// move model, and an exact test of a straight segment against the inside of a cell.

#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "world/GMapData.h"

namespace game::testsupport {

// A map of w x h cells at the allocated size, each cell blocked with the given chance.
inline std::shared_ptr<GMapData> RandomMap(int w, int h, double blocked, std::uint32_t seed) {
  auto map = std::make_shared<GMapData>();
  std::string why;
  if (!map->SizeGrids(w * GMapData::kCellSize, h * GMapData::kCellSize, w, h, why)) return nullptr;
  std::mt19937 random(seed);
  std::bernoulli_distribution wall(blocked);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) map->Obstructions.Set(x, y, wall(random) ? 0 : 1);
  return map;
}

// Steps from the start to every cell over the eight moves, each onto a cell CanMove allows; -1
// where none leads.
inline std::vector<int> StepsFrom(const GMapData& map, Point start) {
  const int w = map.GridSizeXNum;
  std::vector<int> steps(static_cast<std::size_t>(w) * static_cast<std::size_t>(map.GridSizeYNum), -1);
  if (!map.CanMove(start)) return steps;
  auto at = [&](int x, int y) -> int& { return steps[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)]; };
  std::deque<Point> open{start};
  at(start.X, start.Y) = 0;
  while (!open.empty()) {
    Point c = open.front();
    open.pop_front();
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        if ((dx == 0 && dy == 0) || !map.CanMove(c.X + dx, c.Y + dy) || at(c.X + dx, c.Y + dy) >= 0) continue;
        at(c.X + dx, c.Y + dy) = at(c.X, c.Y) + 1;
        open.push_back({c.X + dx, c.Y + dy});
      }
  }
  return steps;
}

inline int StepsTo(const std::vector<int>& steps, const GMapData& map, Point p) {
  return steps[static_cast<std::size_t>(p.Y) * static_cast<std::size_t>(map.GridSizeXNum) + static_cast<std::size_t>(p.X)];
}

// Whether the segment between the centres of cells a and b passes through the open square of
// cell c (touching its border or a corner does not count). Exact: every bound is a fraction over
// twice the segment's extent on its axis.
inline bool CrossesInside(Point a, Point b, Point c) {
  // The t range (lo, hi) in which one axis is strictly inside the cell, as fractions n / d.
  struct Range {
    long long loN, loD, hiN, hiD;
    bool empty;
  };
  auto axis = [](long long a0, long long b0, long long c0) -> Range {
    const long long d = b0 - a0;
    // p(t) = a0 + 0.5 + t d; inside when c0 < p(t) < c0 + 1.
    if (d == 0) return {0, 1, 1, 1, !(2 * c0 < 2 * a0 + 1 && 2 * a0 + 1 < 2 * c0 + 2)};
    long long n1 = 2 * c0 - 2 * a0 - 1, n2 = 2 * c0 + 2 - 2 * a0 - 1, den = 2 * d;
    if (den < 0) {
      n1 = -n1, n2 = -n2, den = -den;
    }
    if (n1 > n2) std::swap(n1, n2);
    return {n1, den, n2, den, false};
  };
  Range x = axis(a.X, b.X, c.X), y = axis(a.Y, b.Y, c.Y);
  if (x.empty || y.empty) return false;
  auto less = [](long long an, long long ad, long long bn, long long bd) { return an * bd < bn * ad; };
  // lo = max(x.lo, y.lo), hi = min(x.hi, y.hi); nonempty within [0, 1] when lo < hi, lo < 1, hi > 0.
  long long loN = x.loN, loD = x.loD, hiN = x.hiN, hiD = x.hiD;
  if (less(loN, loD, y.loN, y.loD)) loN = y.loN, loD = y.loD;
  if (less(y.hiN, y.hiD, hiN, hiD)) hiN = y.hiN, hiD = y.hiD;
  return less(loN, loD, hiN, hiD) && less(loN, loD, 1, 1) && less(0, 1, hiN, hiD);
}

}  // namespace game::testsupport

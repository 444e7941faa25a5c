#pragma once

#include <vector>

#include "shell/Point.h"

namespace game {

struct GMapData;

// Drops the corners of a cell path that a straight walk can cut.
class LineSmoother {
 public:
  // From each kept cell, the farthest later cell reached by a run of cells each in straight sight
  // of it (PathFinderFast::hasBarrier) is kept next. Under two cells: the path unchanged.
  static std::vector<Point> SmoothPath(const std::vector<Point>& path, const GMapData& grid);
};

}  // namespace game

/*
 * Thins a cell path greedily, testing sight from the last kept cell.
 */
#include "autoplay/LineSmoother.h"

#include "world/GMapData.h"
#include "world/PathFinderFast.h"

namespace game {

std::vector<Point> LineSmoother::SmoothPath(const std::vector<Point>& path, const GMapData& grid) {
  if (path.size() < 2) return path;
  std::vector<Point> smooth{path.front()};
  std::size_t kept = 0;
  while (kept + 1 < path.size()) {
    // Taken without a sight test, so each round advances and the last cell is kept.
    std::size_t next = kept + 1;
    while (next + 1 < path.size() && !PathFinderFast::hasBarrier(grid, path[kept], path[next + 1])) ++next;
    smooth.push_back(path[next]);
    kept = next;
  }
  return smooth;
}

}  // namespace game

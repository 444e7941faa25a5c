#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "shell/Point.h"

namespace game {

struct GMapData;

// The estimate of the remaining cost; the scene uses only the Manhattan one.
enum class HeuristicFormula : std::int32_t { Manhattan = 1 };

// One cell of a found path.
struct PathFinderNode {
  int F = 0;
  int G = 0;
  int H = 0;
  int PX = 0;
  int PY = 0;
  int X = 0;
  int Y = 0;
};

// The search record of one location, reused across searches: a record another search wrote
// (another Generation) reads as untouched, so a search clears only the records it reaches.
struct PathFinderNodeFast {
  int F = 0;
  int G = 0;
  std::uint16_t PX = 0;
  std::uint16_t PY = 0;
  std::uint8_t Status = 0;
  std::uint32_t Generation = 0;
};

// A binary heap of locations ordered by the F of their search records, read when compared (an
// improved location is pushed again; its older entry stays where it was).
class PriorityQueueB {
 public:
  explicit PriorityQueueB(std::span<const PathFinderNodeFast> nodes) : nodes_(nodes) {}

  // Moves up while strictly smaller than its parent.
  void Push(int location);
  // The root; the last entry moves to the root and down, to the left child when strictly smaller,
  // then to the right child when strictly smaller than the one chosen.
  int Pop();
  void Clear() { heap_.clear(); }
  std::size_t Count() const { return heap_.size(); }

 private:
  int F(std::size_t i) const { return nodes_[static_cast<std::size_t>(heap_[i])].F; }

  std::span<const PathFinderNodeFast> nodes_;
  std::vector<int> heap_;
};

// A* over a map's obstruction grid: eight steps, each costing the byte of the cell entered, a
// step allowed wherever the map's CanMove allows its target cell. The finder keeps one search
// record per cell of the map's own cells (not of its allocated grid); location of cell (x, y):
// y * width + x.
class PathFinderFast {
 public:
  // The closed cells the scene lets one search take before it gives up: a 512 x 512 map's cells.
  // Searches on maps of that size fit (the benchmark maze's costliest closes 115,390), while a
  // target that a larger map's region labels join to the start but its bytes wall off no longer
  // floods millions of cells on the main thread (a release build takes about 0.1 s to the limit).
  static constexpr int kSceneSearchLimit = 512 * 512;

  // The map must outlive the finder; its sizes are read once.
  explicit PathFinderFast(const GMapData& map);

  HeuristicFormula mFormula = HeuristicFormula::Manhattan;
  bool mDiagonals = true;
  int mHEstimate = 2;
  bool mReopenCloseNodes = true;
  int mSearchLimit = 2000;

  // The path from start to end (start first), compacted; none when there is none, when the start
  // lies beyond the map's cells, or when more than mSearchLimit cells were closed (the first such
  // search of a finder is logged).
  std::optional<std::vector<PathFinderNode>> FindPath(Point start, Point end);
  // Cells closed by the last search.
  int CloseNodeCounter() const { return mCloseNodeCounter; }
  // Whether the last search gave up at mSearchLimit.
  bool Stopped() const { return mStopped; }
  // The last path found as searched, one step per cell, start first.
  const std::vector<PathFinderNode>& RawPath() const { return mRaw; }

  // Whether the straight line between the centres of a and b meets a cell the map rejects. The
  // line's other coordinate is kept as a fraction over twice the walked length, so a sample on a
  // cell border is known exactly.
  static bool hasBarrier(const GMapData& map, Point a, Point b);

 private:
  static constexpr std::uint8_t mOpenNodeValue = 1;
  static constexpr std::uint8_t mCloseNodeValue = 2;
  static constexpr int mDirection[8][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};

  bool InGrid(Point p) const { return p.X >= 0 && p.Y >= 0 && p.X < mGridX && p.Y < mGridY; }
  int Location(int x, int y) const { return y * mGridX + x; }
  // The record of a location for this search: one written by an earlier search starts over.
  PathFinderNodeFast& Node(int location) {
    PathFinderNodeFast& n = mCalcGrid[static_cast<std::size_t>(location)];
    if (n.Generation != mGeneration) n = PathFinderNodeFast{.Generation = mGeneration};
    return n;
  }
  // Reverses the path to run from start to end, drops collinear cells, then cells a straight
  // line can skip.
  void Floyd(std::vector<PathFinderNode>& path) const;

  struct FreeRecords {
    void operator()(PathFinderNodeFast* p) const { std::free(p); }
  };

  const GMapData& mMap;
  int mGridX = 0;
  int mGridY = 0;
  // Zeroed by the allocator, so the pages of a large map that no search reaches are never touched.
  std::unique_ptr<PathFinderNodeFast[], FreeRecords> mCalcGrid;
  std::size_t mCalcGridSize = 0;
  std::uint32_t mGeneration = 0;
  PriorityQueueB mOpen;
  std::vector<PathFinderNode> mClose;
  std::vector<PathFinderNode> mRaw;
  bool mFound = false;
  bool mStopped = false;
  bool mStopLogged = false;
  int mCloseNodeCounter = 0;
  std::mutex mLock;
};

}  // namespace game

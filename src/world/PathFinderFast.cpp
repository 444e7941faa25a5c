/*
 * Runs A* over the walkable cells of a map and shortens the result into a path with few corners.
 * FindPath opens a new generation of search records, lets the heap choose the next location to
 * close, and follows the parent cells back once the end is popped. The chain is saved as the raw
 * path before Floyd compacts it, with hasBarrier deciding which cells a straight line can skip.
 * Records, heap and result vectors belong to the finder and are reused, so FindPath holds the lock
 * for the whole search.
 */
#include "world/PathFinderFast.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <utility>

#include <fmt/format.h>

#include "engine/Log.h"
#include "world/GMapData.h"

namespace game {

// The heap stores locations only and looks their keys up, so a record's F must be written before
// its location is pushed.
void PriorityQueueB::Push(int location) {
  heap_.push_back(location);
  std::size_t p = heap_.size() - 1;
  while (p > 0) {
    std::size_t parent = (p - 1) / 2;
    if (!(F(p) < F(parent))) break;
    std::swap(heap_[p], heap_[parent]);
    p = parent;
  }
}

// Needs a non-empty heap, which FindPath ensures by testing Count first. Popping a lone entry
// leaves n at 0, and the loop ends at once.
int PriorityQueueB::Pop() {
  int result = heap_.front();
  heap_.front() = heap_.back();
  heap_.pop_back();
  std::size_t p = 0;
  const std::size_t n = heap_.size();
  for (;;) {
    std::size_t chosen = p;
    std::size_t left = 2 * p + 1;
    std::size_t right = 2 * p + 2;
    if (left < n && F(left) < F(chosen)) chosen = left;
    if (right < n && F(right) < F(chosen)) chosen = right;
    if (chosen == p) break;
    std::swap(heap_[p], heap_[chosen]);
    p = chosen;
  }
  return result;
}

namespace {

// A side of the map's own cells, as far as its grid holds them; the allocated grid's padding
// beyond them is never walked.
int MapSide(int own, int stored) { return std::max(0, std::min(own, stored)); }

}  // namespace

// Members are initialised in declaration order: the sizes before the allocation, and both before
// the span given to the heap. An empty map still asks for one record, because calloc may return
// null for zero bytes and the body would take that for exhausted memory.
PathFinderFast::PathFinderFast(const GMapData& map)
    : mMap(map),
      mGridX(MapSide(map.OriginGridSizeXNum, map.Obstructions.Width())),
      mGridY(MapSide(map.OriginGridSizeYNum, map.Obstructions.Height())),
      mCalcGrid(static_cast<PathFinderNodeFast*>(
          std::calloc(std::max<std::size_t>(1, static_cast<std::size_t>(mGridX) * static_cast<std::size_t>(mGridY)),
                      sizeof(PathFinderNodeFast)))),
      mCalcGridSize(static_cast<std::size_t>(mGridX) * static_cast<std::size_t>(mGridY)),
      mOpen(std::span<const PathFinderNodeFast>(mCalcGrid.get(), mCalcGridSize)) {
  if (!mCalcGrid) throw std::bad_alloc();
}

std::optional<std::vector<PathFinderNode>> PathFinderFast::FindPath(Point start, Point end) {
  std::lock_guard lock(mLock);
  if (++mGeneration == 0) {
    // Once in 2^32 searches every record is cleared, so that no old one passes for this search's.
    std::fill_n(mCalcGrid.get(), mCalcGridSize, PathFinderNodeFast{});
    // Generation 0 is what cleared records carry, so no search may run under it.
    mGeneration = 1;
  }
  mOpen.Clear();
  mClose.clear();
  mRaw.clear();
  mFound = false;
  mStopped = false;
  mCloseNodeCounter = 0;
  // A start beyond the map's cells has no location; an end the map cannot walk is never reached.
  if (!InGrid(start)) return std::nullopt;
  // A start equal to the end skips the CanMove test and yields a path of that single cell.
  if (end != start && !mMap.CanMove(end)) return std::nullopt;

  // No popped location equals -1, so an end outside the grid can never be matched.
  const int endLocation = InGrid(end) ? Location(end.X, end.Y) : -1;
  const int steps = mDiagonals ? 8 : 4;
  int location = Location(start.X, start.Y);
  PathFinderNodeFast& first = Node(location);
  first.G = 0;
  first.F = mHEstimate;
  // The start is its own parent, which is how the walk back recognises where to stop.
  first.PX = static_cast<std::uint16_t>(start.X);
  first.PY = static_cast<std::uint16_t>(start.Y);
  first.Status = mOpenNodeValue;
  mOpen.Push(location);

  while (mOpen.Count() > 0) {
    location = mOpen.Pop();
    PathFinderNodeFast& current = Node(location);
    // A location improved while open has several entries. The first one popped closes it, and the
    // others are dropped here unless it was reopened.
    if (current.Status == mCloseNodeValue) continue;
    const int x = location % mGridX;
    const int y = location / mGridX;
    if (location == endLocation) {
      current.Status = mCloseNodeValue;
      mFound = true;
      break;
    }
    // The end is tested first, so reaching it wins over the limit. With a limit of 2000 the search
    // stops once 2001 cells are closed and another one is popped.
    if (mCloseNodeCounter > mSearchLimit) {
      mStopped = true;
      if (!mStopLogged) {
        mStopLogged = true;
        engine::Log::Warning(fmt::format(
            "Path search from ({0}, {1}) to ({2}, {3}) gave up after {4} closed cells; later ones on this map are "
            "not logged",
            start.X, start.Y, end.X, end.Y, mCloseNodeCounter));
      }
      return std::nullopt;
    }

    for (int i = 0; i < steps; ++i) {
      const int nx = x + mDirection[i][0];
      const int ny = y + mDirection[i][1];
      // This is the only bounds check before a record is touched. A column of -1 in row 3 would
      // otherwise fold onto the last cell of row 2.
      if (!mMap.CanMove(nx, ny)) continue;
      const int newLocation = Location(nx, ny);
      PathFinderNodeFast& next = Node(newLocation);
      if (next.Status == mCloseNodeValue && !mReopenCloseNodes) continue;
      const int g = current.G + mMap.Obstructions.Get(nx, ny);
      // The status is tested before G because an untouched record has G 0 and would look cheaper
      // than any new route. On equal cost the earlier parent stays.
      if ((next.Status == mOpenNodeValue || next.Status == mCloseNodeValue) && next.G <= g) continue;
      next.PX = static_cast<std::uint16_t>(x);
      next.PY = static_cast<std::uint16_t>(y);
      next.G = g;
      // With the default weight of 2, a cell one diagonal step from the end gets h = 4, though
      // entering an end of byte 1 costs only 1. The search therefore leans towards the end, and
      // its path need not be the cheapest.
      const int h = mHEstimate * (std::abs(nx - end.X) + std::abs(ny - end.Y));
      next.F = g + h;
      mOpen.Push(newLocation);
      next.Status = mOpenNodeValue;
    }
    ++mCloseNodeCounter;
    current.Status = mCloseNodeValue;
  }
  if (!mFound) return std::nullopt;

  int x = end.X;
  int y = end.Y;
  for (;;) {
    const PathFinderNodeFast& node = Node(Location(x, y));
    mClose.push_back({node.F, node.G, node.F - node.G, node.PX, node.PY, x, y});
    if (node.PX == x && node.PY == y) break;
    x = node.PX;
    y = node.PY;
  }
  // Copied before Floyd, which erases cells from mClose in place.
  mRaw.assign(mClose.rbegin(), mClose.rend());
  Floyd(mClose);
  return mClose;
}

void PathFinderFast::Floyd(std::vector<PathFinderNode>& path) const {
  std::reverse(path.begin(), path.end());
  if (path.size() > 2) {
    // Collinear cells: walking back from the end, a middle cell whose two steps are equal goes.
    int dx = path[path.size() - 1].X - path[path.size() - 2].X;
    int dy = path[path.size() - 1].Y - path[path.size() - 2].Y;
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(path.size()) - 3; i >= 0; --i) {
      const auto at = static_cast<std::size_t>(i);
      const int sx = path[at + 1].X - path[at].X;
      const int sy = path[at + 1].Y - path[at].Y;
      // Erasing at i + 1 shifts only entries already passed, so walking backwards keeps i valid.
      // Twelve cells in a row shrink to their two ends.
      if (sx == dx && sy == dy) path.erase(path.begin() + i + 1);
      dx = sx;
      dy = sy;
    }
  }
  // Line of sight: from each anchor back, the earliest cell it sees directly.
  for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(path.size()) - 1; i >= 2;) {
    std::ptrdiff_t next = i - 1;
    for (std::ptrdiff_t j = 0; j <= i - 2; ++j) {
      const PathFinderNode& a = path[static_cast<std::size_t>(i)];
      const PathFinderNode& b = path[static_cast<std::size_t>(j)];
      if (!hasBarrier(mMap, {a.X, a.Y}, {b.X, b.Y})) {
        // Everything strictly between the two cells goes. With i = 9 and j = 4, entries 5 to 8 are
        // erased and the next anchor is entry 3.
        path.erase(path.begin() + j + 1, path.begin() + i);
        next = j - 1;
        break;
      }
    }
    i = next;
  }
}

namespace {

// floor(n / d) for d > 0.
long long FloorDiv(long long n, long long d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }

}  // namespace

bool PathFinderFast::hasBarrier(const GMapData& map, Point a, Point b) {
  // Past this point the longer axis has a length above zero, so den is positive as FloorDiv
  // requires.
  if (a == b) return false;
  if (!map.CanMove(b)) return true;
  const bool alongX = std::abs(b.X - a.X) > std::abs(b.Y - a.Y);
  // u is the walked coordinate, v the other; the walked length du is made positive.
  const long long au = alongX ? a.X : a.Y;
  const long long av = alongX ? a.Y : a.X;
  const long long bu = alongX ? b.X : b.Y;
  long long du = bu - au;
  long long dv = alongX ? b.Y - a.Y : b.X - a.X;
  // Negating both differences keeps the slope while making the divisor positive.
  if (du < 0) {
    du = -du;
    dv = -dv;
  }
  auto blocked = [&](long long u, long long v) {
    return alongX ? !map.CanMove(static_cast<int>(u), static_cast<int>(v))
                  : !map.CanMove(static_cast<int>(v), static_cast<int>(u));
  };
  const long long lo = std::min(au, bu);
  const long long hi = std::max(au, bu);
  const long long den = 2 * du;
  // s is twice the walked coordinate: lo + 0.5 first, then every whole value up to hi.
  for (long long s = 2 * lo + 1; s <= 2 * hi; s = (s % 2 != 0) ? s + 1 : s + 2) {
    // v = ((2 av + 1) du + (s - 2 au - 1) dv) / (2 du), the line through both centres.
    const long long num = (2 * av + 1) * du + (s - 2 * au - 1) * dv;
    // From (0, 0) to (2, 1), den is 4. At s = 2, num is 3 and v is 0, so cells (0, 0) and (1, 0)
    // are tested; at s = 4, num is 5 and v is 1, giving (1, 1) and (2, 1).
    const long long v = FloorDiv(num, den);
    const bool uWhole = s % 2 == 0;
    const bool vWhole = num % den == 0;
    const long long u = FloorDiv(s, 2);
    // A sample on a border touches the cells on both sides, and one on a corner touches four. From
    // (0, 0) to (1, 1) the corner is hit exactly, so a blocked (1, 0) is a barrier, although a
    // search step may take that diagonal.
    if (!uWhole && !vWhole) {
      if (blocked(u, v)) return true;
    } else if (uWhole && !vWhole) {
      if (blocked(u - 1, v) || blocked(u, v)) return true;
    } else if (!uWhole && vWhole) {
      if (blocked(u, v - 1) || blocked(u, v)) return true;
    } else if (blocked(u - 1, v - 1) || blocked(u, v - 1) || blocked(u - 1, v) || blocked(u, v)) {
      return true;
    }
  }
  return false;
}

}  // namespace game

#include "world/PathFinderFast.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "GridMap.h"
#include "shell/Global.h"
#include "shell/SampleDataTestSupport.h"
#include "world/GMapData.h"
#include "world/GScene.h"
#include "world/testdata/GridTestSupport.h"

namespace game {
namespace {

using testsupport::CrossesInside;
using testsupport::RandomMap;
using testsupport::StepsFrom;
using testsupport::StepsTo;

// The scene's settings of the finder.
std::unique_ptr<PathFinderFast> SceneFinder(const GMapData& map) {
  auto finder = std::make_unique<PathFinderFast>(map);
  finder->mSearchLimit = std::numeric_limits<std::int32_t>::max();
  return finder;
}

// The process's resident memory, from the kernel's page counts.
std::size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t total = 0, resident = 0;
  statm >> total >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

std::vector<Point> Cells(const std::vector<PathFinderNode>& path) {
  std::vector<Point> cells;
  for (const PathFinderNode& n : path) cells.emplace_back(n.X, n.Y);
  return cells;
}

struct PathProperties {
  int queries = 0;
  int found = 0;
};

// For each pair: a path exactly when the reference finds one, its raw form a chain of legal
// moves from start to end, and the scene's smoothed segments clear of every blocked cell's inside.
PathProperties CheckPaths(const std::shared_ptr<GMapData>& map, const std::vector<std::pair<Point, Point>>& pairs) {
  PathProperties seen;
  auto finder = SceneFinder(*map);
  GScene scene;
  scene.CurrentMapData = map;
  for (const auto& [s, e] : pairs) {
    if (!map->CanMove(s) || !map->CanMove(e) || s == e) continue;
    ++seen.queries;
    const std::vector<int> steps = StepsFrom(*map, s);
    const bool reachable = StepsTo(steps, *map, e) >= 0;
    auto path = finder->FindPath(s, e);
    EXPECT_EQ(path.has_value(), reachable) << s.X << "," << s.Y << " -> " << e.X << "," << e.Y;
    if (!path || !reachable) continue;
    ++seen.found;
    const auto& raw = finder->RawPath();
    EXPECT_GE(static_cast<int>(raw.size()) - 1, StepsTo(steps, *map, e));
    EXPECT_EQ(Point(raw.front().X, raw.front().Y), s);
    EXPECT_EQ(Point(raw.back().X, raw.back().Y), e);
    for (std::size_t i = 1; i < raw.size(); ++i) {
      const int dx = std::abs(raw[i].X - raw[i - 1].X), dy = std::abs(raw[i].Y - raw[i - 1].Y);
      EXPECT_TRUE(std::max(dx, dy) == 1 && map->CanMove(raw[i].X, raw[i].Y))
          << "step " << i << " to " << raw[i].X << "," << raw[i].Y;
    }
    EXPECT_EQ(Point(path->front().X, path->front().Y), s);
    EXPECT_EQ(Point(path->back().X, path->back().Y), e);

    std::vector<PointF> smooth = scene.FindPathUsingAStar(s, e);
    EXPECT_GE(smooth.size(), 2u);
    for (std::size_t i = 1; i < smooth.size(); ++i) {
      const Point a(static_cast<int>(smooth[i - 1].X), static_cast<int>(smooth[i - 1].Y));
      const Point b(static_cast<int>(smooth[i].X), static_cast<int>(smooth[i].Y));
      for (int x = std::min(a.X, b.X); x <= std::max(a.X, b.X); ++x)
        for (int y = std::min(a.Y, b.Y); y <= std::max(a.Y, b.Y); ++y)
          if (!map->CanMove(x, y)) {
            EXPECT_FALSE(CrossesInside(a, b, {x, y}))
                << "segment " << a.X << "," << a.Y << " -> " << b.X << "," << b.Y << " crosses " << x << "," << y;
          }
    }
  }
  return seen;
}

// The reference of the smoothing property: insides count, borders and corners do not.
TEST(PathFinderFastTest, TheCrossingReferenceSeesInsidesOnly) {
  EXPECT_TRUE(CrossesInside({0, 0}, {2, 1}, {1, 1}));
  EXPECT_TRUE(CrossesInside({0, 0}, {2, 1}, {1, 0}));
  EXPECT_FALSE(CrossesInside({0, 0}, {2, 1}, {0, 1}));
  EXPECT_FALSE(CrossesInside({0, 0}, {1, 1}, {1, 0})) << "a corner";
  EXPECT_FALSE(CrossesInside({0, 0}, {4, 0}, {2, 1})) << "a row beside";
  EXPECT_TRUE(CrossesInside({0, 3}, {0, 0}, {0, 1}));
  EXPECT_FALSE(CrossesInside({0, 0}, {23, 7}, {11, 4})) << "through its corner (12, 4) only";
}

TEST(PathFinderFastTest, OnSeededRandomGridsAPathExistsExactlyWhenTheReferenceFindsOne) {
  struct Case {
    int w, h;
    double blocked;
    std::uint32_t seed;
  };
  // Wider than high and higher than wide among them: cells must not fold onto each other.
  const Case cases[] = {{128, 64, 0.3, 1}, {64, 128, 0.3, 2},  {128, 64, 0.5, 3},
                        {64, 128, 0.55, 4}, {100, 37, 0.25, 5}, {32, 32, 0.5, 6}};
  int queries = 0, found = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " seed " << c.seed);
    auto map = RandomMap(c.w, c.h, c.blocked, c.seed);
    ASSERT_TRUE(map);
    std::mt19937 random(c.seed * 7919);
    std::uniform_int_distribution<int> x(0, c.w - 1), y(0, c.h - 1);
    std::vector<std::pair<Point, Point>> pairs;
    for (int i = 0; i < 120; ++i) pairs.push_back({{x(random), y(random)}, {x(random), y(random)}});
    PathProperties seen = CheckPaths(map, pairs);
    EXPECT_GT(seen.queries, 20);
    queries += seen.queries;
    found += seen.found;
  }
  EXPECT_GT(found, queries / 3);
  EXPECT_LT(found, queries) << "some pairs are apart";
}

TEST(PathFinderFastTest, OnTheBenchmarkMapAPathExistsExactlyWhenTheReferenceFindsOne) {
  const auto file = testsupport::Repository() / "data/grids/random512-10-0.map";
  auto map = std::make_shared<GMapData>(pack::MapDataOf(pack::ReadGridMap(file)));
  std::ifstream scen(file.string() + ".scen");
  ASSERT_TRUE(scen);
  std::string line;
  std::getline(scen, line);
  std::vector<std::pair<Point, Point>> pairs;
  // Every 30th query, long and short ones alike.
  for (int i = 0; std::getline(scen, line); ++i) {
    if (i % 30 != 0) continue;
    std::istringstream fields(line);
    int bucket, w, h, sx, sy, gx, gy;
    std::string name;
    fields >> bucket >> name >> w >> h >> sx >> sy >> gx >> gy;
    pairs.push_back({{sx, sy}, {gx, gy}});
  }
  PathProperties seen = CheckPaths(map, pairs);
  EXPECT_GT(seen.queries, 40);
  EXPECT_EQ(seen.found, seen.queries) << "the map is one region";

  // Walled off: a cell boxed in by blocked cells has no path, and the search says so.
  map->Obstructions.Set(200, 200, 1);
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (dx || dy) map->Obstructions.Set(200 + dx, 200 + dy, 0);
  auto finder = SceneFinder(*map);
  EXPECT_FALSE(finder->FindPath({10, 10}, {200, 200}));
}

// A search clears only the records it reaches: on a map of 4096 x 4096 cells short searches
// cost what they reach, one finder's searches answer as a fresh finder's do, and the records of
// cells no search reaches take no memory.
TEST(PathFinderFastTest, OnTheLargestMapShortSearchesTouchOnlyWhatTheyReach) {
  constexpr int kSide = GMapData::kMaxGridCells;
  auto map = std::make_shared<GMapData>();
  std::string why;
  ASSERT_TRUE(map->SizeGrids(kSide * GMapData::kCellSize, kSide * GMapData::kCellSize, kSide, kSide, why)) << why;
  map->Obstructions.FillColumnMajor(std::vector<std::uint8_t>(static_cast<std::size_t>(kSide) * kSide, 1));
  // A wall beside each walk, so that each turns.
  for (int y = 0; y < 20; ++y) map->Obstructions.Set(25, y, 0);
  for (int x = 4040; x < 4094; ++x) map->Obstructions.Set(x, 4065, 0);
  for (int y = 2950; y < 3010; ++y) map->Obstructions.Set(1990, y, 0);
  map->Obstructions.Set(3000, 3000, 0);
  struct Query {
    Point s, e;
    bool found;
  };
  const Query queries[] = {
      {{10, 10}, {40, 25}, true},        {{4050, 4050}, {4090, 4080}, true}, {{2000, 3000}, {1980, 2960}, true},
      {{12, 3}, {30, 2}, true},          {{10, 10}, {40, 25}, true},         {{2990, 2990}, {3000, 3000}, false},
  };
  const std::size_t before = ResidentBytes();
  auto finder = SceneFinder(*map);
  std::vector<std::optional<std::vector<PathFinderNode>>> paths;
  std::vector<std::vector<PathFinderNode>> raws;
  for (const Query& q : queries) {
    paths.push_back(finder->FindPath(q.s, q.e));
    raws.push_back(finder->RawPath());
    EXPECT_LT(finder->CloseNodeCounter(), 2000) << q.s.X << "," << q.s.Y;
  }
  const std::size_t grown = ResidentBytes() - std::min(before, ResidentBytes());
  // All records of the map would be 16.7 million of them. The thread sanitizer's allocator writes
  // every page of a calloc, so memory says nothing there.
#if !defined(CLIENT_THREAD_SANITIZER)
  EXPECT_LT(grown, std::size_t{32} << 20) << "resident memory grew by " << grown << " bytes";
#else
  (void)grown;
#endif

  for (std::size_t i = 0; i < std::size(queries); ++i) {
    const Query& q = queries[i];
    SCOPED_TRACE(::testing::Message() << q.s.X << "," << q.s.Y << " -> " << q.e.X << "," << q.e.Y);
    auto fresh = SceneFinder(*map);
    auto expected = fresh->FindPath(q.s, q.e);
    ASSERT_EQ(paths[i].has_value(), q.found);
    ASSERT_EQ(expected.has_value(), q.found);
    if (!q.found) continue;
    EXPECT_EQ(Cells(*paths[i]), Cells(*expected));
    EXPECT_EQ(Cells(raws[i]), Cells(fresh->RawPath()));
    EXPECT_GT(paths[i]->size(), 2u) << "round its wall";
  }
}

TEST(PathFinderFastTest, AStraightRowCollapsesToItsEnds) {
  auto map = RandomMap(16, 16, 0, 1);
  auto finder = SceneFinder(*map);
  auto path = finder->FindPath({1, 5}, {12, 5});
  ASSERT_TRUE(path);
  ASSERT_EQ(path->size(), 2u);
  EXPECT_EQ(path->front().X, 1);
  EXPECT_EQ(path->back().X, 12);
  EXPECT_EQ(finder->RawPath().size(), 12u);
}

TEST(PathFinderFastTest, ADiagonalPassesBetweenTwoBlockedNeighbours) {
  auto map = RandomMap(8, 8, 0, 1);
  map->Obstructions.Set(2, 1, 0);
  map->Obstructions.Set(1, 2, 0);
  // Walls around (1,1) but the diagonal to (2,2).
  for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}}) map->Obstructions.Set(x, y, 0);
  auto finder = SceneFinder(*map);
  ASSERT_TRUE(finder->FindPath({1, 1}, {2, 2}));
  EXPECT_EQ(finder->RawPath().size(), 2u);
}

TEST(PathFinderFastTest, TheHeapKeepsEqualKeysWhereTheyAreAndReadsKeysWhenComparing) {
  std::vector<PathFinderNodeFast> nodes(6);
  PriorityQueueB heap(nodes);
  const int f[] = {5, 3, 3, 7, 3, 1};
  for (int i = 0; i < 6; ++i) {
    nodes[static_cast<std::size_t>(i)].F = f[i];
    heap.Push(i);
  }
  // The heap is [5, 4, 1, 3, 0, 2]. Popping 5 brings 2 to the root, where it stays over its
  // equal children 4 and 1. Lowering 3's key in place leaves its entry deep until a comparison
  // moves it, so it comes out after 4.
  std::vector<int> popped;
  nodes[3].F = 0;
  while (heap.Count() > 0) popped.push_back(heap.Pop());
  EXPECT_EQ(popped, (std::vector<int>{5, 2, 4, 3, 1, 0}));
}

}  // namespace
}  // namespace game

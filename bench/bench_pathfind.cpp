// The scene's FindPath over every query of a grid benchmark's list, on the map as the pack tool
// packs it, against a plain breadth-first search of the same move model in the same run; and the
// mean ratio of the found path's steps (its raw chain) to the fewest steps.
//
// Usage: bench_pathfind [benchmark flags] [MAP...]; each MAP.scen beside its MAP. Without maps:
// the shared grid folder beside the repository when present, else the repository's copy.
//
// Also one short walk on an open map of 4096 x 4096 cells against the same walk on one of 64 x 64:
// a search costs what it reaches, not the size of its map.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GridQueries.h"
#include "shell/Global.h"
#include "world/GMapData.h"
#include "world/GScene.h"

namespace {

namespace fs = std::filesystem;
using game::Point;

using Query = bench::GridQuery;

struct BenchMap : bench::GridQueryMap {
  std::map<std::string, double> figures;  // PathSteps's, once worked out
};

// The fewest steps from start to goal over eight moves onto cells CanMove allows; -1 when none.
int Steps(const game::GMapData& map, Point start, Point goal) {
  if (start == goal) return 0;
  const int w = map.GridSizeXNum;
  std::vector<int> steps(static_cast<std::size_t>(w) * static_cast<std::size_t>(map.GridSizeYNum), -1);
  auto at = [&](int x, int y) -> int& { return steps[static_cast<std::size_t>(y * w + x)]; };
  std::deque<Point> open{start};
  at(start.X, start.Y) = 0;
  while (!open.empty()) {
    const Point c = open.front();
    open.pop_front();
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        const int x = c.X + dx, y = c.Y + dy;
        if ((dx == 0 && dy == 0) || !map.CanMove(x, y) || at(x, y) >= 0) continue;
        at(x, y) = at(c.X, c.Y) + 1;
        if (x == goal.X && y == goal.Y) return at(x, y);
        open.push_back({x, y});
      }
  }
  return -1;
}

engine::Vector2 Centre(Point c) { return {c.X * 20.f + 10, c.Y * 20.f + 10}; }

void FindPathAll(benchmark::State& state, const BenchMap* b) {
  game::GScene scene;
  scene.CurrentMapData = b->map;
  game::Global::CurrentMapData = b->map;
  for (auto _ : state) {
    for (const Query& q : b->queries) {
      engine::Vector2 s = Centre(q.start), t = Centre(q.goal);
      benchmark::DoNotOptimize(scene.FindPath(nullptr, s, t));
    }
  }
  state.counters["queries"] = static_cast<double>(b->queries.size());
  game::Global::CurrentMapData.reset();
}

void BreadthFirstAll(benchmark::State& state, const BenchMap* b) {
  for (auto _ : state) {
    for (const Query& q : b->queries) benchmark::DoNotOptimize(Steps(*b->map, q.start, q.goal));
  }
}

// Not timed for comparison: the found paths' raw steps over the fewest, and what was counted;
// worked out on the first repetition and reported by each.
std::map<std::string, double> StepFigures(const BenchMap& b) {
  game::GScene scene;
  scene.CurrentMapData = b.map;
  game::Global::CurrentMapData = b.map;
  double ratios = 0;
  int measured = 0, same = 0, unreachable = 0, missed = 0, mostClosed = 0;
  for (const Query& q : b.queries) {
    if (q.start == q.goal) {
      ++same;
      continue;
    }
    engine::Vector2 s = Centre(q.start), t = Centre(q.goal);
    const bool found = !scene.FindPath(nullptr, s, t).empty() && scene.PathFinder;
    if (scene.PathFinder) mostClosed = std::max(mostClosed, scene.PathFinder->CloseNodeCounter());
    const int fewest = Steps(*b.map, q.start, q.goal);
    // A query the move model cannot walk (its last row and column never walk) counts apart; a
    // walkable one without a path, or the reverse, would be a fault.
    if (fewest < 0) ++unreachable;
    if (found != (fewest >= 0)) ++missed;
    if (!found || fewest <= 0) continue;
    ratios += static_cast<double>(scene.PathFinder->RawPath().size() - 1) / fewest;
    ++measured;
  }
  game::Global::CurrentMapData.reset();
  return {{"step_ratio", measured ? ratios / measured : 0},
          {"measured", measured},
          {"start_is_goal", same},
          {"unreachable", unreachable},
          {"missed", missed},
          // Against the scene's search limit: the most cells one query closed.
          {"most_closed", mostClosed},
          {"skipped_last_row_or_column", b.skipped}};
}

void PathSteps(benchmark::State& state, BenchMap* b) {
  for (auto _ : state) {
    if (b->figures.empty()) b->figures = StepFigures(*b);
  }
  for (const auto& [name, value] : b->figures) state.counters[name] = value;
}

// An open map of side x side cells, packed as the pack tool packs a grid.
std::shared_ptr<game::GMapData> OpenMap(int side) {
  pack::GridMap grid;
  grid.width = grid.height = side;
  grid.passable.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 1);
  return std::make_shared<game::GMapData>(pack::MapDataOf(grid));
}

// From (10, 10) round the end of a wall to (40, 25): about thirty cells.
void ShortWalk(benchmark::State& state, const std::shared_ptr<game::GMapData>& map) {
  for (int y = 0; y < 20; ++y) map->Obstructions.Set(25, y, 0);
  game::GScene scene;
  scene.CurrentMapData = map;
  game::Global::CurrentMapData = map;
  std::size_t points = 0;
  {
    engine::Vector2 s = Centre({10, 10}), t = Centre({40, 25});
    scene.FindPath(nullptr, s, t);  // the finder is made on a map's first search
  }
  for (auto _ : state) {
    engine::Vector2 s = Centre({10, 10}), t = Centre({40, 25});
    std::vector<engine::Vector2> path = scene.FindPath(nullptr, s, t);
    points = path.size();
    benchmark::DoNotOptimize(path);
  }
  state.counters["points"] = static_cast<double>(points);
  game::Global::CurrentMapData.reset();
}

void ShortWalkOnLargeMap(benchmark::State& state) {
  static const std::shared_ptr<game::GMapData> map = OpenMap(4096);
  ShortWalk(state, map);
}

void ShortWalkOnLargeMap_Baseline(benchmark::State& state) {
  static const std::shared_ptr<game::GMapData> map = OpenMap(64);
  ShortWalk(state, map);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::vector<fs::path> files(argv + 1, argv + argc);
  if (files.empty()) files = bench::DefaultGridMaps(CLIENT_SOURCE_DIR);
  static std::vector<BenchMap> maps;
  try {
    for (const fs::path& f : files) maps.push_back({bench::LoadGridQueryMap(f), {}});
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_pathfind: %s\n", e.what());
    return 1;
  }
  for (BenchMap& b : maps) {
    benchmark::RegisterBenchmark(("BM_FindPath/" + b.name).c_str(), FindPathAll, &b)
        ->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark(("BM_FindPath_Baseline/" + b.name).c_str(), BreadthFirstAll, &b)
        ->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark(("BM_FindPathSteps/" + b.name).c_str(), PathSteps, &b)
        ->Unit(benchmark::kMillisecond)->Iterations(1);
  }
  benchmark::RegisterBenchmark("BM_ShortWalkOnLargeMap", ShortWalkOnLargeMap)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_ShortWalkOnLargeMap_Baseline", ShortWalkOnLargeMap_Baseline)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

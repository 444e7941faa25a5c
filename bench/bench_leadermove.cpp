// The leader's walk request (AutoFindRoad: the route, its path text, the move sent and the
// storyboard's parse of the text) over every query of a grid benchmark's list, on the map as the
// pack tool packs it, against the scene's FindPath alone on the same queries in the same run. A
// chase asks for a walk every 0.2 s, so what the walk adds to its search is what it pays. A move
// record over 256 bytes (a long route's text) is compressed when sent: most of what the walk adds
// on the open map, where searches are short; a chase leg's text stays under it.
//
// Usage: bench_leadermove [benchmark flags] [MAP...]; each MAP.scen beside its MAP. Without maps:
// the shared grid folder beside the repository when present, else the repository's copy.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GridQueries.h"
#include "autoplay/RBLeaderMovingManager.h"
#include "net/TCPGame.h"
#include "shell/Global.h"
#include "shell/ResetGameState.h"
#include "world/GMapData.h"
#include "world/GScene.h"
#include "world/InputTestSupport.h"

namespace {

namespace fs = std::filesystem;
using game::Point;

using LeaderMoveMap = bench::GridQueryMap;

// The world point at the centre of a cell.
Point CellCentre(Point cell) {
  return {cell.X * game::GMapData::kCellSize + 10, cell.Y * game::GMapData::kCellSize + 10};
}

// The input tests' world (game screen, scene, leader, session) on the benchmark map; packets go
// to the unconnected session as in play, unrecorded.
struct LeaderMoveWorld : game::testing::InputWorld {
  explicit LeaderMoveWorld(const std::shared_ptr<game::GMapData>& grid) {
    game::TCPGame::PacketObserver = nullptr;
    scene->CurrentMapData = grid;
    game::Global::CurrentMapData = grid;
  }
};

void AutoFindRoadAll(benchmark::State& state, const LeaderMoveMap* b) {
  game::ResetGameState();
  {
    LeaderMoveWorld w(b->map);
    int walks = 0;
    for (auto _ : state) {
      walks = 0;
      for (const bench::GridQuery& q : b->queries) {
        w.leader->SetCoordinate(CellCentre(q.start));
        walks += game::RBLeaderMovingManager::AutoFindRoad(CellCentre(q.goal)) ? 1 : 0;
      }
    }
    state.counters["queries"] = static_cast<double>(b->queries.size());
    state.counters["walks"] = walks;
  }
  game::ResetGameState();
}

void FindPathAlone(benchmark::State& state, const LeaderMoveMap* b) {
  game::ResetGameState();
  {
    LeaderMoveWorld w(b->map);
    for (auto _ : state) {
      for (const bench::GridQuery& q : b->queries) {
        const Point start = CellCentre(q.start), goal = CellCentre(q.goal);
        w.leader->SetCoordinate(start);
        engine::Vector2 s{static_cast<float>(start.X), static_cast<float>(start.Y)};
        engine::Vector2 t{static_cast<float>(goal.X), static_cast<float>(goal.Y)};
        benchmark::DoNotOptimize(w.scene->FindPath(w.leader.get(), s, t));
      }
    }
    state.counters["queries"] = static_cast<double>(b->queries.size());
  }
  game::ResetGameState();
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::vector<fs::path> files(argv + 1, argv + argc);
  if (files.empty()) files = bench::DefaultGridMaps(CLIENT_SOURCE_DIR);
  static std::vector<LeaderMoveMap> maps;
  try {
    for (const fs::path& f : files) maps.push_back(bench::LoadGridQueryMap(f));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_leadermove: %s\n", e.what());
    return 1;
  }
  for (const LeaderMoveMap& b : maps) {
    benchmark::RegisterBenchmark(("BM_AutoFindRoad/" + b.name).c_str(), AutoFindRoadAll, &b)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark(("BM_AutoFindRoad_Baseline/" + b.name).c_str(), FindPathAlone, &b)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

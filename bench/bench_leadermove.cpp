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
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GridMap.h"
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

struct LeaderMoveQuery {
  Point start, goal;  // world points: the centres of the query's cells
};

struct LeaderMoveMap {
  std::string name;
  std::shared_ptr<game::GMapData> map;
  std::vector<LeaderMoveQuery> queries;  // those starting and ending on walkable cells
};

Point CellCentre(int x, int y) { return {x * game::GMapData::kCellSize + 10, y * game::GMapData::kCellSize + 10}; }

LeaderMoveMap LoadLeaderMoveMap(const fs::path& file) {
  LeaderMoveMap b;
  b.name = file.stem().string();
  b.map = std::make_shared<game::GMapData>(pack::MapDataOf(pack::ReadGridMap(file)));
  std::ifstream scen(file.string() + ".scen");
  if (!scen) throw std::runtime_error("no query list " + file.string() + ".scen");
  std::string line;
  std::getline(scen, line);  // version
  while (std::getline(scen, line)) {
    std::istringstream fields(line);
    int bucket, w, h, sx, sy, gx, gy;
    std::string name;
    if (!(fields >> bucket >> name >> w >> h >> sx >> sy >> gx >> gy)) continue;
    if (!b.map->CanMove(sx, sy) || !b.map->CanMove(gx, gy)) continue;
    b.queries.push_back({CellCentre(sx, sy), CellCentre(gx, gy)});
  }
  return b;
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
      for (const LeaderMoveQuery& q : b->queries) {
        w.leader->SetCoordinate(q.start);
        walks += game::RBLeaderMovingManager::AutoFindRoad(q.goal) ? 1 : 0;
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
      for (const LeaderMoveQuery& q : b->queries) {
        w.leader->SetCoordinate(q.start);
        engine::Vector2 s{static_cast<float>(q.start.X), static_cast<float>(q.start.Y)};
        engine::Vector2 t{static_cast<float>(q.goal.X), static_cast<float>(q.goal.Y)};
        benchmark::DoNotOptimize(w.scene->FindPath(w.leader.get(), s, t));
      }
    }
    state.counters["queries"] = static_cast<double>(b->queries.size());
  }
  game::ResetGameState();
}

std::vector<fs::path> LeaderMoveMaps() {
  std::vector<fs::path> maps;
  const fs::path shared = fs::path(CLIENT_SOURCE_DIR).parent_path() / "shared/grids";
  std::error_code ec;
  if (fs::is_directory(shared, ec)) {
    for (const auto& e : fs::directory_iterator(shared))
      if (e.path().extension() == ".map") maps.push_back(e.path());
  }
  if (maps.empty()) maps.push_back(fs::path(CLIENT_SOURCE_DIR) / "data/grids/random512-10-0.map");
  std::sort(maps.begin(), maps.end());
  return maps;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::vector<fs::path> files(argv + 1, argv + argc);
  if (files.empty()) files = LeaderMoveMaps();
  static std::vector<LeaderMoveMap> maps;
  try {
    for (const fs::path& f : files) maps.push_back(LoadLeaderMoveMap(f));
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

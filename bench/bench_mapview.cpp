// The map view over a generated map of 60 × 40 parts of 128 pixels, panned across. A frame with
// its parts cached (the follow logic, the frame's completions and sequences, the draw list) against
// a frame of the same 60 renderers with the same pictures and no decisions; a cold pan (every part
// of the view read from its archive) against opening those archives and decoding their pictures on
// as many workers as the view has, so that the ratio is what the view costs, not its threads. The
// parts cached, the bytes their pictures hold and the workers are reported as counters.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Pack.h"
#include "data/Loader.h"
#include "data/MapRecords.h"
#include "engine/Archive.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/JobSystem.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/TestLoop.h"
#include "shell/ResetGameState.h"
#include "world/Map.h"

namespace {

namespace fs = std::filesystem;
using namespace game;

constexpr int kColumns = 60, kRows = 40, kPart = 128;
constexpr int kCode = 7;
constexpr const char* kImageFolder = "Resources/Map/Bench/Image";
constexpr float kFrame = 1.f / 60;

// The persistent folder holding the map's pictures, made once per run.
const fs::path& DataFolder() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("bench_mapview_" + std::to_string(getpid()));
    pack::WriteMapImages(d / "Data" / kImageFolder, kColumns, kRows, kPart, kPart);
    return d;
  }();
  return dir;
}

struct Cleanup {
  ~Cleanup() {
    std::error_code ec;
    fs::remove_all(fs::temp_directory_path() / ("bench_mapview_" + std::to_string(getpid())), ec);
  }
} cleanup;

Config::Map Record() {
  Config::Map m;
  m.ID = kCode;
  m.Name = "Bench";
  m.ImageFolder = kImageFolder;
  m.MusicBundle = "Resources/Sound/Music/none.rpk";
  m.PartWidth = kPart;
  m.PartHeight = kPart;
  m.HorizontalCount = kColumns;
  m.VerticalCount = kRows;
  return m;
}

engine::ApplicationConfig Config() {
  engine::ApplicationConfig c;
  c.persistentDataPath = DataFolder();
  return c;
}

// The pan: along row 20, from column 5 to column 50 and back, 64 pixels a frame.
struct Pan {
  float x = 5.5f * kPart;
  float dx = 64;
  engine::Vector2 Next() {
    x += dx;
    if (x > 50.5f * kPart || x < 5.5f * kPart) dx = -dx;
    return {x, 20.5f * kPart};
  }
};

// A map view of the generated map, read around its first place, with a camera seeing its cells.
struct View {
  struct Reset {
    Reset() {
      engine::Log::SetEcho(false);
      ResetGameState();
    }
    ~Reset() {
      ResetGameState();
      engine::Log::SetEcho(true);
    }
  } reset;
  engine::TestLoop loop{Config()};
  Map* map = nullptr;
  engine::Camera* eye = nullptr;

  View() {
    Loader::Maps.Set(kCode, Record());
    engine::SceneObject* root = loop.scene().CreateObject("Scene 2D Root");
    map = loop.scene().CreateObject("Empty Scene", root)->AddComponent<Map>();
    map->MapCode = kCode;
    map->LeaderPosition = Pan{}.Next();
    bool finished = false;
    map->Finish = [&finished] { finished = true; };
    map->Load();
    eye = loop.scene().CreateObject("Camera")->AddComponent<engine::Camera>();
    eye->orthographicSize = 400;
    Settle([&] { return finished; });
  }
  template <typename Done>
  void Settle(Done done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!(done() && map->loadingParts() == 0) && std::chrono::steady_clock::now() < until) loop.Step(kFrame);
  }
  void Look(engine::Vector2 at) { eye->transform().SetPosition({at.x, at.y, -10}); }
  void Report(benchmark::State& state) const {
    const double parts = static_cast<double>(map->ListMapSprites.size());
    state.counters["parts cached"] = parts;
    state.counters["bytes held"] = parts * kPart * kPart * 4;
  }
};

void BM_PannedFrame(benchmark::State& state) {
  View v;
  // Once along the whole pan, so that every part it shows is cached.
  Pan warm;
  for (int i = 0; i < 2 * 46 * 2; ++i) {
    v.map->DoFollowLeaderLogic(warm.Next(), nullptr);
    v.Settle([] { return true; });
  }
  Pan pan;
  std::size_t drawn = 0;
  for (auto _ : state) {
    engine::Vector2 at = pan.Next();
    v.map->DoFollowLeaderLogic(at, nullptr);
    v.Look(at);
    v.loop.Step(kFrame);
    engine::DrawList list = engine::DrawList::Capture(v.loop.scene());
    drawn = list.items().size();
    benchmark::DoNotOptimize(list);
  }
  if (v.map->loadingParts() != 0) state.SkipWithError("a part was not cached");
  state.counters["items drawn"] = static_cast<double>(drawn);
  v.Report(state);
}

void BM_PannedFrame_Baseline(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::TestLoop loop{Config()};
  engine::SceneObject* root = loop.scene().CreateObject("Scene 2D Root");
  root->SetLayer(Map::kLayer);
  auto* eye = loop.scene().CreateObject("Camera")->AddComponent<engine::Camera>();
  eye->orthographicSize = 400;
  // The 60 cells around column 20, row 20, each with its part's picture.
  std::vector<std::shared_ptr<engine::Sprite>> pictures;
  std::vector<engine::SpriteRenderer*> cells;
  for (int column = 16; column < 26; ++column) {
    for (int row = 18; row < 24; ++row) {
      const std::string id = std::to_string(column + kColumns * row + 1);
      auto archive = engine::Archive::OpenFile(DataFolder() / "Data" / kImageFolder / (id + ".rpk"));
      auto sprite = std::dynamic_pointer_cast<engine::Sprite>(
          archive->LoadAssetWithSubAssets(id, engine::AssetKind::Sprite).at(0));
      archive->Unload(false);
      engine::SceneObject* cell = loop.scene().CreateObject("Map dynamic image - " + id, root);
      cell->SetLayer(Map::kLayer);
      cell->transform().SetPosition({static_cast<float>(kPart * column), static_cast<float>(kPart * row), 0});
      auto* renderer = cell->AddComponent<engine::SpriteRenderer>();
      renderer->sprite = engine::AssetHandle<engine::Sprite>(sprite);
      renderer->drawMode = engine::SpriteDrawMode::Sliced;
      renderer->size = {kPart, kPart};
      pictures.push_back(std::move(sprite));
      cells.push_back(renderer);
    }
  }
  std::size_t drawn = 0;
  for (auto _ : state) {
    eye->transform().SetPosition({20.5f * kPart, 20.5f * kPart, -10});
    loop.Step(kFrame);
    engine::DrawList list = engine::DrawList::Capture(loop.scene());
    drawn = list.items().size();
    benchmark::DoNotOptimize(list);
  }
  state.counters["items drawn"] = static_cast<double>(drawn);
  engine::Log::SetEcho(true);
}

void BM_ColdPan(benchmark::State& state) {
  View v;
  Pan pan;
  for (auto _ : state) {
    state.PauseTiming();
    v.map->ListMapSprites.clear();
    v.map->LastLeaderLayerID = 0;
    const engine::Vector2 at = pan.Next();
    state.ResumeTiming();
    v.map->DoFollowLeaderLogic(at, nullptr);
    v.Settle([] { return true; });
  }
  v.Report(state);
  state.counters["workers"] = static_cast<double>(v.loop.app().jobs().threadCount());
  state.SetItemsProcessed(state.iterations() * 60);
}

void BM_ColdPan_Baseline(benchmark::State& state) {
  // The view's own application, so its workers, as many as the view loads on.
  engine::Log::SetEcho(false);
  engine::TestLoop loop{Config()};
  engine::JobSystem& workers = loop.app().jobs();
  Pan pan;
  for (auto _ : state) {
    // The 60 parts of a 10 × 6 view as the map view lays it out around the pan's place.
    const engine::Vector2 at = pan.Next();
    const int startColumn = static_cast<int>(at.x - 4.5f * kPart) / kPart;
    const int startRow = static_cast<int>(at.y - 2.5f * kPart) / kPart;
    std::vector<std::shared_ptr<engine::Asset>> pictures(60);
    std::vector<engine::JobHandle> jobs;
    jobs.reserve(pictures.size());
    for (int column = startColumn; column < startColumn + 10; ++column) {
      for (int row = startRow; row < startRow + 6; ++row) {
        std::shared_ptr<engine::Asset>& picture = pictures[jobs.size()];
        jobs.push_back(workers.Schedule([id = std::to_string(column + kColumns * row + 1), &picture] {
          auto archive = engine::Archive::OpenFile(DataFolder() / "Data" / kImageFolder / (id + ".rpk"));
          picture = archive->LoadAssetWithSubAssets(id, engine::AssetKind::Sprite).at(0);
          archive->Unload(false);
        }));
      }
    }
    for (const engine::JobHandle& job : jobs) {
      job.Wait();
      if (job.Error()) state.SkipWithError("a part did not load");
    }
    benchmark::DoNotOptimize(pictures);
  }
  state.counters["workers"] = static_cast<double>(workers.threadCount());
  state.SetItemsProcessed(state.iterations() * 60);
  engine::Log::SetEcho(true);
}

}  // namespace

BENCHMARK(BM_PannedFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PannedFrame_Baseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ColdPan)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ColdPan_Baseline)->Unit(benchmark::kMillisecond)->UseRealTime();

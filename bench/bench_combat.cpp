// The combat layer's two hot paths. The nearest-enemy search over 500 registered objects of mixed
// kinds (monsters, some dead or friendly, other players, a companion), against one plain scan of
// the same sprites for the nearest valid one within range. A burst of 100 hit
// results (command 45022) applied through the router to the scene, flying texts included, against
// libprotobuf parsing the same payload alone.
#include <benchmark/benchmark.h>

#include <google/protobuf/io/coded_stream.h>

#include <cstdlib>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "data/Loader.h"
#include "net/handlers/ReplayTestSupport.h"
#include "net/proto/SkillRecords.pb.h"
#include "shell/RBResourceManager.h"
#include "shell/RBUIElementPoolManager.h"
#include "shell/ResetGameState.h"
#include "ui/core/UIFlyingText.h"
#include "world/combat/SkillManager.h"
#include "world/combat/SkillUseTestSupport.h"

namespace {

using namespace game;

constexpr int kObjects = 500;

// The search's world: the leader in the middle of 500 objects spread over 2,000 × 2,000 units.
struct SearchWorld : game::testing::SkillUseWorld {
  std::vector<std::shared_ptr<GSprite>> all;
  SearchWorld() {
    leader->SetCoordinate(Point(1000, 1000));
    std::mt19937 rng(20270101);
    std::uniform_int_distribution<int> coord(0, 2000);
    for (int i = 0; i < kObjects; ++i) {
      const Point at(coord(rng), coord(rng));
      const int id = 1000 + i;
      std::shared_ptr<GSprite> s;
      if (i % 5 == 0) {
        s = Player(id, at);
      } else {
        s = Enemy(id, at);
        if (i % 10 == 3) s->IsDeath = true;
        if (i % 10 == 7) s->MonsterData->set_camp(1);  // the leader's side
      }
      all.push_back(std::move(s));
    }
  }
};

void BM_FindNearestEnemy(benchmark::State& state) {
  ResetGameState();
  {
    SearchWorld w;
    for (auto _ : state) benchmark::DoNotOptimize(SkillManager::FindNearestEnemy(*w.leader));
  }
  ResetGameState();
}

void BM_FindNearestEnemy_Baseline(benchmark::State& state) {
  ResetGameState();
  {
    SearchWorld w;
    const double lx = w.leader->PosX(), ly = w.leader->PosY();
    for (auto _ : state) {
      GSprite* nearest = nullptr;
      double best = 0;
      for (const auto& s : w.all) {
        if (!SkillManager::IsValidTarget(s, true, true)) continue;
        const double dx = s->PosX() - lx, dy = s->PosY() - ly;
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d <= SkillManager::FindEnemyRange && (!nearest || d < best)) {
          best = d;
          nearest = s.get();
        }
      }
      benchmark::DoNotOptimize(nearest);
    }
  }
  ResetGameState();
}

constexpr int kTargets = 20;
constexpr int kResults = 100;

// 100 hits of the leader on 20 monsters in view, as one list payload.
std::string Burst() {
  std::vector<SkillResult> results;
  for (int i = 0; i < kResults; ++i) {
    SkillResult& r = results.emplace_back();
    r.set_casterid(1);
    r.set_targetid(100 + i % kTargets);
    r.set_type(i % 7 == 0 ? 5 : 4);  // some critical
    r.set_damage(60 + i);
    r.set_targetcurrenthp(1000000000 - i);
    r.set_petid(-1);
    r.set_tradercarriageid(-1);
  }
  return game::testing::ListPayload(results);
}

void BM_SkillResultBurst(benchmark::State& state) {
  setenv("CLIENT_TESTDATA", CLIENT_TESTDATA, 0);  // where the scene fixture finds the sample settings
  ResetGameState();
  {
    game::testing::Replay replay;
    replay.WithCanvas();
    replay.w.loop.scene().CreateObject("RBResourceManager")->AddComponent<RBResourceManager>();
    RegisterFlyingTextTemplates();
    auto* elements = replay.w.loop.scene().CreateObject("UIPool")->AddComponent<RBUIElementPoolManager>();
    elements->Models = FlyingTextPoolModels();
    elements->MaxSpawnEachFrame = -1;
    replay.w.LoadMap();
    std::string arrivals = "[";
    for (int i = 0; i < kTargets; ++i) {
      arrivals += R"({"cmd": 122, "record": "MonsterData", "fields": {"RoleID": )" + std::to_string(100 + i) +
                  R"(, "HP": 1000000000, "MaxHP": 1000000000, "PosX": )" + std::to_string(120 + 10 * i) +
                  R"(, "PosY": 220, "Camp": 2}},)";
    }
    arrivals += R"({"frames": 60}])";
    replay.Run(arrivals);
    const std::string payload = Burst();
    replay.socket.events.clear();
    TCPCmdHandler::ProcessServerCmd(replay.socket, 45022,
                                    std::span(reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size()));
    const SocketConnectEventArgs burst = replay.socket.events.at(0);
    for (auto _ : state) {
      replay.w.zone->ProcessNetCommandByUI(burst);
      state.PauseTiming();
      replay.w.Step(40);  // the texts fly and go back to their pool
      state.ResumeTiming();
    }
    state.counters["scene objects"] = static_cast<double>(replay.w.loop.scene().objectCount());
  }
  state.SetItemsProcessed(state.iterations() * kResults);
  ResetGameState();
}

void BM_SkillResultBurst_Baseline(benchmark::State& state) {
  const std::string payload = Burst();
  for (auto _ : state) {
    google::protobuf::io::CodedInputStream in(reinterpret_cast<const std::uint8_t*>(payload.data()),
                                              static_cast<int>(payload.size()));
    std::vector<SkillResult> results;
    while (std::uint32_t tag = in.ReadTag()) {
      std::uint32_t length = 0;
      if (tag != 0x0A || !in.ReadVarint32(&length)) break;
      const auto limit = in.PushLimit(static_cast<int>(length));
      results.emplace_back().MergeFromCodedStream(&in);
      in.PopLimit(limit);
    }
    benchmark::DoNotOptimize(results);
  }
  state.SetItemsProcessed(state.iterations() * kResults);
}

}  // namespace

BENCHMARK(BM_FindNearestEnemy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindNearestEnemy_Baseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SkillResultBurst)->Unit(benchmark::kMicrosecond)->Iterations(1000);
BENCHMARK(BM_SkillResultBurst_Baseline)->Unit(benchmark::kMicrosecond)->Iterations(1000);

// One frame of the loop with a thousand components that do nothing in Update and LateUpdate,
// against the bare cost of making those two thousand virtual calls: what the loop adds per
// component.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/TestLoop.h"

namespace {

constexpr int kComponents = 1000;

class IdleComponent final : public engine::Component {
 protected:
  void Update() override {}
  void LateUpdate() override {}
};

void BM_Frame_1000IdleComponents(benchmark::State& state) {
  engine::TestLoop loop;
  for (int i = 0; i < kComponents; ++i) loop.scene().CreateObject("idle")->AddComponent<IdleComponent>();
  loop.Step();  // runs every Start, so the measured frames are steady ones
  for (auto _ : state) {
    loop.Step(1.0f / 60);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kComponents);
}

struct Updatable {
  virtual ~Updatable() = default;
  virtual void Update() = 0;
  virtual void LateUpdate() = 0;
};

// Two types behind the base, so the optimiser cannot resolve the call to a single target.
struct IdleA final : Updatable {
  void Update() override {}
  void LateUpdate() override {}
};
struct IdleB final : Updatable {
  void Update() override {}
  void LateUpdate() override {}
};

void BM_Frame_1000IdleComponents_Baseline(benchmark::State& state) {
  // Separately allocated, as components are.
  std::vector<std::unique_ptr<Updatable>> owned;
  std::vector<Updatable*> items;
  for (int i = 0; i < kComponents; ++i) {
    if (i % 2) {
      owned.push_back(std::make_unique<IdleA>());
    } else {
      owned.push_back(std::make_unique<IdleB>());
    }
    items.push_back(owned.back().get());
  }
  for (auto _ : state) {
    // Every Update, then every LateUpdate, as the scene's frame calls them.
    for (Updatable* u : items) {
      benchmark::DoNotOptimize(u);  // hides the dynamic type from the optimiser
      u->Update();
    }
    for (Updatable* u : items) {
      benchmark::DoNotOptimize(u);
      u->LateUpdate();
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kComponents);
}

}  // namespace

BENCHMARK(BM_Frame_1000IdleComponents)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame_1000IdleComponents_Baseline)->Unit(benchmark::kMicrosecond);

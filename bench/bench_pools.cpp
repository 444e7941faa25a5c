// A five-renderer object taken from the world-object pool and given back, against the same object
// built from its template and destroyed; each with the frame that follows (where destruction
// happens), as play would see it.
#include <benchmark/benchmark.h>

#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "shell/RBObjectPoolManager.h"

namespace {

constexpr const char* kTemplate = "FiveRenderers";

void RegisterTemplate() {
  engine::Templates::Reset();
  engine::Templates::Register(kTemplate, [](engine::SceneObject& root) {
    for (const char* part : {"Body", "Head", "Hair", "LeftWeapon", "RightWeapon"})
      root.scene().CreateObject(part, &root)->AddComponent<engine::SpriteRenderer>();
  });
}

void BM_Pool_TakeAndReturnFiveRenderers(benchmark::State& state) {
  engine::TestLoop loop;
  RegisterTemplate();
  auto* pool = loop.scene().CreateObject("RBObjectPoolManager")->AddComponent<game::RBObjectPoolManager>();
  pool->Models = {{kTemplate, kTemplate, 1}};
  loop.Step();  // filled
  for (auto _ : state) {
    engine::SceneObject* o = pool->Instantiate(kTemplate);
    benchmark::DoNotOptimize(o);
    pool->ReturnToPool(o);
    loop.Step(1.0f / 60);
  }
  engine::Templates::Reset();
}

void BM_Pool_TakeAndReturnFiveRenderers_Baseline(benchmark::State& state) {
  engine::TestLoop loop;
  RegisterTemplate();
  engine::SceneObject* parent = loop.scene().CreateObject("RBObjectPoolManager");
  loop.Step();
  for (auto _ : state) {
    engine::SceneObject* o = engine::Templates::Instantiate(kTemplate, parent);
    benchmark::DoNotOptimize(o);
    engine::Destroy(o);
    loop.Step(1.0f / 60);
  }
  engine::Templates::Reset();
}

}  // namespace

BENCHMARK(BM_Pool_TakeAndReturnFiveRenderers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Pool_TakeAndReturnFiveRenderers_Baseline)->Unit(benchmark::kMicrosecond);

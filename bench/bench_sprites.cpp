// One frame of monsters updated through the scene-object registry, against the same OnFrameRender
// calls from a plain loop: what the registry's per-kind sequence and the frame add per object.
// Each monster runs, carries a state and two buffs; the budget is above the count.
#include <benchmark/benchmark.h>

#include <climits>
#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/TestLoop.h"
#include "net/MyDateTime.h"
#include "shell/RBObjectsManager.h"
#include "world/objects/GSprite.h"
#include "world/objects/SpriteView.h"

namespace {

class QuietView final : public game::SpriteView {
 public:
  ViewKind Kind() const override { return ViewKind::Monster; }
};

struct Monsters {
  Monsters(int count, bool frameRender) {
    game::MyDateTime::Init();
    auto* registry = loop.scene().CreateObject("PreloadObjects")->AddComponent<game::RBObjectsManager>();
    registry->Renders = {{game::GSpriteTypes::Monster, INT_MAX, frameRender}};
    for (int i = 0; i < count; ++i) {
      auto sprite = std::make_shared<game::GSprite>();
      sprite->SetBaseID(i + 1);
      sprite->RoleID = i + 1;
      sprite->SetSpriteType(game::GSpriteTypes::Monster);
      sprite->MonsterData = std::make_shared<game::MonsterData>();
      sprite->MonsterData->set_hp(100);
      engine::SceneObject* object = loop.scene().CreateObject("Role");
      object->AddComponent<QuietView>();
      sprite->SetRole2D(object);
      sprite->Start();
      sprite->DoRun();
      sprite->AddSeriesState(game::Enum::KE_STATE::emSTATE_POISON, 1e9f);
      sprite->AddBuff(1, -1);
      sprite->AddBuff(2, -1);
      sprites.push_back(std::move(sprite));
    }
    loop.Step(1.0f / 60);  // starts the registry and the runs, so the measured frames are steady ones
  }
  engine::TestLoop loop;
  std::vector<std::shared_ptr<game::GSprite>> sprites;
};

void BM_SpriteFrame(benchmark::State& state) {
  Monsters monsters(static_cast<int>(state.range(0)), true);
  for (auto _ : state) {
    monsters.loop.Step(1.0f / 60);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SpriteFrame_Baseline(benchmark::State& state) {
  Monsters monsters(static_cast<int>(state.range(0)), false);
  for (auto _ : state) {
    for (const auto& sprite : monsters.sprites) sprite->OnFrameRender();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_SpriteFrame)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpriteFrame_Baseline)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

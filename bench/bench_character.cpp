// The layered character animator on the sample sets: 200 riders wearing all nine parts mid-way
// through a repeating sword attack.
//
// BM_CharacterFrame: one frame in which each animator shows its next frame, against the same frame
// of the same scene with the animators stopped and the same pictures and depths written straight
// into the renderers. Reports the allocations per frame.
// BM_CharacterNewAction: a new action on sets already cached (the release, the ten takes, the
// per-layer frame lists and the first frame), against walking those sets' picture maps once.
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Sprite.h"
#include "world/objects/CharacterAnimationManager.h"
#include "world/objects/CharacterAnimationTestSupport.h"

namespace {
std::atomic<long long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace game;
using namespace game::testing;
using Type = Enum::PlayerActionType;
using Part = CharacterAnimationManager::Part;

constexpr int kRiders = 200;
constexpr float kFrame = 0.05f;  // the attack's frame: 10 frames in 0.5 s

std::string SampleKey() {
  std::ifstream in(CLIENT_SETTINGS);
  return nlohmann::json::parse(in).at("resourceKey").get<std::string>();
}

struct Riders {
  Riders() {
    RoleDataMini nine = Wearing(kLeatherArmour, kWarriorHelm, kSword, kRedCloak, kFestiveGarment, kStrawHat, kBlackHorse);
    nine.set_windid(1101);
    nine.set_trangsucid(1201);
    for (int i = 0; i < kRiders; ++i) {
      models.push_back(std::make_unique<CharacterModel>(world.loop.scene(), "Model", false));
      models.back()->anim->SetData(nine);
    }
  }
  void Attack() {
    for (auto& m : models) {
      m->anim->StartSequence(
          m->anim->DoActionAsync(true, Type::NormalAttack, Enum::Direction::DOWN, 0.5f, true, 0, false, {}));
    }
  }
  CharacterWorld world{CLIENT_SAMPLE_DATA, SampleKey()};
  std::vector<std::unique_ptr<CharacterModel>> models;
};

// What one renderer shows on one frame.
struct Shown {
  engine::SpriteRenderer* renderer;
  engine::AssetHandle<engine::Sprite> sprite;
  engine::Vector2 size;
  engine::Vector3 position;
};

void BM_CharacterFrame(benchmark::State& state) {
  Riders riders;
  riders.Attack();
  riders.world.loop.Steps(3, kFrame);
  long long before = allocations.load();
  for (auto _ : state) {
    riders.world.loop.Step(kFrame);
    benchmark::ClobberMemory();
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * kRiders);
}

void BM_CharacterFrame_Baseline(benchmark::State& state) {
  Riders riders;
  riders.Attack();
  // Every frame of the cycle as the animators drew it, then the animators stopped.
  std::array<std::vector<Shown>, 10> frames;
  for (auto& frame : frames) {
    riders.world.loop.Step(kFrame);
    for (auto& m : riders.models) {
      for (const auto& [name, renderer] : m->layers) {
        if (renderer->sprite) {
          frame.push_back({renderer, renderer->sprite, renderer->size, renderer->transform().localPosition});
        }
      }
    }
  }
  for (auto& m : riders.models) m->anim->Stop();
  long long before = allocations.load();
  std::size_t at = 0;
  for (auto _ : state) {
    riders.world.loop.Step(kFrame);
    for (const Shown& s : frames[at]) {
      s.renderer->sprite = s.sprite;
      s.renderer->drawMode = engine::SpriteDrawMode::Sliced;
      s.renderer->size = s.size;
      s.renderer->transform().localPosition = s.position;
    }
    at = (at + 1) % frames.size();
    benchmark::ClobberMemory();
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * kRiders);
}

void BM_CharacterNewAction(benchmark::State& state) {
  Riders riders;
  riders.Attack();
  for (auto _ : state) {
    riders.Attack();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kRiders);
}

void BM_CharacterNewAction_Baseline(benchmark::State& state) {
  Riders riders;
  riders.Attack();
  auto& manager = CharacterAnimationManager::Instance();
  const char* res[] = {"nam_giap_da_moi", "nam_mu_da", "kiem_sat", "phi_phong_do", "ngua_o",
                       "canh_phuong", "nam_ngoai_trang_tet", "non_la", "ngoc_boi"};
  std::vector<std::shared_ptr<const SubAssetMap>> sets;
  for (int part = 0; part < CharacterAnimationManager::kPartCount; ++part) {
    if (auto set = manager.GetSprites(static_cast<Part>(part), Type::NormalAttack, res[part], "kiem_sat", 0, true, 0))
      sets.push_back(std::move(set));
  }
  if (sets.size() != 9) state.SkipWithError("a sample set is not cached");
  for (auto _ : state) {
    for (int i = 0; i < kRiders; ++i) {
      for (const auto& set : sets) {
        for (const auto& [name, picture] : *set) benchmark::DoNotOptimize(picture.get());
      }
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kRiders);
}

}  // namespace

BENCHMARK(BM_CharacterFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CharacterFrame_Baseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CharacterNewAction)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CharacterNewAction_Baseline)->Unit(benchmark::kMicrosecond);

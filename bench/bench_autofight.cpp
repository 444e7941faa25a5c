// One tick of the automatic fight with every side task due (consumables, buffs, fire camps, team,
// pick-up and the full-bag check) among 500 registered objects and with a bag of 100 items,
// against the nearest-enemy search alone on the same world: the search is the one part of the tick
// that looks at every object. The tick runs inside a frame of the scene, so the frame's own update
// of the 500 objects is part of what is measured; most of the ratio is that frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "autoplay/RBAutoAttackSetting.h"
#include "autoplay/RBAutoFightManager.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"
#include "world/combat/SkillManager.h"
#include "world/combat/SkillUseTestSupport.h"

namespace {

using namespace game;

constexpr int kFightObjects = 500;
constexpr int kBagItems = 100;

// The leader in the middle of 500 objects spread over the open map (monsters, some dead or of
// the leader's side, other players) with one monster within reach, farming with skill 100 and every side task switched on.
struct AutoFightWorld : game::testing::SkillUseWorld {
  AutoFightWorld() {
    leader->SetCoordinate(Point(640, 320));
    std::mt19937 rng(20270102);
    std::uniform_int_distribution<int> x(0, kMapCellsX * GMapData::kCellSize - 1);
    std::uniform_int_distribution<int> y(0, kMapCellsY * GMapData::kCellSize - 1);
    for (int i = 0; i < kFightObjects; ++i) {
      const Point at(x(rng), y(rng));
      const int id = 1000 + i;
      if (i % 5 == 0) {
        Player(id, at);
      } else {
        std::shared_ptr<GSprite> s = Enemy(id, at);
        if (i % 10 == 3) s->IsDeath = true;
        if (i % 10 == 7) s->MonsterData->set_camp(1);
      }
    }
    Enemy(999, Point(690, 320));  // within the skill's reach
    for (int i = 0; i < kBagItems; ++i) {
      GoodsData* goods = leader->RoleData->add_goodsdatalist();
      goods->set_id(i + 1);
      goods->set_goodsid(1000 + i);
      goods->set_gcount(1);
      goods->set_bagindex(i);
    }
    Skill(RBGlobal::NewbieHandAttackSkill, 5, "enemy", 100);  // a fight starts only knowing it
    AutoSettingConfig& config = RBAutoAttackSetting::AutoConfig;
    AutoTrainConfig& train = *config.mutable_autotrainconfig();
    RBAutoAttackSetting::SetSkillTrain({kSkill});
    train.set_isautofirecamp(true);
    train.set_autodrinkwine(true);
    SupportAndPkConfig& pk = *config.mutable_autopkconfig();
    pk.set_isautohp(true);
    pk.set_hppercent(50);
    pk.set_isautoeat(true);
    pk.set_isbuffnm(true);
    pk.set_autoinviter(true);
    pk.set_autocallpet(true);
    PickItemConfig& pick = *config.mutable_pickitemconfig();
    pick.set_isautopickup(true);
    pick.set_isautosellitem(true);
    config.mutable_qickitemconfig();
  }
};

void BM_AutoFightTick(benchmark::State& state) {
  ResetGameState();
  {
    AutoFightWorld w;
    RBAutoFightManager::StartAutoFarm();
    RBAutoFightManager& fight = *RBAutoFightManager::Instance();
    const std::size_t before = w.casts.size();
    for (auto _ : state) {
      // Each tick looks for its target again and finds every periodic step due.
      RBAutoFightManager::AutoFightLastTarget.reset();
      fight.LastCheckSellFullItemTick = 0;
      fight.LastNotifyNoSkillTick = 0;
      SkillManager::IsWaitingToUseSkill = false;
      w.Step(0.25f);
    }
    if (w.casts.size() == before) state.SkipWithError("the fight cast nothing");
    state.counters["casts"] = benchmark::Counter(static_cast<double>(w.casts.size() - before),
                                                 benchmark::Counter::kAvgIterations);
    RBAutoFightManager::StopAutoFight();
  }
  ResetGameState();
}

void BM_AutoFightTick_Baseline(benchmark::State& state) {
  ResetGameState();
  {
    AutoFightWorld w;
    for (auto _ : state) benchmark::DoNotOptimize(SkillManager::FindNearestEnemy(*w.leader));
  }
  ResetGameState();
}

}  // namespace

BENCHMARK(BM_AutoFightTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AutoFightTick_Baseline)->Unit(benchmark::kMicrosecond);

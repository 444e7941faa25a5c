// 1,000 recorded worn-item commands (131 equips and unequips, 137 appearance changes) over a
// 120-item bag with the character window open, against the same commands with the window closed
// and its texts (the 21 worn slots' items and the role's values) written into plain vectors after
// each one. Every command redraws the window's 21 slots and hands its preview a new record (the
// preview's own reload waits 3 frames, so it is not in the count); the 131s also redraw one place
// of the window's bag grid. Both sides pay the handlers' own work, which dominates: the 137s
// rebuild the leader's appearance and ask for the hiding state, the 131s find and edit the item.
// A ratio near 1 is expected: the window adds a slot walk that costs about what the vectors do.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/ReplayTestSupport.h"
#include "net/proto/CodecRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/ResetGameState.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/character/UIRoleInfo.h"
#include "ui/inventory/InventoryTemplates.h"
#include "ui/screen/PlayZone.h"

namespace {

using namespace game;
using enum TCPGameServerCmds;

constexpr int kRoleInfoBag = 120;
constexpr int kRoleInfoRounds = 250;  // four commands each
constexpr int kRoleInfoSlots = 21;

struct RoleInfoCommand {
  TCPGameServerCmds cmd;
  std::string payload;
};

// Each round puts a bag piece on at its place, changes its look, takes it off and changes it back,
// so that every round ends as it began.
const std::vector<RoleInfoCommand>& RoleInfoMix() {
  static const std::vector<RoleInfoCommand> mix = [] {
    std::vector<RoleInfoCommand> out;
    for (int round = 0; round < kRoleInfoRounds; ++round) {
      const int id = 1 + round % kRoleInfoBag;
      const int place = round % kRoleInfoSlots;
      SCModGoods mod;
      mod.set_id(id);
      mod.set_count(1);
      mod.set_modtype(1);
      mod.set_isusing(place);
      mod.set_bagindex(-1);
      out.push_back({CMD_SPR_MOD_GOODS, mod.SerializeAsString()});
      ChangeEquipData change;
      change.set_roleid(1);
      change.set_type(-1);
      GoodsData* worn = change.mutable_equipgoodsdata();
      worn->set_id(id);
      worn->set_goodsid(100 + id % 13);
      worn->set_using_(place);
      worn->set_forge_level(round % 10);
      out.push_back({CMD_SPR_CHGCODE, change.SerializeAsString()});
      mod.set_modtype(2);
      mod.set_isusing(-1);
      mod.set_bagindex(id - 1);
      out.push_back({CMD_SPR_MOD_GOODS, mod.SerializeAsString()});
      worn->set_using_(-1);
      worn->set_forge_level(0);
      out.push_back({CMD_SPR_CHGCODE, change.SerializeAsString()});
    }
    return out;
  }();
  return mix;
}

// What the window shows, written as text.
void WriteRoleInfoTexts(const RoleData& role, std::vector<std::string>& slots, std::vector<std::string>& values) {
  slots.assign(kRoleInfoSlots, std::string());
  for (const GoodsData& g : role.goodsdatalist())
    if (g.using_() >= 0 && g.using_() < kRoleInfoSlots) slots[static_cast<std::size_t>(g.using_())] = std::to_string(g.goodsid());
  values.clear();
  values.push_back(role.rolename());
  values.push_back(std::to_string(role.level()));
  values.push_back(std::to_string(role.worldhonor()));
  values.push_back(std::to_string(role.totalvalue() / 10000));
  values.push_back(std::to_string(role.prestige()));
  values.push_back(std::to_string(role.pkvalue()));
}

void RunRoleInfo(benchmark::State& state, bool window) {
  setenv("CLIENT_TESTDATA", CLIENT_TESTDATA, 0);
  ResetGameState();
  {
    game::testing::Replay r;
    r.WithCanvas();
    RegisterBagTemplates();
    RegisterCharacterTemplates();
    r.w.role->set_bagnum(kRoleInfoBag);
    for (int i = 0; i < kRoleInfoBag; ++i) {
      GoodsData* g = r.w.role->add_goodsdatalist();
      g->set_id(1 + i);
      g->set_goodsid(100 + (1 + i) % 13);
      g->set_gcount(1);
      g->set_using_(-1);
      g->set_bagindex(i);
    }
    if (window) r.w.zone->ShowUIRoleInfo();
    r.w.Step(2);
    if (window) {
      if (!r.w.zone->UIRoleInfo.IsOpen()) {
        state.SkipWithError("the character window did not open");
        return;
      }
    }
    std::vector<std::string> slots, values;
    const std::vector<RoleInfoCommand>& mix = RoleInfoMix();
    for (auto _ : state) {
      for (const RoleInfoCommand& c : mix) {
        r.Receive(c.cmd, c.payload);
        if (!window) WriteRoleInfoTexts(*r.w.role, slots, values);
      }
      r.w.sent.clear();
      benchmark::DoNotOptimize(slots.data());
    }
    state.counters["commands"] = static_cast<double>(mix.size());
  }
  ResetGameState();
}

void BM_RoleInfoCommands(benchmark::State& state) { RunRoleInfo(state, true); }
void BM_RoleInfoCommands_Baseline(benchmark::State& state) { RunRoleInfo(state, false); }

BENCHMARK(BM_RoleInfoCommands)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoleInfoCommands_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace

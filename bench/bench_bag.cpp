// 1,000 recorded item commands (130 pick-ups, 131 uses and moves) routed through the game screen
// with three 100-slot bag grids on screen, against the same commands with no grid open. The
// grids stand for the bag, warehouse and shop windows, each of which holds one; here all three are
// bag grids, as the windows' own grids are built apart. What the ratio shows is what the grids' redraws
// add to the bag's bookkeeping: each command redraws its slot in every grid (find the slot, then the
// item box's icon and count), three redraws against one list edit, so a ratio near 4 is expected.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/ReplayTestSupport.h"
#include "net/proto/CodecRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/ResetGameState.h"
#include "ui/inventory/InventoryTestSupport.h"
#include "ui/inventory/UIBag_Grid.h"

namespace {

using namespace game;
using enum TCPGameServerCmds;

constexpr int kBagSlots = 100;
constexpr int kResident = 60;  // items held at indices 0..59
constexpr int kRounds = 200;   // five commands each
constexpr int kFirstPicked = 1000;

struct BagCommand {
  TCPGameServerCmds cmd;
  std::string payload;
};

// Each round picks an item up into a free slot, uses one piece, moves it and uses it up, and uses
// a piece of a resident stack; every round ends as it began, so the list can be played again.
const std::vector<BagCommand>& BagMix() {
  static const std::vector<BagCommand> mix = [] {
    std::vector<BagCommand> out;
    for (int round = 0; round < kRounds; ++round) {
      const int id = kFirstPicked + round;
      const int free = kResident + round % (kBagSlots - kResident);
      const int moved = kResident + (round + 20) % (kBagSlots - kResident);
      AddGoodsData add;
      add.set_id(id);
      add.set_roleid(1);
      add.set_goodsid(200 + round % 7);
      add.set_goodsnum(2);
      add.set_bagindex(free);
      out.push_back({CMD_SPR_ADD_GOODS, add.SerializeAsString()});
      SCModGoods mod;
      mod.set_id(id);
      mod.set_count(1);
      mod.set_isusing(-1);
      mod.set_bagindex(free);
      out.push_back({CMD_SPR_MOD_GOODS, mod.SerializeAsString()});
      mod.set_bagindex(moved);
      out.push_back({CMD_SPR_MOD_GOODS, mod.SerializeAsString()});
      mod.set_count(0);
      out.push_back({CMD_SPR_MOD_GOODS, mod.SerializeAsString()});
      SCModGoods stack;
      stack.set_id(1 + round % kResident);
      stack.set_count(4 + round % 2);
      stack.set_isusing(-1);
      stack.set_bagindex(round % kResident);
      out.push_back({CMD_SPR_MOD_GOODS, stack.SerializeAsString()});
    }
    return out;
  }();
  return mix;
}

void RunBag(benchmark::State& state, int grids) {
  setenv("CLIENT_TESTDATA", CLIENT_TESTDATA, 0);
  ResetGameState();
  {
    game::testing::Replay r;
    r.WithCanvas();
    r.w.role->set_bagnum(kBagSlots);
    for (int i = 0; i < kResident; ++i) {
      GoodsData* g = r.w.role->add_goodsdatalist();
      g->set_id(1 + i);
      g->set_goodsid(100 + i % 13);
      g->set_gcount(5);
      g->set_using_(-1);
      g->set_bagindex(i);
    }
    std::vector<UIBag_Grid*> open;
    for (int i = 0; i < grids; ++i) open.push_back(game::testing::MakeBagGrid(r.w.loop.scene()));
    r.w.Step();
    for (UIBag_Grid* grid : open) {
      if (static_cast<int>(grid->Slots().size()) < kBagSlots) {
        state.SkipWithError("a grid did not open its slots");
        return;
      }
    }
    const std::vector<BagCommand>& mix = BagMix();
    for (auto _ : state) {
      for (const BagCommand& c : mix) r.Receive(c.cmd, c.payload);
      benchmark::DoNotOptimize(r.w.role->goodsdatalist_size());
    }
    state.counters["commands"] = static_cast<double>(mix.size());
    state.counters["held"] = r.w.role->goodsdatalist_size();
  }
  ResetGameState();
}

void BM_BagCommands(benchmark::State& state) { RunBag(state, 3); }
void BM_BagCommands_Baseline(benchmark::State& state) { RunBag(state, 0); }

BENCHMARK(BM_BagCommands)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BagCommands_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace

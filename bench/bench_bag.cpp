// 1,000 recorded item commands (130 pick-ups, 131 uses and moves) routed through the game screen
// with the bag, the warehouse and an NPC shop open, against the same commands with no window open.
// Each of the three windows holds a 100-place bag grid, and every command redraws its place in each
// of them: the grid keeps its own copy of the record (with its property map) and redraws the item
// box's icon and count. Three such redraws against one list edit make a ratio of about 3 to 4.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "net/TCPGameServerCmds.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/CodecRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/TradeRecords.pb.h"
#include "shell/ResetGameState.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/inventory/InventoryTemplates.h"
#include "ui/inventory/UIBag.h"
#include "ui/inventory/UIBag_Grid.h"
#include "ui/inventory/UIPortableBag.h"
#include "ui/inventory/UIShop.h"
#include "ui/screen/PlayZone.h"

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

// The bag grids of the open windows, or empty when one did not open.
std::vector<UIBag_Grid*> OpenWindows(game::testing::CanvasReplay& r) {
  PlayZone& zone = *r.w.zone;
  zone.ShowUIBag();
  r.Receive(CMD_GETGOODSLISTBYSITE, "");  // the warehouse, empty
  ShopTab tab;
  tab.set_shopname("Tiệm");
  tab.set_shopid(40);
  tab.set_moneytype(1);
  r.Receive(CMD_RB_C2G_OPENSHOP, tab.SerializeAsString());
  r.w.Step(4);  // the windows start and lay their grids out
  UIBag* bag = zone.UIBag.Get();
  UIPortableBag* warehouse = zone.UIPortableBag.Get();
  UIShop* shop = zone.UIShop.Get();
  if (!bag || !warehouse || !shop || !shop->UI_SellAndBuyBackTab) return {};
  std::vector<UIBag_Grid*> grids{bag->UIBag_Grid.get(), warehouse->UIBag_Grid.get(),
                                 shop->UI_SellAndBuyBackTab->UIBag_Grid.get()};
  for (UIBag_Grid* grid : grids)
    if (!grid) return {};
  return grids;
}

void RunBag(benchmark::State& state, bool windows) {
  setenv("CLIENT_TESTDATA", CLIENT_TESTDATA, 0);
  ResetGameState();
  {
    game::testing::CanvasReplay r;
    RegisterWidgetTemplates();
    RegisterInventoryTemplates();
    r.w.role->set_bagnum(kBagSlots);
    for (int i = 0; i < kResident; ++i) {
      GoodsData* g = r.w.role->add_goodsdatalist();
      g->set_id(1 + i);
      g->set_goodsid(100 + i % 13);
      g->set_gcount(5);
      g->set_using_(-1);
      g->set_bagindex(i);
    }
    r.w.Step();
    if (windows) {
      std::vector<UIBag_Grid*> open = OpenWindows(r);
      if (open.size() != 3) {
        state.SkipWithError("a window did not open");
        return;
      }
      for (UIBag_Grid* grid : open) {
        if (static_cast<int>(grid->Slots().size()) < kBagSlots) {
          state.SkipWithError("a window's grid did not open its places");
          return;
        }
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

void BM_BagCommands(benchmark::State& state) { RunBag(state, true); }
void BM_BagCommands_Baseline(benchmark::State& state) { RunBag(state, false); }

BENCHMARK(BM_BagCommands)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BagCommands_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace

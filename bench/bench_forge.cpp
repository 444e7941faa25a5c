// The enhancement window over a 150-record bag: 15 crystal stones placed, then taken down, through
// the item info buttons' actions, each followed by the window's preview (30 previews). Against the
// same 30 enhancement requirements and money texts worked out alone (_Baseline). Beside the
// formula, each step of the window hides or shows the record in the 150-place bag grid (a walk for
// its slot, then the slot's redraw), redraws the forge slot from a copy of the record, and reads the
// placed stones again by Id from the role's list (the list's children in order, each Id looked up
// among the 150 records), so that a record the server changed or removed is never read stale.
// The baseline is arithmetic and one money text, some 70 ns a preview; a single item slot's redraw
// (its children shown and hidden, its icon looked up in the sprite cache) costs more than that, and
// each step redraws two slots besides the walks: a ratio near 20 is expected, about half of it the
// slots' redraws and a fifth the stones read again by Id.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/Enum.h"
#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "net/handlers/ReplayTestSupport.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"
#include "text/EquipLinesTestSupport.h"
#include "ui/core/RBUIResourceManager.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UISuperToolTip.h"
#include "ui/core/UISuperToolTip_Component.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/forge/ForgeTemplates.h"
#include "ui/forge/UIEnhance.h"
#include "ui/inventory/InventoryTemplates.h"
#include "ui/inventory/UIBag_Grid.h"
#include "ui/screen/PlayZone.h"

namespace {

using namespace game;

constexpr int kForgeBag = 150;
constexpr int kForgeStones = 15;
constexpr int kForgeEquip = 1;       // record 1; stones are records 2..16
constexpr int kForgeStoneItem = 9001;
constexpr int kForgeEquipItem = 1001;
constexpr int kForgeOtherItem = 50;

void ForgeCatalogue() {
  auto tables = std::make_shared<ItemValueCaculation>();
  tables->List_Equip_Type_Rate = {{static_cast<Enum::KE_ITEM_EQUIP_DETAILTYPE>(1), 100}};
  tables->List_Enhance_Value = {{1, 100000}};
  Loader::ItemValues = tables;
  game::testing::SetCatalogueItem(kForgeStoneItem, 18, 1, 3, 500).ParticularType = 1;
  game::testing::SetCatalogueItem(kForgeEquipItem, 1, 1, 5, 0);
  game::testing::SetCatalogueItem(kForgeOtherItem, 17, 0, 1, 0);
  // Icons the sample data holds, so that each redraw shows a picture as in play.
  for (int id : {kForgeStoneItem, kForgeEquipItem, kForgeOtherItem}) {
    ItemData item = *Loader::Items.Find(id);
    item.IconBundleDir = "SkillIcon.rpk";
    item.IconAtlasName = "SkillIcon";
    item.Icon = "kiem_khi";
    Loader::Items.Set(id, item);
  }
}

void ForgeBag(RoleData& role) {
  role.set_bagnum(kForgeBag);
  for (int i = 0; i < kForgeBag; ++i) {
    GoodsData* g = role.add_goodsdatalist();
    g->set_id(1 + i);
    g->set_goodsid(i == 0 ? kForgeEquipItem : i <= kForgeStones ? kForgeStoneItem : kForgeOtherItem);
    g->set_gcount(1);
    g->set_using_(-1);
    g->set_bagindex(i);
  }
}

// The action of the only button of the item info opened by the click.
std::function<void()> ForgeButton(PlayZone& zone, const std::function<void()>& click) {
  click();
  UISuperToolTip* tip = zone.UISuperToolTip.Get();
  if (!tip || tip->MainToolTip()->Buttons.size() != 1) return {};
  return tip->MainToolTip()->Buttons[0].second;
}

std::function<void()> ForgeBagButton(PlayZone& zone, UIEnhance& window, int id) {
  for (const auto& slot : window.UIBag_Grid->Slots())
    if (slot->Data() && slot->Data()->id() == id) return ForgeButton(zone, slot->Click);
  return {};
}

void BM_ForgeEnhancePreviews(benchmark::State& state) {
  setenv("CLIENT_TESTDATA", CLIENT_TESTDATA, 0);
  ResetGameState();
  {
    game::testing::Replay r;
    r.WithCanvas();
    r.w.loop.scene().CreateObject("RBUIResourceManager")->AddComponent<RBUIResourceManager>();
    RegisterWidgetTemplates();
    RegisterInventoryTemplates();
    RegisterForgeTemplates();
    ForgeCatalogue();
    ForgeBag(*r.w.role);
    r.w.LoadMap();
    r.w.Step(2);
    r.w.zone->OpenUIEnhance();
    r.w.Step();
    UIEnhance* window = r.w.zone->UIEnhance.Get();
    std::function<void()> equip = window ? ForgeBagButton(*r.w.zone, *window, kForgeEquip) : nullptr;
    if (!equip) {
      state.SkipWithError("the window or its equipment did not open");
      return;
    }
    equip();
    // Each button once: the place actions read the record when pressed, the take-down actions
    // hold while the same record lies in the same slot, which every round keeps.
    std::vector<std::function<void()>> place;
    for (int id = 2; id <= 1 + kForgeStones; ++id) place.push_back(ForgeBagButton(*r.w.zone, *window, id));
    for (auto& action : place) action();
    std::vector<std::function<void()>> takeDown;
    for (const ForgeSlot* slot : window->CrystalStoneSlots().slots)
      takeDown.push_back(ForgeButton(*r.w.zone, slot->Box()->Click));
    for (auto& action : takeDown) action();
    for (const auto& action : place)
      if (!action) state.SkipWithError("a stone did not open its button");
    for (const auto& action : takeDown)
      if (!action) state.SkipWithError("a slot did not open its button");
    for (auto _ : state) {
      for (auto& action : place) action();
      benchmark::DoNotOptimize(window->UIText_SuccessPercent->text());
      for (auto& action : takeDown) action();
      benchmark::DoNotOptimize(window->UIText_SuccessPercent->text());
    }
    state.counters["previews"] = 2 * kForgeStones;
  }
  ResetGameState();
}

void BM_ForgeEnhancePreviews_Baseline(benchmark::State& state) {
  ResetGameState();
  ForgeCatalogue();
  RoleData role;
  ForgeBag(role);
  const GoodsData& equip = role.goodsdatalist(0);
  std::vector<std::vector<const GoodsData*>> inputs;
  for (int k = 1; k <= kForgeStones; ++k) {
    std::vector<const GoodsData*> stones;
    for (int i = 1; i <= k; ++i) stones.push_back(&role.goodsdatalist(i));
    inputs.push_back(stones);
  }
  // Taken down one by one: 14 stones down to none.
  for (int k = kForgeStones - 1; k >= 1; --k) {
    std::vector<const GoodsData*> stones = inputs[static_cast<std::size_t>(k - 1)];
    inputs.push_back(std::move(stones));
  }
  inputs.emplace_back();
  for (auto _ : state) {
    for (const auto& stones : inputs) {
      const CalcProb prob = RBGlobal::GetEquipEnhanceRequirement(stones, equip);
      benchmark::DoNotOptimize(RBGlobal::GetDisplayMoney(prob.nMoney));
    }
  }
  state.counters["previews"] = static_cast<double>(inputs.size());
  ResetGameState();
}

BENCHMARK(BM_ForgeEnhancePreviews)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ForgeEnhancePreviews_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace

// The crafting window over 5,000 recipes: a skill, a kind and a level chosen in turn list 200
// recipe entries, then one recipe of 10 products and 10 materials is chosen, and the frames after
// rebuild the lists' layouts and free the rows of the round before. Against the same filtering and
// the same texts written into plain vectors (_Baseline). Each entry and product row is a small tree
// of scene objects made from its template (a toggle, an item slot with its dozen parts, two texts),
// woken, laid out and destroyed again, where the baseline only formats strings: the ratio says what
// the rows cost as scene objects. Some 40 us a row against some 0.1 us of texts: a ratio near 300
// is expected, most of it the allocation and freeing of the rows' objects and components, spread
// over the engine's making, activating and destroying of objects rather than one hot spot.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "engine/Toggle.h"
#include "net/handlers/ReplayTestSupport.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"
#include "text/EquipLinesTestSupport.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/forge/ForgeTemplates.h"
#include "ui/forge/UICrafting.h"
#include "ui/screen/PlayZone.h"

namespace {

using namespace game;

constexpr int kCraftingRecipes = 5000;
constexpr int kCraftingListed = 200;
constexpr int kCraftingParts = 10;
constexpr int kCraftingSkill = 5;
constexpr int kCraftingFirstItem = 3000;

// Five crafting skills share the recipes in turn; of the skill's 1,000, its first kind's 200 are
// all of level 1, the others spread over levels 1 to 3. Each recipe makes 10 items of 10 materials.
void CraftingData() {
  auto skills = std::make_shared<LifeSkill>();
  for (int s = 1; s <= 5; ++s)
    skills->TotalSkill.push_back({"Kỹ năng " + std::to_string(s), 0, static_cast<std::uint8_t>(s)});
  for (int k = 0; k < 5; ++k) skills->TotalRecipeDesc.push_back({static_cast<std::int16_t>(10 + k), "Loại"});
  for (int i = 0; i < kCraftingRecipes; ++i) {
    Recipe r;
    r.ID = static_cast<std::int16_t>(i);
    r.Belong = static_cast<std::uint8_t>(1 + i % 5);
    r.Kind = static_cast<std::int16_t>(10 + (i / 5) % 5);
    r.SkillLevel = static_cast<std::uint8_t>(r.Kind == 10 ? 1 : 1 + i % 3);
    r.Cost = 10;
    r.MakeTime = 36;
    for (int p = 0; p < kCraftingParts; ++p) {
      r.ListProduceOut.push_back({10, kCraftingFirstItem + (i + p) % 100});
      r.ListStuffRequest.push_back({2, kCraftingFirstItem + 100 + p});
    }
    skills->TotalRecipe.push_back(std::move(r));
  }
  skills->TotalExp = {{4, 100}};
  Loader::LifeSkills = skills;
  for (int id = kCraftingFirstItem; id < kCraftingFirstItem + 110; ++id) {
    ItemData& item = game::testing::SetCatalogueItem(id, 1, 1, 3, 0);
    item.Name = "Vật " + std::to_string(id);
    item.Series = static_cast<std::int8_t>(1 + id % 5);
  }
}

void BM_CraftingListAndRecipe(benchmark::State& state) {
  setenv("CLIENT_TESTDATA", CLIENT_TESTDATA, 0);
  ResetGameState();
  {
    game::testing::Replay r;
    r.WithCanvas();
    RegisterWidgetTemplates();
    RegisterForgeTemplates();
    CraftingData();
    LifeSkillPram& skill = (*r.w.role->mutable_lifeskills())[kCraftingSkill];
    skill.set_lifeskillid(kCraftingSkill);
    skill.set_lifeskilllevel(3);
    r.w.role->set_makepoint(100);
    r.w.zone->ShowUICrafting();
    r.w.Step(2);
    UICrafting* window = r.w.zone->UICrafting.Get();
    if (!window) {
      state.SkipWithError("the window did not open");
      return;
    }
    window->UIToggle_CraftingTab->UIToggle->Click();
    r.w.Step(2);
    const int placeholder = static_cast<int>(window->UIDropdown_Category->options().size()) - 1;
    for (auto _ : state) {
      window->UIDropdown_Category->Choose(kCraftingSkill - 1);
      window->UIDropdown_KindOfCrafting->Choose(0);
      window->UIDropdown_ProductLevel->Choose(0);
      const auto entries = window->CraftingItems();
      if (entries.size() != kCraftingListed) {
        state.SkipWithError("not 200 entries");
        break;
      }
      window->ButtonCraftingItem_Clicked(*entries.front());
      r.w.Step(2);  // the layouts rebuilt, the rows of the round before freed
      benchmark::DoNotOptimize(window->UIText_RequirePoint->text());
      window->UIDropdown_Category->Choose(placeholder);
    }
    state.counters["entries"] = kCraftingListed;
  }
  ResetGameState();
}

void BM_CraftingListAndRecipe_Baseline(benchmark::State& state) {
  ResetGameState();
  CraftingData();
  const LifeSkill& data = *Loader::LifeSkills;
  for (auto _ : state) {
    std::vector<const Recipe*> recipes;
    for (const Recipe& recipe : data.TotalRecipe)
      if (recipe.Belong == kCraftingSkill) recipes.push_back(&recipe);
    std::vector<std::string> kinds;
    for (const RecipeDesc& desc : data.TotalRecipeDesc)
      for (const Recipe* recipe : recipes)
        if (recipe->Kind == desc.KindId) {
          kinds.push_back(desc.Name);
          break;
        }
    std::vector<int> levels;
    for (const Recipe* recipe : recipes)
      if (recipe->Kind == 10 && recipe->SkillLevel <= 3 &&
          std::find(levels.begin(), levels.end(), recipe->SkillLevel) == levels.end())
        levels.push_back(recipe->SkillLevel);
    std::vector<std::string> entries;
    const Recipe* first = nullptr;
    for (const Recipe* recipe : recipes) {
      if (recipe->Kind != 10 || recipe->SkillLevel != levels.front()) continue;
      const ItemData* product = Loader::Items.Find(recipe->ListProduceOut.front().ItemTemplateID);
      if (!product) continue;
      if (!first) first = recipe;
      engine::Color color;
      entries.push_back(RBGlobal::GetItemName(product->ItemID));
      entries.push_back(fmt::format("Hệ {0}", RBGlobal::GetElementString(RBGlobal::GetRecommendSeries(*product), color)));
    }
    std::vector<std::string> parts;
    for (const ItemCraf& out : first->ListProduceOut) {
      std::shared_ptr<GoodsData> preview = RBGlobal::CreateItemPreview(Loader::Items.Find(out.ItemTemplateID));
      parts.push_back(RBGlobal::GetItemName(preview->goodsid()));
      parts.push_back(fmt::format("{0}%", out.Rate));
    }
    for (const ItemStuff& stuff : first->ListStuffRequest) {
      std::shared_ptr<GoodsData> preview = RBGlobal::CreateItemPreview(Loader::Items.Find(stuff.ItemTemplateID));
      preview->set_gcount(stuff.Number);
      parts.push_back(std::to_string(preview->gcount()));
    }
    benchmark::DoNotOptimize(entries.data());
    benchmark::DoNotOptimize(parts.data());
  }
  state.counters["entries"] = kCraftingListed;
  ResetGameState();
}

BENCHMARK(BM_CraftingListAndRecipe)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CraftingListAndRecipe_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace

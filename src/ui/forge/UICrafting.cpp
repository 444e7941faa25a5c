/*
 * Runs the life-skill crafting window as a chain of choices: tab, category, kind, level and
 * recipe, where each step clears what depends on it and fills the next list. Choosing a recipe
 * shows its products and materials and sets currentRecipe. ButtonCraft_Clicked locks the window
 * and raises Craft; FinishProgress unlocks it, or Update does so once the deadline passes.
 * Automatic crafting is a sequence that presses the same button path whenever the craft button is
 * usable, so that button's state also paces the loop.
 */
#include "ui/forge/UICrafting.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Toggle.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "shell/RaiseCallback.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UISliderText.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/core/WindowRows.h"
#include "ui/forge/ForgeFrame.h"

namespace game {

namespace {

// Values of LifeSkillData::Gene. They decide which tab lists a skill and which of the role's two
// point totals pays for its recipes.
constexpr std::uint8_t kGatheringGene = 1, kCraftingGene = 0;

// The first product stands for the whole recipe in the list. Null means the recipe makes nothing
// or the item is not in the catalogue, and LevelChanged leaves such recipes out.
const ItemData* FirstProduct(const Recipe& recipe) {
  return recipe.ListProduceOut.empty() ? nullptr : Loader::Items.Find(recipe.ListProduceOut.front().ItemTemplateID);
}

// Switches the text's parent, not the text, so that whatever shares the container goes with it.
// Without a text or a parent nothing happens.
void SetShown(engine::Label* text, bool shown) {
  engine::Transform* container = text ? text->transform().parent() : nullptr;
  if (container) container->gameObject().SetActive(shown);
}

void SetText(const engine::Handle<engine::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void SetUsable(const engine::Handle<engine::Button>& button, bool usable) {
  if (button) button->interactable = usable;
}

void SetUsable(const engine::Handle<engine::Dropdown>& dropdown, bool usable) {
  if (dropdown) dropdown->interactable = usable;
}

void ShowButton(const engine::Handle<engine::Button>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

// The options, then the placeholder, which is chosen without running the handler.
void FillOptions(const engine::Handle<engine::Dropdown>& dropdown, std::vector<std::string> options,
                 const char* placeholder) {
  if (!dropdown) return;
  // The placeholder goes last so that the real options keep the indexes of the vectors behind
  // them. With two options it sits at index 2, which the handlers reject as out of range. Callers
  // clear the dropdown first, or old options would shift the indexes.
  options.emplace_back(placeholder);
  dropdown->AddOptions(options);
  dropdown->SetValueWithoutNotify(static_cast<int>(dropdown->options().size()) - 1);
}

void ClearOptions(const engine::Handle<engine::Dropdown>& dropdown) {
  if (dropdown) dropdown->ClearOptions();
}

}  // namespace

// ---- the recipe entry

void UICrafting_CraftingItem::Start() {
  // The entry's toggle chooses it; its slot shows no item info.
  if (UIItemBox) UIItemBox->Click = [] {};
  // The callback may outlive the entry, so it holds a handle and checks it before use.
  engine::Handle<UICrafting_CraftingItem> self(this);
  if (UIToggle) UIToggle->OnSelected = [self](bool on) {
    if (self && on) Raise(self->Selected);
  };
}

// An empty recipe, or one without a known product, blanks the name and series.
void UICrafting_CraftingItem::SetData(std::optional<Recipe> recipe) {
  data_ = std::move(recipe);
  const ItemData* product = data_ ? FirstProduct(*data_) : nullptr;
  std::shared_ptr<GoodsData> preview = RBGlobal::CreateItemPreview(product);
  if (UIItemBox) UIItemBox->SetData(preview);
  SetText(UIText_ItemName, product ? RBGlobal::GetItemName(product->ItemID) : std::string());
  std::string series;
  // Outside 1 to 5 the item has no element to name, and the series text is left empty.
  if (product && product->Series >= 1 && product->Series <= 5) {
    engine::Color color;
    // GetElementString also hands back the element's colour through its second argument, so the
    // colour is applied after this call.
    series = fmt::format("Hệ {0}", RBGlobal::GetElementString(RBGlobal::GetRecommendSeries(*product), color));
    if (UIText_ItemSeries) UIText_ItemSeries->color = color;
  }
  SetText(UIText_ItemSeries, std::move(series));
}

// ---- the product entry

void UICrafting_ProductItem::Start() {
  if (UIItemBox) UIItemBox->Click = [] {};
}

// Null empties the entry; the name's colour is then left as it was, since there is no item to take
// it from.
void UICrafting_ProductItem::SetData(std::shared_ptr<GoodsData> preview) {
  data_ = std::move(preview);
  if (UIItemBox) UIItemBox->SetData(data_);
  if (!UIText_ItemName) return;
  UIText_ItemName->SetText(data_ ? RBGlobal::GetItemName(data_->goodsid()) : std::string());
  if (data_) UIText_ItemName->color = RBGlobal::GetItemColor(*data_);
}

void UICrafting_ProductItem::SetRate(std::int32_t percent) {
  rate_ = percent;
  SetText(UIText_ProductRate, fmt::format("{0}%", percent));
}

// ---- the window

void UICrafting::Awake() {
  // The lists are not fields set by a template: each is the parent of its row template. They have
  // to be known before Start, whose ShowTab call already works on them.
  auto parentOf = [](engine::Component* c) -> engine::SceneObject* {
    engine::Transform* parent = c ? c->transform().parent() : nullptr;
    return parent ? &parent->gameObject() : nullptr;
  };
  transformCraftingItemsList = parentOf(UI_CraftingItemTemplate.get());
  transformProductsList = parentOf(UI_ProductItemTemplate.get());
  transformMaterialsList = parentOf(UI_CraftingMaterialTemplate.get());
}

void UICrafting::Start() {
  engine::Handle<UICrafting> self(this);
  if (UIDropdown_Category) UIDropdown_Category->onValueChanged.Subscribe([self](int i) {
    if (self) self->CategoryChanged(i);
  });
  if (UIDropdown_KindOfCrafting) UIDropdown_KindOfCrafting->onValueChanged.Subscribe([self](int i) {
    if (self) self->KindChanged(i);
  });
  if (UIDropdown_ProductLevel) UIDropdown_ProductLevel->onValueChanged.Subscribe([self](int i) {
    if (self) self->LevelChanged(i);
  });
  // Each dropdown stays off until the choice before it has been made; ShowTab then turns on the
  // first.
  SetUsable(UIDropdown_Category, false);
  SetUsable(UIDropdown_KindOfCrafting, false);
  SetUsable(UIDropdown_ProductLevel, false);
  SetText(UIText_RequirePoint, "0");
  SetText(UIText_ExpAfterCrafting, "0");
  SetShown(UIText_GatherPoint.get(), false);
  SetShown(UIText_MakingPoint.get(), false);
  SetShown(UIText_RequirePoint.get(), false);
  if (UIToggle_GatheringTab) UIToggle_GatheringTab->OnSelected = [self](bool on) {
    if (self && on) self->ShowTab(true);
  };
  if (UIToggle_CraftingTab) UIToggle_CraftingTab->OnSelected = [self](bool on) {
    if (self && on) self->ShowTab(false);
  };
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (self) Raise(self->Close);
  });
  if (UIButton_Craft) UIButton_Craft->onClick.Subscribe([self] {
    if (self) self->ButtonCraft_Clicked();
  });
  if (UIButton_CraftAll) UIButton_CraftAll->onClick.Subscribe([self] {
    if (self) self->StartAutoCraft();
  });
  if (UIButton_StopCraftAll) UIButton_StopCraftAll->onClick.Subscribe([self] {
    if (self) self->StopAutoCraft();
  });
  ShowButton(UIButton_StopCraftAll, false);
  if (UISlider_Progress) {
    UISlider_Progress->SetMinValue(0);
    UISlider_Progress->SetMaxValue(100);
    UISlider_Progress->SetValue(0);
  }
  if (UIToggle_GatheringTab) UIToggle_GatheringTab->SetActive(true);
  // Called directly, so the first fill does not depend on whether setting the toggle above runs
  // its handler.
  ShowTab(true);
  UpdatePoints();
  UpdateDisplayLevelAndExp();
}

void UICrafting::Update() {
  // No deadline means no craft is waiting for its reply.
  if (!finishDeadline_ || RBGlobal::GetCurrentTimeMilis() < *finishDeadline_) return;
  // The server never answered: the window is not kept locked for ever.
  engine::Log::Warning("UICrafting: no finish reply came for the craft; the window is unlocked");
  // Must come before FinishProgress, which may make the craft button usable again: a loop still
  // running would then send the next craft.
  StopAutoCraft();
  FinishProgress();
}

// Starts the chain afresh for one tab. Choices from the other tab are dropped first, because its
// categories and recipes do not apply here.
void UICrafting::ShowTab(bool gathering) {
  ClearOptions(UIDropdown_Category);
  ClearOptions(UIDropdown_KindOfCrafting);
  ClearOptions(UIDropdown_ProductLevel);
  // -1 stands for nothing chosen, and the skill lookups by category are expected to miss with it.
  selectedCategory = selectedKind = selectedLevel = -1;
  ClearRecipes();
  SetUsable(UIDropdown_Category, true);
  SetUsable(UIDropdown_KindOfCrafting, false);
  SetUsable(UIDropdown_ProductLevel, false);
  ResetCraftState();
  SetShown(UIText_GatherPoint.get(), gathering);
  SetShown(UIText_MakingPoint.get(), !gathering);
  std::vector<std::string> names;
  if (Loader::LifeSkills)
    for (const LifeSkillData& skill : Loader::LifeSkills->TotalSkill)
      if (skill.Gene == (gathering ? kGatheringGene : kCraftingGene)) names.push_back(skill.Name);
  FillOptions(UIDropdown_Category, std::move(names), kCategoryPlaceholder);
  RebuildLayout(transformCraftingItemsList);
}

void UICrafting::CategoryChanged(int index) {
  ClearOptions(UIDropdown_KindOfCrafting);
  ClearOptions(UIDropdown_ProductLevel);
  ClearRecipes();
  SetUsable(UIDropdown_ProductLevel, false);
  ResetCraftState();
  const int count = UIDropdown_Category ? static_cast<int>(UIDropdown_Category->options().size()) : 0;
  // The last option is the placeholder: with three skills there are four options, and 0 to 2 are
  // real choices.
  if (index < 0 || index >= count - 1 || !Loader::LifeSkills) return;
  const std::string& name = UIDropdown_Category->options()[index];
  const auto& skills = Loader::LifeSkills->TotalSkill;
  // The options carry just names, so the skill is found again by its name; if two shared one, the
  // first in TotalSkill would be taken.
  auto skill = std::find_if(skills.begin(), skills.end(), [&](const LifeSkillData& s) { return s.Name == name; });
  if (skill == skills.end()) return;
  recipes.clear();
  for (const Recipe& recipe : Loader::LifeSkills->TotalRecipe)
    if (recipe.Belong == skill->Belong) recipes.push_back(recipe);
  if (!recipes.empty()) SetUsable(UIDropdown_KindOfCrafting, true);
  recipeKinds.clear();
  std::vector<std::string> kinds;
  for (const RecipeDesc& desc : Loader::LifeSkills->TotalRecipeDesc) {
    // A kind without a recipe in this category is left out. recipeKinds and the option names grow
    // together, so KindChanged can use the option's index directly.
    if (std::none_of(recipes.begin(), recipes.end(), [&](const Recipe& r) { return r.Kind == desc.KindId; })) continue;
    recipeKinds.push_back(desc);
    kinds.push_back(desc.Name);
  }
  FillOptions(UIDropdown_KindOfCrafting, std::move(kinds), kKindPlaceholder);
  // Set before the refresh below, which reads the level and experience of selectedCategory.
  selectedCategory = skill->Belong;
  UpdateDisplayLevelAndExp();
}

void UICrafting::KindChanged(int index) {
  ClearOptions(UIDropdown_ProductLevel);
  ClearRecipes();
  ResetCraftState();
  // Also catches the placeholder, whose index equals the size of recipeKinds.
  if (index < 0 || index >= static_cast<int>(recipeKinds.size())) return;
  SetUsable(UIDropdown_ProductLevel, true);
  // It is -1 when the role does not have the skill; recipes of level 0 and up are then skipped and
  // the placeholder stands alone.
  const std::int32_t level = GetCurrentLifeSkillLevelAndExp().first;
  const std::int16_t kind = recipeKinds[index].KindId;
  recipeByLevels.clear();
  std::vector<std::string> levels;
  for (const Recipe& recipe : recipes) {
    // Recipes above the role's level are not offered: at level 20, recipe levels 10 and 20 pass
    // and 30 does not.
    if (recipe.Kind != kind || recipe.SkillLevel > level) continue;
    // Several recipes can share a level, which is listed once, in the order of first appearance.
    // The vector matches the options index by index.
    if (std::find(recipeByLevels.begin(), recipeByLevels.end(), recipe.SkillLevel) != recipeByLevels.end()) continue;
    recipeByLevels.push_back(recipe.SkillLevel);
    levels.push_back(fmt::format("Cấp độ {0}", recipe.SkillLevel));
  }
  FillOptions(UIDropdown_ProductLevel, std::move(levels), kLevelPlaceholder);
  selectedKind = kind;
}

void UICrafting::LevelChanged(int index) {
  ClearRecipes();
  ResetCraftState();
  if (index < 0 || index >= static_cast<int>(recipeByLevels.size())) return;
  const std::uint8_t level = recipeByLevels[index];
  engine::Handle<UICrafting> self(this);
  for (const Recipe& recipe : recipes) {
    if (recipe.Belong != selectedCategory || recipe.Kind != selectedKind || recipe.SkillLevel != level) continue;
    // Without a known first product there would be no picture or name to show.
    if (!FirstProduct(recipe)) continue;
    auto* entry = AddWindowRow<UICrafting_CraftingItem>(transformCraftingItemsList.get(), "crafting recipe");
    if (!entry) break;
    // Joins the entry to the list's group, so that choosing one recipe releases the one before.
    if (entry->UIToggle && entry->UIToggle->UIToggle && transformCraftingItemsList)
      entry->UIToggle->UIToggle->SetGroup(transformCraftingItemsList->GetComponent<engine::ToggleGroup>());
    entry->SetData(recipe);
    engine::Handle<UICrafting_CraftingItem> row(entry);
    // Both the window and the row are held by handle, since ClearRecipes can drop the row while
    // the callback still exists.
    entry->Selected = [self, row] {
      if (self && row) self->ButtonCraftingItem_Clicked(*row);
    };
    craftingItems_.emplace_back(entry);
  }
  RebuildLayout(transformCraftingItemsList);
  selectedLevel = level;
}

// Shows the chosen recipe and makes it the current one. The craft buttons go off first, so that an
// early return leaves nothing to press.
void UICrafting::ButtonCraftingItem_Clicked(const UICrafting_CraftingItem& entry) {
  SetCraftEnabled(false);
  const LifeSkillData* skill = SkillOf(selectedCategory);
  if (!entry.Data() || !skill) return;
  const Recipe& recipe = *entry.Data();
  SetCraftEnabled(CanAfford(recipe));
  SetText(UIText_ExpAfterCrafting, std::to_string(recipe.ExpGain));
  ClearProductsAndMaterials();
  for (const ItemCraf& product : recipe.ListProduceOut) {
    const ItemData* item = Loader::Items.Find(product.ItemTemplateID);
    // Products unknown to the catalogue are passed over, while a row that cannot be made ends the
    // loop.
    if (!item) continue;
    auto* row = AddWindowRow<UICrafting_ProductItem>(transformProductsList.get(), "crafting product");
    if (!row) break;
    row->SetData(RBGlobal::CreateItemPreview(item));
    row->SetRate(product.Rate);
    productItems_.emplace_back(row);
  }
  for (const ItemStuff& stuff : recipe.ListStuffRequest) {
    const ItemData* item = Loader::Items.Find(stuff.ItemTemplateID);
    if (!item) continue;
    auto* slot = AddWindowRow<game::UIItemBox>(transformMaterialsList.get(), game::UIItemBox::kTemplate,
                                              "crafting material");
    if (!slot) break;
    std::shared_ptr<GoodsData> preview = RBGlobal::CreateItemPreview(item);
    // The preview carries the amount one craft needs, not what the bag holds.
    if (preview) preview->set_gcount(stuff.Number);
    slot->SetData(preview);
    materialItems_.emplace_back(slot);
  }
  std::shared_ptr<RoleData> role = GData::RoleData();
  // The tab tells which points count. This agrees with CanAfford, which goes by Gene, because
  // ShowTab lists skills of the matching Gene.
  const bool crafting = UIToggle_CraftingTab && UIToggle_CraftingTab->Active();
  const std::int32_t points = !role ? 0 : crafting ? role->makepoint() : role->gatherpoint();
  // Having exactly the cost is enough: for a cost of 50, 49 points show it red and 50 green.
  SetText(UIText_RequirePoint, points < recipe.Cost ? fmt::format("<color=red>{0}</color>", recipe.Cost)
                                                    : fmt::format("<color=green>{0}</color>", recipe.Cost));
  SetShown(UIText_RequirePoint.get(), true);
  RebuildLayout(transformProductsList);
  RebuildLayout(transformMaterialsList);
  // A copy, so the choice does not depend on the row it came from.
  currentRecipe = recipe;
}

// Returns true once a request has been raised. False means no recipe or too few materials, with a
// notification shown, and AutoCraft stops on it. Points are not checked here; the usable state of
// the buttons stands for them.
bool UICrafting::ButtonCraft_Clicked() {
  if (!currentRecipe) {
    RBGlobal::AddNotification("Hãy chọn một sản phẩm chế!");
    return false;
  }
  for (const ItemStuff& stuff : currentRecipe->ListStuffRequest) {
    const ItemData* item = Loader::Items.Find(stuff.ItemTemplateID);
    if (!item) continue;
    if (RBGlobal::GetItemCountInBag(stuff.ItemTemplateID) < stuff.Number) {
      RBGlobal::AddNotification(fmt::format("Số lượng {0} không đủ!", item->Name));
      return false;
    }
  }
  // Close and both craft buttons stay off until FinishProgress, so a second request cannot be
  // pressed while one is running.
  SetUsable(UIButton_Close, false);
  SetCraftEnabled(false);
  // The same real division as the progress bar's duration.
  finishDeadline_ = RBGlobal::GetCurrentTimeMilis() +
                    static_cast<std::int64_t>(std::max(0.0, currentRecipe->MakeTime / 18.0) * 1000) +
                    kFinishGraceMillis;
  // Handlers get a copy, since they may change currentRecipe. The deadline is already set, so a
  // handler that finishes the craft at once also clears it.
  const Recipe recipe = *currentRecipe;
  Raise(Craft, recipe);
  return true;
}

void UICrafting::StartProgress() {
  if (!currentRecipe) return;
  // A bar still running is stopped first, or two sequences would move the slider in turn.
  if (progressSequence) StopSequence(*progressSequence);
  // MakeTime counts eighteenths of a second, and the division is real: 27 gives 1.5 seconds, where
  // whole numbers would give 1.
  progressSequence = StartSequence(Progress(static_cast<float>(currentRecipe->MakeTime / 18.0)));
}

// Moves the bar and nothing else; the window is unlocked by FinishProgress, not by the bar
// reaching its end.
engine::Sequence UICrafting::Progress(float seconds) {
  float t = 0;
  if (UISlider_Progress) UISlider_Progress->SetValue(0);
  co_await engine::NextFrame{};
  while (t < seconds) {
    t += engine::Time::deltaTime();
    // Half a second into a two-second craft gives 25. The cap matters in the last frame, where t
    // can pass the duration. A duration of zero skips the loop, so it is never a divisor.
    if (UISlider_Progress) UISlider_Progress->SetValue(static_cast<std::int32_t>(std::min(t * 100 / seconds, 100.0f)));
    co_await engine::NextFrame{};
  }
  if (UISlider_Progress) UISlider_Progress->SetValue(100);
  co_await engine::NextFrame{};
  // The sequence is at its end, so it drops its own handle and StartProgress finds nothing to
  // stop.
  progressSequence.reset();
}

// The craft buttons come back only for a recipe still shown and paid for: a changed choice or
// points run out leave them off, and automatic crafting waits.
void UICrafting::FinishProgress() {
  // Clearing the deadline keeps Update from treating a finished craft as unanswered.
  finishDeadline_.reset();
  SetUsable(UIButton_Close, true);
  SetCraftEnabled(currentRecipe && SkillOf(selectedCategory) && CanAfford(*currentRecipe));
}

// Starting again replaces the running loop, so there are never two pressing the button.
void UICrafting::StartAutoCraft() {
  if (autoCraftSequence) StopSequence(*autoCraftSequence);
  autoCraftSequence = StartSequence(AutoCraft());
  ShowButton(UIButton_CraftAll, false);
  ShowButton(UIButton_StopCraftAll, true);
}

// Ends the loop but not a craft already sent: the window stays locked until that one finishes.
// Calling it with no loop running just resets the two buttons.
void UICrafting::StopAutoCraft() {
  if (autoCraftSequence) StopSequence(*autoCraftSequence);
  autoCraftSequence.reset();
  ShowButton(UIButton_CraftAll, true);
  ShowButton(UIButton_StopCraftAll, false);
}

engine::Sequence UICrafting::AutoCraft() {
  for (;;) {
    // Waits a frame on every pass, including the ones that continue, so the loop cannot spin
    // inside one frame.
    co_await engine::NextFrame{};
    // The button is off while a craft is pending or the points do not suffice, and the loop keeps
    // waiting.
    if (!UIButton_Craft || !UIButton_Craft->interactable) continue;
    if (!ButtonCraft_Clicked()) break;
  }
  // Repeats the steps of StopAutoCraft without calling it, because that would stop this sequence
  // from inside itself.
  autoCraftSequence.reset();
  ShowButton(UIButton_CraftAll, true);
  ShowButton(UIButton_StopCraftAll, false);
}

// Refreshes the two totals; the craft buttons are judged again at the next choice or in
// FinishProgress.
void UICrafting::UpdatePoints() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  SetText(UIText_GatherPoint, std::to_string(role ? role->gatherpoint() : 0));
  SetText(UIText_MakingPoint, std::to_string(role ? role->makepoint() : 0));
}

void UICrafting::UpdateCurrentLifeSkillLevelAndExp(std::int32_t lifeSkillID) {
  // A change in another skill does not touch the display, which belongs to the chosen category.
  if (lifeSkillID == selectedCategory) UpdateDisplayLevelAndExp();
}

// The pair is level and experience; a level of -1 tells that there is no role or that it lacks the
// chosen skill.
std::pair<std::int32_t, std::int32_t> UICrafting::GetCurrentLifeSkillLevelAndExp() const {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return {-1, 0};
  auto skill = role->lifeskills().find(selectedCategory);
  if (skill == role->lifeskills().end()) return {-1, 0};
  return {skill->second.lifeskilllevel(), skill->second.lifeskillexp()};
}

void UICrafting::UpdateDisplayLevelAndExp() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  const bool known = role && role->lifeskills().contains(selectedCategory);
  const auto [level, exp] = GetCurrentLifeSkillLevelAndExp();
  SetText(UIText_SkillLevel, known ? std::to_string(level) : std::string("N/A"));
  UISliderText* bar = UISlider_ExpProgress.get();
  if (!bar) return;
  // Stays null when there is no further level to reach, which the bar shows as the top level.
  const LifeSkillExp* next = nullptr;
  if (known && Loader::LifeSkills) {
    // One past the top level is no row, and neither is a row that asks for nothing.
    const std::int64_t wanted = static_cast<std::int64_t>(level) + 1;
    for (const LifeSkillExp& row : Loader::LifeSkills->TotalExp)
      if (row.Level == wanted && row.Exp > 0) {
        next = &row;
        break;
      }
  }
  // Both cases show an empty bar with a fixed label. The range 0 to 1 keeps the maximum above the
  // minimum.
  if (!known || !next) {
    const std::string label = known ? "Cấp tối đa" : "N/A";
    bar->CustomProgressText = [label](std::int32_t) { return label; };
    bar->SetMinValue(0);
    bar->SetMaxValue(1);
    bar->SetValue(0);
  } else {
    // Copied for the text callback, which runs later. At level 5 the row for level 6 is used: if
    // it asks 1200 and the role has 300, the bar reads 300/1200.
    const std::int32_t maximum = next->Exp;
    bar->CustomProgressText = [maximum](std::int32_t value) { return fmt::format("{0}/{1}", value, maximum); };
    bar->SetMinValue(0);
    bar->SetMaxValue(maximum);
    bar->SetValue(exp);
  }
  // The text is rebuilt even when the new value equals the old one, because the callback behind it
  // has changed.
  bar->ForceUpdateText();
}

// The current recipe goes with the rows, so that a craft cannot be sent for a recipe that is no
// longer listed.
void UICrafting::ClearRecipes() {
  DropWindowRows(craftingItems_);
  RebuildLayout(transformCraftingItemsList);
  currentRecipe.reset();
  ClearProductsAndMaterials();
}

void UICrafting::ClearProductsAndMaterials() {
  DropWindowRows(productItems_);
  DropWindowRows(materialItems_);
  RebuildLayout(transformProductsList);
  RebuildLayout(transformMaterialsList);
}

// Resets the buttons and cost texts but leaves currentRecipe alone; the callers pair it with
// ClearRecipes.
void UICrafting::ResetCraftState() {
  SetCraftEnabled(false);
  SetText(UIText_RequirePoint, "0");
  SetText(UIText_ExpAfterCrafting, "0");
  SetShown(UIText_RequirePoint.get(), false);
}

// The two buttons go together, and AutoCraft reads the state of the first to know when to press
// again.
void UICrafting::SetCraftEnabled(bool usable) {
  SetUsable(UIButton_Craft, usable);
  SetUsable(UIButton_CraftAll, usable);
}

const LifeSkillData* UICrafting::SkillOf(std::int32_t belong) {
  if (!Loader::LifeSkills) return nullptr;
  for (const LifeSkillData& skill : Loader::LifeSkills->TotalSkill)
    if (skill.Belong == belong) return &skill;
  return nullptr;
}

// Goes by the skill's Gene, and points equal to the cost suffice. Without a chosen skill, a role
// or a known Gene the answer is no, which keeps the buttons off.
bool UICrafting::CanAfford(const Recipe& recipe) const {
  const LifeSkillData* skill = SkillOf(selectedCategory);
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!skill || !role) return false;
  if (skill->Gene == kCraftingGene) return role->makepoint() >= recipe.Cost;
  if (skill->Gene == kGatheringGene) return role->gatherpoint() >= recipe.Cost;
  return false;
}

void UICrafting::RebuildLayout(const engine::Handle<engine::SceneObject>& list) {
  // Runs as a sequence of this window and not within the call, so rows added or dropped by the
  // caller are in place when the layout is rebuilt.
  if (list) StartSequence(ForgeFrame::RebuildLater(list, 1));
}

std::vector<UICrafting_CraftingItem*> UICrafting::CraftingItems() const { return LiveWindowRows(craftingItems_); }
std::vector<UICrafting_ProductItem*> UICrafting::ProductItems() const { return LiveWindowRows(productItems_); }
std::vector<game::UIItemBox*> UICrafting::MaterialItems() const { return LiveWindowRows(materialItems_); }

}  // namespace game

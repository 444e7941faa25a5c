#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "data/ItemRules.h"
#include "engine/Button.h"
#include "engine/Dropdown.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"
#include "engine/SequenceRunner.h"
#include "shell/NXBehaviour.h"

namespace game {

class GoodsData;
class UIItemBox;
class UISliderText;
class UIToggleSprite;

// One recipe of the list: its first product's picture, name and element; a press of its toggle
// raises Selected.
class UICrafting_CraftingItem : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UICrafting/UI_CraftingItemTemplate";

  engine::Handle<UIToggleSprite> UIToggle;
  engine::Handle<game::UIItemBox> UIItemBox;
  engine::Handle<engine::Label> UIText_ItemName;
  engine::Handle<engine::Label> UIText_ItemSeries;
  std::function<void()> Selected;

  const std::optional<Recipe>& Data() const { return data_; }
  void SetData(std::optional<Recipe> recipe);

 protected:
  void Start() override;

 private:
  std::optional<Recipe> data_;
};

// One product of the chosen recipe with its chance.
class UICrafting_ProductItem : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UICrafting/UI_ProductItemTemplate";

  engine::Handle<game::UIItemBox> UIItemBox;
  engine::Handle<engine::Label> UIText_ItemName;
  engine::Handle<engine::Label> UIText_ProductRate;

  const std::shared_ptr<GoodsData>& Data() const { return data_; }
  // The slot and the name in the item's colour.
  void SetData(std::shared_ptr<GoodsData> preview);
  std::int32_t Rate() const { return rate_; }
  // Shown as "{0}%".
  void SetRate(std::int32_t percent);

 protected:
  void Start() override;

 private:
  std::shared_ptr<GoodsData> data_;
  std::int32_t rate_ = 0;
};

// The life-skill window: a tab of gathering or crafting skills, then a skill, a kind of recipe and
// a level chosen in turn, a recipe from the list with its products, materials and cost, crafted
// once or again and again. It raises Craft; the game screen sends the request, and the server's
// begin and finish replies run the progress bar and unlock the buttons.
class UICrafting : public NXBehaviour {
 public:
  static constexpr const char* kCategoryPlaceholder = "--- Danh mục ---";
  static constexpr const char* kKindPlaceholder = "--- Loại chế ---";
  static constexpr const char* kLevelPlaceholder = "--- Cấp độ ---";
  // A craft never answered unlocks the window this long after its progress would have ended.
  static constexpr std::int64_t kFinishGraceMillis = 10000;

  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<UIToggleSprite> UIToggle_GatheringTab;
  engine::Handle<UIToggleSprite> UIToggle_CraftingTab;
  engine::Handle<engine::Dropdown> UIDropdown_Category;
  engine::Handle<engine::Dropdown> UIDropdown_KindOfCrafting;
  engine::Handle<engine::Dropdown> UIDropdown_ProductLevel;
  engine::Handle<engine::Button> UIButton_Craft;
  engine::Handle<engine::Button> UIButton_CraftAll;
  engine::Handle<engine::Button> UIButton_StopCraftAll;
  // Each of the three point texts is shown or hidden with its parent, its container.
  engine::Handle<engine::Label> UIText_GatherPoint;
  engine::Handle<engine::Label> UIText_MakingPoint;
  engine::Handle<engine::Label> UIText_RequirePoint;
  engine::Handle<engine::Label> UIText_ExpAfterCrafting;
  engine::Handle<engine::Label> UIText_SkillLevel;
  engine::Handle<UISliderText> UISlider_ExpProgress;
  engine::Handle<UISliderText> UISlider_Progress;
  // The lists' templates; each list is its template's parent.
  engine::Handle<UICrafting_CraftingItem> UI_CraftingItemTemplate;
  engine::Handle<UICrafting_ProductItem> UI_ProductItemTemplate;
  engine::Handle<game::UIItemBox> UI_CraftingMaterialTemplate;

  std::function<void()> Close;
  std::function<void(const Recipe&)> Craft;

  // State, read by tests.
  std::optional<Recipe> currentRecipe;
  std::vector<Recipe> recipes;
  std::vector<RecipeDesc> recipeKinds;
  std::vector<std::uint8_t> recipeByLevels;
  std::int32_t selectedCategory = -1;
  std::int32_t selectedKind = -1;
  std::int32_t selectedLevel = -1;
  std::optional<engine::SequenceId> progressSequence;
  std::optional<engine::SequenceId> autoCraftSequence;

  engine::Handle<engine::SceneObject> transformCraftingItemsList;
  engine::Handle<engine::SceneObject> transformProductsList;
  engine::Handle<engine::SceneObject> transformMaterialsList;

  // The live rows of each list, in order.
  std::vector<UICrafting_CraftingItem*> CraftingItems() const;
  std::vector<UICrafting_ProductItem*> ProductItems() const;
  std::vector<game::UIItemBox*> MaterialItems() const;

  void UpdatePoints();
  void UpdateCurrentLifeSkillLevelAndExp(std::int32_t lifeSkillID);
  void UpdateDisplayLevelAndExp();
  // The chosen skill's level and experience; -1 and 0 when the role lacks it.
  std::pair<std::int32_t, std::int32_t> GetCurrentLifeSkillLevelAndExp() const;
  void StartProgress();
  void FinishProgress();
  void ButtonCraftingItem_Clicked(const UICrafting_CraftingItem& entry);
  // Whether a request was raised.
  bool ButtonCraft_Clicked();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ShowTab(bool gathering);
  void CategoryChanged(int index);
  void KindChanged(int index);
  void LevelChanged(int index);
  // Empties a list below the chosen one; the recipe list takes the chosen recipe with it.
  void ClearRecipes();
  void ClearProductsAndMaterials();
  // The craft buttons off, the two texts "0", the required points hidden.
  void ResetCraftState();
  void SetCraftEnabled(bool usable);
  // The first skill of that Belong; null for none.
  static const LifeSkillData* SkillOf(std::int32_t belong);
  // Whether the points of the chosen skill's kind cover the recipe's cost now.
  bool CanAfford(const Recipe& recipe) const;
  void StartAutoCraft();
  void StopAutoCraft();
  void RebuildLayout(const engine::Handle<engine::SceneObject>& list);
  engine::Sequence Progress(float seconds);
  engine::Sequence AutoCraft();

  std::vector<engine::Handle<UICrafting_CraftingItem>> craftingItems_;
  std::vector<engine::Handle<UICrafting_ProductItem>> productItems_;
  std::vector<engine::Handle<game::UIItemBox>> materialItems_;
  // When an unanswered craft unlocks the window (monotonic milliseconds); none while none is in flight.
  std::optional<std::int64_t> finishDeadline_;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "engine/Toggle.h"
#include "shell/NXBehaviour.h"
#include "ui/forge/ForgeFrame.h"

namespace game {

class GoodsData;
class UIBag_Grid;
class UIButtonSprite;
class UIItemBox;

// What the two refining windows share: input slots of their own, a recipe slot, up to 15 crystal
// stones and a product chosen by two toggles among the recipes that match. The equipment window
// (UIEquipLevelUp) and the gem window (UIEStone) fill in the input, the recipes and the request.
class UIRefineWindow : public NXBehaviour {
 public:
  static constexpr std::int32_t MaterialCount = 15;

  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<UIButtonSprite> UIButton_EquipLevelUp;
  engine::Handle<game::UIBag_Grid> UIBag_Grid;
  engine::Handle<UIItemBox> UI_RecipeBox;
  engine::Handle<UIItemBox> UI_ProductBox;
  engine::Handle<UIItemBox> UI_MaterialTemplate;
  // The material template's parent, found on creation.
  engine::Handle<engine::SceneObject> transformMaterialList;
  engine::Handle<engine::Label> UIText_MoneyNeed;
  engine::Handle<engine::Label> UIText_SuccessRate;
  engine::Handle<engine::Toggle> UIToggle_Product1;
  engine::Handle<engine::Toggle> UIToggle_Product2;

  std::function<void()> Close;

  ForgeFrame Frame;

  // Recomputes the product, the request button and the toggles (and the equipment window's texts).
  virtual void CalculateProductAndMoneyNeed() = 0;

  ForgeSlot* RecipeSlot() const { return recipe_; }
  ForgeSlot* ProductSlot() const { return product_; }
  const ForgeFrame::Group& Materials() const { return materials_; }

 protected:
  void Awake() override;
  void Start() override;

  // The window's input slots, made and bound in Start before the materials.
  virtual void AddInputSlots() = 0;
  // An item of the input's kind: shown with "Đặt lên" when a recipe takes it, alone otherwise.
  virtual bool IsInputKind(const GoodsData& item) const = 0;
  virtual bool HasRecipeFor(const GoodsData& item) const = 0;
  virtual void PlaceInput(const GoodsData& record) = 0;
  // Whether the first input slot holds a record; only then are recipes and stones offered.
  virtual bool HasInput() const = 0;
  virtual bool AcceptsRecipe(const GoodsData& item) const = 0;
  virtual void RequestClicked() = 0;

  // Step 1 of every preview: the request button and both toggles off.
  void DisableRequest();
  void EnableRequest();
  // Offers the first two of the matching recipes' products: one turns UIToggle_Product1 on, two
  // enable both; the first is chosen while UIToggle_Product1 is on, else the second. The chosen
  // product's preview (bound, at that enhance level) fills the product slot, or it is emptied.
  std::shared_ptr<GoodsData> ShowProduct(const std::vector<std::int32_t>& products, std::int32_t forgeLevel);
  // The product slot's template identifier; 0 when it is empty.
  std::int32_t ProductID() const;
  // The recipe item and every material back to the bag grid.
  void TakeDownRecipe();

  ForgeSlot* recipe_ = nullptr;
  ForgeSlot* product_ = nullptr;
  ForgeFrame::Group materials_;

 private:
  void BagItemClicked(const GoodsData& item);
  void PlaceMaterial(const GoodsData& record);
  void PlaceRecipe(const GoodsData& record);
  void OfferPlace(const GoodsData& item, void (UIRefineWindow::*place)(const GoodsData&));
};

}  // namespace game

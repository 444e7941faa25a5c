/*
 * Runs the part of a refining window that does not depend on what is being refined: wiring its
 * controls, routing bag clicks to the right slot and showing the chosen product. Items are laid in
 * a fixed order, input first, then the recipe, then crystal stones, and BagItemClicked enforces
 * it. Laying goes through the item info's button and the frame, which is handed
 * CalculateProductAndMoneyNeed as its callback. The derived window's calculation draws on
 * DisableRequest, ShowProduct and EnableRequest.
 */
#include "ui/forge/UIRefineWindow.h"

#include <utility>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/Transform.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "shell/RaiseCallback.h"
#include "ui/core/UIButtonSprite.h"
#include "ui/core/UIItemBox.h"
#include "ui/inventory/UIBag_Grid.h"

namespace game {

void UIRefineWindow::Awake() {
  if (UI_MaterialTemplate)
    if (engine::Transform* parent = UI_MaterialTemplate->gameObject().transform().parent())
      transformMaterialList = &parent->gameObject();
}

void UIRefineWindow::Start() {
  // The callbacks capture a handle instead of the bare pointer and test it first, so one that
  // outlives the window does nothing.
  engine::Handle<UIRefineWindow> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (self) Raise(self->Close);
  });
  if (UIButton_EquipLevelUp) UIButton_EquipLevelUp->Click = [self] {
    if (self) self->RequestClicked();
  };
  // The frame gets the recalculation here, so PlaceMaterial and PlaceRecipe only move records and
  // do not call it themselves.
  Frame.Attach(UIBag_Grid.get(), [self] {
    if (self) self->CalculateProductAndMoneyNeed();
  });
  if (UIBag_Grid) UIBag_Grid->BagItemClicked = [self](const GoodsData& item) {
    if (self) self->BagItemClicked(item);
  };
  AddInputSlots();
  recipe_ = &Frame.AddSlot(UI_RecipeBox.get());
  Frame.BindTakeDown(*recipe_, ForgeFrame::kTakeDown, [self] {
    if (self) self->TakeDownRecipe();
  });
  product_ = &Frame.AddSlot(UI_ProductBox.get());
  for (engine::Toggle* toggle : {UIToggle_Product1.get(), UIToggle_Product2.get()})
    if (toggle) toggle->onValueChanged.Subscribe([self](bool on) {
      // Only the toggle that turns on recomputes, so switching from one product to the other costs
      // one pass, not two.
      if (self && on) self->CalculateProductAndMoneyNeed();
    });
  materials_ = Frame.AddGroup(UI_MaterialTemplate.get(), MaterialCount);
  if (gameObject().activeInHierarchy()) StartSequence(ForgeFrame::RebuildLater(transformMaterialList, 1));
  // Comes last because the calculation may use the recipe, product and material slots made above;
  // ShowProduct dereferences product_ without a check.
  CalculateProductAndMoneyNeed();
}

void UIRefineWindow::OfferPlace(const GoodsData& item, void (UIRefineWindow::*place)(const GoodsData&)) {
  engine::Handle<UIRefineWindow> self(this);
  Frame.ShowPlace(item, [self, place](const GoodsData& record) {
    if (self) ((*self).*place)(record);
  });
}

// The input kind is tested first, so such an item never falls through to the recipe or stone
// branches. A stone clicked before the input is laid only shows its info, and once a recipe lies
// only stones can be added.
void UIRefineWindow::BagItemClicked(const GoodsData& item) {
  if (IsInputKind(item)) {
    if (HasRecipeFor(item)) {
      OfferPlace(item, &UIRefineWindow::PlaceInput);
    } else {
      ForgeFrame::ShowInfo(item);
    }
  } else if (!HasInput()) {
    ForgeFrame::ShowInfo(item);
  } else if (recipe_->Record()) {
    if (RBGlobal::ListCrystalStones().Contains(item.goodsid())) {
      OfferPlace(item, &UIRefineWindow::PlaceMaterial);
    } else {
      ForgeFrame::ShowInfo(item);
    }
  } else if (AcceptsRecipe(item)) {
    OfferPlace(item, &UIRefineWindow::PlaceRecipe);
  } else {
    ForgeFrame::ShowInfo(item);
  }
}

void UIRefineWindow::PlaceMaterial(const GoodsData& record) {
  // With all 15 slots taken there is no empty one, so the 16th stone is refused and its record is
  // left alone.
  ForgeSlot* slot = Frame.FindEmpty(materials_);
  if (!slot) {
    RBGlobal::AddNotification("Ô Huyền Tinh đã đầy!");
    return;
  }
  Frame.Place(*slot, record);
}

void UIRefineWindow::PlaceRecipe(const GoodsData& record) {
  // The item info may have been opened before another recipe item was laid.
  if (recipe_->Record()) return;
  Frame.Place(*recipe_, record);
}

void UIRefineWindow::TakeDownRecipe() {
  Frame.TakeDown(*recipe_);
  // Stones are accepted only while a recipe lies, so they leave together with it.
  Frame.TakeDown(materials_);
}

void UIRefineWindow::DisableRequest() {
  if (UIButton_EquipLevelUp) UIButton_EquipLevelUp->SetEnable(false);
  // Only the toggles' interactable state is cleared. Which one is on stays as it was, so the
  // player's choice survives a recalculation.
  for (engine::Toggle* toggle : {UIToggle_Product1.get(), UIToggle_Product2.get()})
    if (toggle) toggle->interactable = false;
}

void UIRefineWindow::EnableRequest() {
  if (UIButton_EquipLevelUp) UIButton_EquipLevelUp->SetEnable(true);
}

// Expects DisableRequest to have run before it, because it only makes toggles interactable and
// never the reverse.
std::shared_ptr<GoodsData> UIRefineWindow::ShowProduct(const std::vector<std::int32_t>& products,
                                                       std::int32_t forgeLevel) {
  if (products.size() == 1) {
    if (UIToggle_Product1) {
      UIToggle_Product1->interactable = true;
      // Turning it on recomputes once through its event, to this same result.
      UIToggle_Product1->SetIsOn(true);
    }
  } else if (products.size() >= 2) {
    // More than two: the first two are offered.
    if (UIToggle_Product1) UIToggle_Product1->interactable = true;
    if (UIToggle_Product2) UIToggle_Product2->interactable = true;
  }
  std::shared_ptr<GoodsData> preview;
  if (!products.empty()) {
    // A single product is index 0 whatever the toggle says. With products {501, 502}, the first
    // toggle on gives 501, and off or absent gives 502.
    const bool first = products.size() == 1 || (UIToggle_Product1 && UIToggle_Product1->isOn());
    if (const ItemData* item = Loader::Items.Find(products[first ? 0 : 1])) {
      preview = RBGlobal::CreateItemPreview(item);
      if (preview) {
        preview->set_binding(1);
        preview->set_forge_level(forgeLevel);
      }
    }
  }
  if (preview) {
    product_->ShowPreview(preview);
  } else {
    // Reached when no recipe matches, the template is not found or no preview could be made;
    // ProductID then returns 0.
    product_->Clear();
  }
  return preview;
}

std::int32_t UIRefineWindow::ProductID() const {
  if (!product_ || !product_->Preview()) return 0;
  return product_->Preview()->goodsid();
}

}  // namespace game

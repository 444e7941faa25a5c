/*
 * Builds the warehouse window, with the warehouse grid on the left and the player's bag on the
 * right, and the slot used by the warehouse side. Both grids get their list from WarehouseSlotList
 * and differ in component and slot template. The bag side names UIBag_Item's template, which
 * RegisterBagTemplates registers, so that function has to run as well.
 */
#include <string>

#include "engine/LayoutGroup.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/inventory/InventoryTemplates.h"
#include "ui/inventory/UIBag_Grid.h"
#include "ui/inventory/UIBag_Item.h"
#include "ui/inventory/UIPortableBag.h"
#include "ui/inventory/UIPortableBag_Grid.h"

namespace game {

namespace {

using P = TemplateParts;

constexpr engine::Vector2 kWarehouseSize{1040, 620};
constexpr engine::Vector2 kWarehouseCell{80, 80};
constexpr int kWarehouseFont = 20;
constexpr engine::Color kWarehouseLock{0, 0, 0, 0.6f};

void BuildWarehouseSlot(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kWarehouseCell.x, kWarehouseCell.y));
  auto* slot = root.AddComponent<UIPortableBag_Item>();
  // The item box gets a child object of its own here, whereas the bag's slot builds it on the
  // root.
  slot->UIItemBox = BuildItemBox<UIItemBox>(P::Child(root, "UIItemBox", P::Corner(0, 0, kWarehouseCell.x, kWarehouseCell.y)));
  // LockIcon holds the shade's object, not its Image as in UIBag_Item, and the shade is built
  // switched on.
  slot->LockIcon = &P::Box(root, "LockIcon", P::Corner(0, 0, kWarehouseCell.x, kWarehouseCell.y), kWarehouseLock);
}

// A scrolling list of cells for a grid, five columns wide.
engine::SceneObject& WarehouseSlotList(engine::SceneObject& root, std::string name, float x) {
  engine::SceneObject& list = P::Child(root, std::move(name), P::Corner(x, 80, 440, 460));
  auto* layout = list.AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = kWarehouseCell;
  // Five cells of 80 take 400 of the list's 440, so 40 is left over for spacing; a sixth column
  // would need 480.
  layout->columns = 5;
  return list;
}

void BuildWarehouse(engine::SceneObject& root) {
  auto* window = P::Window<UIPortableBag>(root, P::Centre({0, 0}, kWarehouseSize), P::kPanel);
  P::Text(root, "UIText_Title", P::Corner(20, 576, 600, 32), 22)->SetText("Thương khố");
  window->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(996, 576, 36, 36), P::kButtonFace, {"X", 20});

  // Each grid's fields are set before it wakes, when the whole window is built.
  engine::SceneObject& warehouse = WarehouseSlotList(root, "UIPortableBag_Grid", 40);
  auto* warehouseGrid = warehouse.AddComponent<UIPortableBag_Grid>();
  // The object that carries the grid and its layout is also the slot list, so slots put into it
  // are laid out directly.
  warehouseGrid->UITransform_SlotList = &warehouse;
  warehouseGrid->ItemTemplate = std::string(CanvasManager::kTemplateFolder) + UIPortableBag_Item::kTemplate;
  window->UIPortableBag_Grid = warehouseGrid;
  // The first list spans 40 to 480 and this one 560 to 1000, which leaves 80 between them and 40
  // at either side of the 1040 wide window.
  engine::SceneObject& bag = WarehouseSlotList(root, "UIBag_Grid", 560);
  auto* bagGrid = bag.AddComponent<UIBag_Grid>();
  bagGrid->UITransform_SlotList = &bag;
  bagGrid->ItemTemplate = std::string(CanvasManager::kTemplateFolder) + UIBag_Item::kTemplate;
  window->UIBag_Grid = bagGrid;

  window->UIText_StoreMoney = P::Text(root, "UIText_StoreMoney", P::Corner(40, 24, 200, 36), kWarehouseFont);
  window->UIButton_AddMoney =
      P::Button(root, "UIButton_AddMoney", P::Corner(250, 20, 120, 44), P::kButtonFace, {"Gửi bạc", kWarehouseFont});
  window->UIButton_WithdrawMoney =
      P::Button(root, "UIButton_WithdrawMoney", P::Corner(380, 20, 120, 44), P::kButtonFace, {"Rút bạc", kWarehouseFont});
  window->UIButton_SortBag =
      P::Button(root, "UIButton_SortBag", P::Corner(560, 20, 120, 44), P::kButtonFace, {"Sắp xếp", kWarehouseFont});
}

}  // namespace

void RegisterPortableBagTemplates() {
  // The grid above asks for this name with the template folder in front; the two must stay in
  // step.
  CanvasManager::RegisterUITemplate(UIPortableBag_Item::kTemplate, BuildWarehouseSlot);
  CanvasManager::RegisterUITemplate("MainGame/UIPortableBag", BuildWarehouse);
}

}  // namespace game

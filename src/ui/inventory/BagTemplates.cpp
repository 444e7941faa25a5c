/*
 * Builds the bag window and its item slot out of plain scene objects and registers both under
 * their template names. BuildBag creates the parts and stores them in UIBag's fields; the slots
 * are not made here, as the grid is only told which template to use for them. Components that need
 * their fields on waking are put on an inactive object, filled in, and then switched on.
 */
#include <string>

#include "data/Enum.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/inventory/InventoryTemplates.h"
#include "ui/inventory/UIBag.h"
#include "ui/inventory/UIBag_Grid.h"
#include "ui/inventory/UIBag_Item.h"
#include "ui/inventory/UIMoneyBox.h"

namespace game {

namespace {

using P = TemplateParts;

constexpr engine::Vector2 kBagSize{700, 640};
constexpr engine::Vector2 kBagSlotSize{80, 80};
constexpr int kBagFont = 18;
// Black at 60 percent opacity, so the item in a locked slot still shows through.
constexpr engine::Color kBagLock{0, 0, 0, 0.6f};

// An item slot with a shade over it while its place is locked.
void BuildBagItem(engine::SceneObject& root) {
  // The item box is built on the slot's own root, and the shade is a child object as large as the
  // slot, so it can be switched without touching the box.
  auto* item = root.AddComponent<UIBag_Item>();
  item->UIItemBox = BuildItemBox<UIItemBox>(root);
  engine::SceneObject& lock = P::Box(root, "LockIcon", P::Centre({0, 0}, kBagSlotSize), kBagLock);
  lock.SetActive(false);
  item->LockIcon = lock.GetComponent<engine::Image>();
}

UIMoneyBox* BagMoneyBox(engine::SceneObject& root, const char* name, P::Place place, Enum::MoneyType type) {
  engine::SceneObject& object = P::Child(root, name, place);
  // Off while the type and the label are set, so the box wakes already knowing which money it
  // shows.
  object.SetActive(false);
  auto* box = object.AddComponent<UIMoneyBox>();
  box->_Type = type;
  box->UIText_Amount = P::Text(object, "UIText_Amount", P::Corner(0, 0, place.size.x, place.size.y), kBagFont);
  object.SetActive(true);
  return box;
}

void BuildBag(engine::SceneObject& root) {
  P::Root(root, P::Centre({0, 0}, kBagSize), P::kPanel);
  auto* bag = root.AddComponent<UIBag>();
  bag->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(656, 596, 36, 36), P::kButtonFace, {"X", 20});
  bag->UIText_SlotCount = P::Text(root, "UIText_SlotCount", P::Corner(16, 600, 160, 28), kBagFont);

  // The grid's fields are set before it wakes, so it is built asleep.
  engine::SceneObject& grid = P::Child(root, "UIBag_Grid", P::Corner(16, 120, 668, 468));
  grid.SetActive(false);
  auto& list = P::Child(grid, "UITransform_SlotList", P::Corner(0, 0, 668, 468));
  auto* layout = list.AddComponent<engine::GridLayoutGroup>();
  // Eight columns fill the list exactly: 8 cells of 80 and 7 gaps of 4 make 668. In height five
  // rows take 416 of the 468, and a sixth would need 500. Change the cell, the gap and the list
  // size together.
  layout->cellSize = kBagSlotSize;
  layout->spacing = {4, 4};
  auto* slots = grid.AddComponent<UIBag_Grid>();
  slots->UITransform_SlotList = &list;
  // The slot is registered under the bare kTemplate, while the grid is given the path with the
  // template folder in front.
  slots->ItemTemplate = std::string(CanvasManager::kTemplateFolder) + UIBag_Item::kTemplate;
  grid.SetActive(true);
  bag->UIBag_Grid = slots;

  bag->UIMoneyBox_TokenAmount = BagMoneyBox(root, "UIMoneyBox_TokenAmount", P::Corner(16, 72, 200, 28), Enum::MoneyType::Dong);
  bag->UIMoneyBox_BoundTokenAmount =
      BagMoneyBox(root, "UIMoneyBox_BoundTokenAmount", P::Corner(16, 40, 200, 28), Enum::MoneyType::DongKhoa);
  bag->UIMoneyBox_MoneyAmount = BagMoneyBox(root, "UIMoneyBox_MoneyAmount", P::Corner(260, 72, 200, 28), Enum::MoneyType::Bac);
  bag->UIMoneyBox_BoundMoneyAmount =
      BagMoneyBox(root, "UIMoneyBox_BoundMoneyAmount", P::Corner(260, 40, 200, 28), Enum::MoneyType::BacKhoa);
  bag->UIButton_AddToken = P::Button(root, "UIButton_AddToken", P::Corner(220, 72, 28, 28), P::kButtonFace, {"+", 18});
  bag->UIButton_AddMoney = P::Button(root, "UIButton_AddMoney", P::Corner(464, 72, 28, 28), P::kButtonFace, {"+", 18});
  bag->UIButton_SortBag = P::Button(root, "UIButton_SortBag", P::Corner(524, 56, 160, 40), P::kButtonFace,
                                    {"Sắp xếp", kBagFont});
  bag->UIButton_StartMyselfShop = P::Button(root, "UIButton_StartMyselfShop", P::Corner(524, 8, 160, 40),
                                            P::kButtonFace, {"Bày bán", kBagFont});
}

}  // namespace

void RegisterBagTemplates() {
  // The bag's parts rest on the shared widget templates, so those are registered here too.
  // MakeBagGrid calls this for each grid it makes, so it has to bear being run repeatedly.
  RegisterWidgetTemplates();
  CanvasManager::RegisterUITemplate(UIBag_Item::kTemplate, BuildBagItem);
  CanvasManager::RegisterUITemplate(UIBag::kTemplate, BuildBag);
}

}  // namespace game

/*
 * Builds the crystal stone synthesis window and the two split windows, and registers their
 * builders with CanvasManager. The builders are layered: CrystalWindow makes the frame and bag
 * grid shared by all three, CrystalSplitWindow adds the product grid and split button, and the
 * outermost builder adds what is particular to its window. The widgets are stored in the window
 * component's fields, so a field must exist under the name used here for the template to compile.
 * As in the crafting window, a larger y lies higher up.
 */
#include <string>

#include "engine/LayoutGroup.h"
#include "engine/Toggle.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/forge/ForgeTemplates.h"
#include "ui/forge/UICrystalStoneSynthesis.h"
#include "ui/forge/UISplitCrystalStone.h"
#include "ui/forge/UISplitEquipCrystalStones.h"
#include "ui/inventory/UIBag_Grid.h"
#include "ui/inventory/UIBag_Item.h"

namespace game {

namespace {

using P = TemplateParts;

constexpr engine::Vector2 kCrystalSize{1040, 620};
constexpr engine::Vector2 kCrystalCell{80, 80};
constexpr int kCrystalFont = 20;

// The size comes with the place, so callers pass kCrystalCell to match the cells of the grids.
UIItemBox* CrystalSlot(engine::SceneObject& parent, const char* name, P::Place place) {
  return BuildItemBox<UIItemBox>(P::Child(parent, name, place));
}

// A list of slots five wide holding its hidden template slot, the slots' pattern.
UIItemBox* CrystalSlotList(engine::SceneObject& root, const char* list, P::Place place) {
  engine::SceneObject& object = P::Child(root, list, place);
  auto* layout = object.AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = kCrystalCell;
  // Five cells of 80 take 400 of the 440 width. The height of 250 given by the callers holds three
  // lines (240), which makes 15 slots, as many as a split window adds for its products.
  layout->columns = 5;
  UIItemBox* templateSlot =
      CrystalSlot(object, "UIItem_CrystalStoneTemplate", P::Corner(0, 0, kCrystalCell.x, kCrystalCell.y));
  // Inactive, so the pattern does not take up a visible place among the slots made from it.
  templateSlot->gameObject().SetActive(false);
  return templateSlot;
}

// The bag grid, its fields set before it wakes with the whole window.
UIBag_Grid* CrystalBagGrid(engine::SceneObject& root) {
  engine::SceneObject& bag = P::Child(root, "UIBag_Grid", P::Corner(560, 80, 440, 460));
  auto* layout = bag.AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = kCrystalCell;
  layout->columns = 5;
  auto* grid = bag.AddComponent<UIBag_Grid>();
  // The object holding the grid component is also the parent for its slots, so the layout added
  // above arranges them directly.
  grid->UITransform_SlotList = &bag;
  // The full path is the template folder followed by the item's own template name, joined as a
  // string because the grid keeps a name here, not an object.
  grid->ItemTemplate = std::string(CanvasManager::kTemplateFolder) + UIBag_Item::kTemplate;
  return grid;
}

UIToggleSprite* CrystalToggle(engine::SceneObject& parent, const char* name, P::Place place,
                              engine::ToggleGroup* group, const char* caption) {
  engine::Toggle* toggle = P::Toggle(parent, name, place, P::kButtonFace, group);
  auto* sprite = toggle->gameObject().AddComponent<UIToggleSprite>();
  sprite->UIToggle = toggle;
  // The caption starts 8 past the box, using the height as the width, so the toggle must be
  // square. For a 36 by 36 toggle it runs from 44 to 204, which stays clear of a second toggle
  // placed at 220.
  P::Text(toggle->gameObject(), "Label", P::Corner(place.size.y + 8, 0, 160, place.size.y), kCrystalFont)
      ->SetText(caption);
  return sprite;
}

// The frame of every window here: backing, title, close button, bag grid.
template <class W>
W* CrystalWindow(engine::SceneObject& root, const char* title) {
  auto* window = P::Window<W>(root, P::Centre({0, 0}, kCrystalSize), P::kPanel);
  P::Text(root, "UIText_Title", P::Corner(20, 576, 600, 32), 22)->SetText(title);
  window->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(996, 576, 36, 36), P::kButtonFace, {"X", 20});
  window->UIBag_Grid = CrystalBagGrid(root);
  return window;
}

void BuildCrystalStoneSynthesis(engine::SceneObject& root) {
  auto* window = CrystalWindow<UICrystalStoneSynthesis>(root, "Ghép Huyền Tinh");
  // Set higher than in the split windows (180 against 120) to leave room below for the money
  // toggles and the cost line.
  window->UIItem_CrystalStoneTemplate = CrystalSlotList(root, "CrystalStoneList", P::Corner(40, 180, 440, 250));
  // The two products stand evenly about the middle of the list: their centres are at 160 and 360,
  // and the list's is at 260. The percent texts sit just under them, from 430 to 458.
  window->UIItemBox_Product1 =
      CrystalSlot(root, "UIItemBox_Product1", P::Corner(120, 460, kCrystalCell.x, kCrystalCell.y));
  window->UIText_SuccessPercent1 = P::Text(root, "UIText_SuccessPercent1", P::Corner(120, 430, 120, 28), kCrystalFont);
  window->UIItemBox_Product2 =
      CrystalSlot(root, "UIItemBox_Product2", P::Corner(320, 460, kCrystalCell.x, kCrystalCell.y));
  window->UIText_SuccessPercent2 = P::Text(root, "UIText_SuccessPercent2", P::Corner(320, 430, 120, 28), kCrystalFont);

  // Neither is on at first: the cost is then paid in silver.
  engine::SceneObject& money = P::Child(root, "MoneyToggles", P::Corner(40, 120, 440, 40));
  // Both toggles receive this group, so it has to exist before they are built.
  auto* group = money.AddComponent<engine::ToggleGroup>();
  window->UIToggle_UseMoney = CrystalToggle(money, "UIToggle_UseMoney", P::Corner(0, 0, 36, 36), group, "Bạc");
  window->UIToggle_UseBoundMoney =
      CrystalToggle(money, "UIToggle_UseBoundMoney", P::Corner(220, 0, 36, 36), group, "Bạc khóa");
  P::Text(root, "MoneyNeedLabel", P::Corner(40, 76, 160, 32), kCrystalFont)->SetText("Bạc cần:");
  window->UIText_MoneyNeed = P::Text(root, "UIText_MoneyNeed", P::Corner(200, 76, 200, 32), kCrystalFont);
  window->UIButton_Synthesis =
      P::Button(root, "UIButton_Synthesis", P::Corner(400, 24, 140, 48), P::kButtonFace, {"Ghép", kCrystalFont});
}

// The split windows: the source slot above the product grid.
template <class W>
W* CrystalSplitWindow(engine::SceneObject& root, const char* title) {
  auto* window = CrystalWindow<W>(root, title);
  window->UIItem_CrystalStoneTemplate = CrystalSlotList(root, "CrystalStoneList", P::Corner(40, 120, 440, 250));
  window->UIButton_Split =
      P::Button(root, "UIButton_Split", P::Corner(400, 24, 140, 48), P::kButtonFace, {"Tách", kCrystalFont});
  return window;
}

void BuildSplitEquipCrystalStones(engine::SceneObject& root) {
  auto* window = CrystalSplitWindow<UISplitEquipCrystalStones>(root, "Tách Huyền Tinh từ trang bị");
  // Centred over the product grid (220 + 40 = 260) and clear of its top edge at 370. The stone
  // window uses the same place.
  window->UIItemBox_Equip = CrystalSlot(root, "UIItemBox_Equip", P::Corner(220, 440, kCrystalCell.x, kCrystalCell.y));
}

void BuildSplitCrystalStone(engine::SceneObject& root) {
  auto* window = CrystalSplitWindow<UISplitCrystalStone>(root, "Tách Huyền Tinh");
  window->UIItemBox_SourceCrystalStone =
      CrystalSlot(root, "UIItemBox_SourceCrystalStone", P::Corner(220, 440, kCrystalCell.x, kCrystalCell.y));
}

}  // namespace

// Only stores the builders under their paths; a window's objects are created when its builder is
// run.
void RegisterCrystalStoneTemplates() {
  CanvasManager::RegisterUITemplate("MainGame/UICrystalStoneSynthesis", BuildCrystalStoneSynthesis);
  CanvasManager::RegisterUITemplate("MainGame/UISplitEquipCrystalStones", BuildSplitEquipCrystalStones);
  CanvasManager::RegisterUITemplate("MainGame/UISplitCrystalStone", BuildSplitCrystalStone);
}

}  // namespace game

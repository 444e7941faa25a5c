/*
 * Builds the two enhancement windows in code and registers their builders with CanvasManager. Each
 * builder puts the window component on the root, creates the child widgets at fixed rectangles and
 * stores them in the window's fields. Both windows share the helpers for the slot, the slot list,
 * the bag grid and the success burst, so a size changed in a helper changes both. The slot lists
 * are built in the shape ForgeFrame::AddGroup expects: a list object with one hidden template slot
 * under it.
 */
#include <string>

#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Toggle.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIAnimatedImage.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/forge/ForgeTemplates.h"
#include "ui/forge/UIEnhance.h"
#include "ui/forge/UISignetEnhance.h"
#include "ui/inventory/UIBag_Grid.h"
#include "ui/inventory/UIBag_Item.h"

namespace game {

namespace {

using P = TemplateParts;

// The rectangles below are chosen to fit this size: the close button ends at 996 + 36 = 1032
// across and 576 + 36 = 612 up.
constexpr engine::Vector2 kEnhanceSize{1040, 620};
// Five cells take 400 of a list's 440 width, spacing apart. The 250 height of the slot lists has
// room for three such rows, 15 slots, and the 460 of the bag grid for five.
constexpr engine::Vector2 kEnhanceCell{80, 80};
constexpr int kEnhanceFont = 20;
constexpr const char* kEnhanceEffectBundle = "Effect/UIEffect";
constexpr const char* kEnhanceEffectAtlas = "UIEffect";

// An item slot of the window at a place.
UIItemBox* EnhanceSlot(engine::SceneObject& parent, const char* name, P::Place place) {
  return BuildItemBox<UIItemBox>(P::Child(parent, name, place));
}

// A list of slots five wide holding its hidden template slot, the slots' pattern.
UIItemBox* EnhanceSlotList(engine::SceneObject& root, const char* list, const char* slot, P::Place place) {
  // The template slot has to be a direct child of the object with the layout: ForgeFrame::AddGroup
  // takes the template's parent as the list and adds its clones there.
  engine::SceneObject& object = P::Child(root, list, place);
  auto* layout = object.AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = kEnhanceCell;
  layout->columns = 5;
  UIItemBox* templateSlot = EnhanceSlot(object, slot, P::Corner(0, 0, kEnhanceCell.x, kEnhanceCell.y));
  // The template only lends its place and size to the clones, so it stays inactive and is never
  // filled; AddGroup activates each clone itself.
  templateSlot->gameObject().SetActive(false);
  return templateSlot;
}

// The bag grid, its fields set before it wakes with the whole window.
UIBag_Grid* EnhanceBagGrid(engine::SceneObject& root) {
  engine::SceneObject& bag = P::Child(root, "UIBag_Grid", P::Corner(560, 80, 440, 460));
  auto* layout = bag.AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = kEnhanceCell;
  layout->columns = 5;
  auto* grid = bag.AddComponent<UIBag_Grid>();
  // The bag object is its own slot list, so the layout group added above arranges the grid's
  // slots.
  grid->UITransform_SlotList = &bag;
  // The grid wants the full template name, folder included, not just the item's own name.
  grid->ItemTemplate = std::string(CanvasManager::kTemplateFolder) + UIBag_Item::kTemplate;
  return grid;
}

// The success burst over the equipment, hidden until played.
UIAnimatedImage* EnhanceEffect(engine::SceneObject& root, P::Place place) {
  engine::SceneObject& object = P::Child(root, "UIImage_EnhanceSuccessEffect", place);
  object.AddComponent<engine::Image>();
  auto* picture = object.AddComponent<SpriteFromArchive>();
  picture->BundleDir = kEnhanceEffectBundle;
  picture->AtlasName = kEnhanceEffectAtlas;
  auto* effect = object.AddComponent<UIAnimatedImage>();
  // The animation shows its frames through this picture, which sits on the same object.
  effect->Image = picture;
  effect->_UseOriginPos = true;
  effect->_FirstDuration = 0.6f;
  // Frame names run from enhance_success_0 to enhance_success_5; the bound must match the pictures
  // in the atlas.
  for (int i = 0; i < 6; ++i)
    effect->Frames.push_back(
        {kEnhanceEffectBundle, kEnhanceEffectAtlas, "enhance_success_" + std::to_string(i), {}, false, 1});
  return effect;
}

// A toggle with its caption to the right. The caption starts at the toggle's height plus 8, which
// assumes a square toggle: for 36 by 36 it begins at 44 and ends at 204, clear of a neighbour
// placed at 220.
UIToggleSprite* EnhanceToggle(engine::SceneObject& root, const char* name, P::Place place, engine::ToggleGroup* group,
                              const char* caption) {
  engine::Toggle* toggle = P::Toggle(root, name, place, P::kButtonFace, group);
  auto* sprite = toggle->gameObject().AddComponent<UIToggleSprite>();
  sprite->UIToggle = toggle;
  P::Text(toggle->gameObject(), "Label", P::Corner(place.size.y + 8, 0, 160, place.size.y), kEnhanceFont)
      ->SetText(caption);
  return sprite;
}

void BuildEnhance(engine::SceneObject& root) {
  auto* window = P::Window<UIEnhance>(root, P::Centre({0, 0}, kEnhanceSize), P::kPanel);
  P::Text(root, "UIText_Title", P::Corner(20, 576, 600, 32), 22)->SetText("Cường hóa");
  window->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(996, 576, 36, 36), P::kButtonFace, {"X", 20});
  window->UIItemBox_Equip = EnhanceSlot(root, "UIItemBox_Equip", P::Corner(240, 460, kEnhanceCell.x, kEnhanceCell.y));
  // Centred on the equipment slot: 200 + 80 and 240 + 40 both give 280 across, 420 + 80 and 460 +
  // 40 both give 500 up. Move the two together.
  window->UIImage_EnhanceSuccessEffect = EnhanceEffect(root, P::Corner(200, 420, 160, 160));
  // The window receives the template slot rather than the list, since the list can be reached as
  // its parent.
  window->UIItem_CrystalStoneTemplate =
      EnhanceSlotList(root, "CrystalStoneList", "UIItem_CrystalStoneTemplate", P::Corner(40, 180, 440, 250));
  window->UIBag_Grid = EnhanceBagGrid(root);

  // Neither is on at first: the cost is then paid in silver.
  engine::SceneObject& money = P::Child(root, "MoneyToggles", P::Corner(40, 120, 440, 40));
  // One group for both toggles makes the two kinds of silver exclude each other.
  // ForgeFrame::BoundMoney looks only at the bound toggle, so having neither on counts as plain
  // silver.
  auto* group = money.AddComponent<engine::ToggleGroup>();
  window->UIToggle_UseMoney = EnhanceToggle(money, "UIToggle_UseMoney", P::Corner(0, 0, 36, 36), group, "Bạc");
  window->UIToggle_UseBoundMoney =
      EnhanceToggle(money, "UIToggle_UseBoundMoney", P::Corner(220, 0, 36, 36), group, "Bạc khóa");
  P::Text(root, "MoneyNeedLabel", P::Corner(40, 76, 160, 32), kEnhanceFont)->SetText("Bạc cần:");
  window->UIText_MoneyNeed = P::Text(root, "UIText_MoneyNeed", P::Corner(200, 76, 200, 32), kEnhanceFont);
  P::Text(root, "SuccessPercentLabel", P::Corner(40, 40, 160, 32), kEnhanceFont)->SetText("Tỷ lệ:");
  window->UIText_SuccessPercent = P::Text(root, "UIText_SuccessPercent", P::Corner(200, 40, 200, 32), kEnhanceFont);
  // The button starts at 400, exactly where the chance text ends, and its top at 72 stays below
  // the cost row at 76.
  window->UIButton_Enhance =
      P::Button(root, "UIButton_Enhance", P::Corner(400, 24, 140, 48), P::kButtonFace, {"Cường hóa", kEnhanceFont});
}

// The slot, burst, list and bag grid take the same places as in BuildEnhance; those places are
// written out in both builders, so a move in one must be repeated in the other to keep the windows
// alike.
void BuildSignetEnhance(engine::SceneObject& root) {
  auto* window = P::Window<UISignetEnhance>(root, P::Centre({0, 0}, kEnhanceSize), P::kPanel);
  P::Text(root, "UIText_Title", P::Corner(20, 576, 600, 32), 22)->SetText("Cường hóa ấn");
  window->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(996, 576, 36, 36), P::kButtonFace, {"X", 20});
  window->UIItemBox_Signet = EnhanceSlot(root, "UIItemBox_Signet", P::Corner(240, 460, kEnhanceCell.x, kEnhanceCell.y));
  window->UIImage_EnhanceSuccessEffect = EnhanceEffect(root, P::Corner(200, 420, 160, 160));
  window->UIItem_FSTemplate = EnhanceSlotList(root, "FSList", "UIItem_FSTemplate", P::Corner(40, 180, 440, 250));
  window->UIBag_Grid = EnhanceBagGrid(root);
}

}  // namespace

// The builders are local to this source, so this call is what makes the windows available by name.
// It has to run before either one is opened.
void RegisterEnhanceTemplates() {
  CanvasManager::RegisterUITemplate("MainGame/UIEnhance", BuildEnhance);
  CanvasManager::RegisterUITemplate("MainGame/UISignetEnhance", BuildSignetEnhance);
}

}  // namespace game

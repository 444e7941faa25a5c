/*
 * Builds three refining windows in code and registers each builder with CanvasManager under the
 * name by which the window is opened. A builder adds its window component to the root, creates the
 * child widgets, and stores them in the component's fields, which is how the window's logic
 * reaches them. UIEquipLevelUp and UIEStone add their own equipment slots and leave the rest to
 * BuildRefineWindow; UIEquipRefineToFS has a smaller layout of its own. The bag on the right comes
 * from RefineBagGrid in all three.
 */
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/Toggle.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIAnimatedImage.h"
#include "ui/core/UIButtonSprite.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/forge/ForgeTemplates.h"
#include "ui/forge/UIEStone.h"
#include "ui/forge/UIEquipLevelUp.h"
#include "ui/forge/UIEquipRefineToFS.h"
#include "ui/inventory/UIBag_Grid.h"
#include "ui/inventory/UIBag_Item.h"

namespace game {

namespace {

using P = TemplateParts;

// Used for the slots and as the grids' cell size, so a cloned slot fills its cell.
constexpr engine::Vector2 kRefineSlot{80, 80};
constexpr int kRefineFont = 20;

UIItemBox* RefineSlot(engine::SceneObject& parent, std::string name, float x, float y) {
  return BuildItemBox<UIItemBox>(P::Child(parent, std::move(name), P::Corner(x, y, kRefineSlot.x, kRefineSlot.y)));
}

// The sprite component wraps a plain Button and a caption label that covers the same area. Both
// fields are set here, before the button is handed to a window.
UIButtonSprite* RefineButton(engine::SceneObject& root, std::string name, P::Place place, const char* caption) {
  engine::SceneObject& object = P::Box(root, std::move(name), place, P::kButtonFace);
  auto* button = object.AddComponent<UIButtonSprite>();
  button->UIButton = object.AddComponent<engine::Button>();
  button->UIText = P::Text(object, "Text", P::Centre({0, 0}, place.size), kRefineFont);
  button->UIText->SetText(caption);
  return button;
}

// The leader's bag, five cells wide, on the window's right.
UIBag_Grid* RefineBagGrid(engine::SceneObject& root, float x) {
  // Five cells of 80 take 400 of the 440 width, so a sixth column would not fit.
  engine::SceneObject& list = P::Child(root, "UIBag_Grid", P::Corner(x, 80, 440, 460));
  auto* layout = list.AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = kRefineSlot;
  layout->columns = 5;
  auto* grid = list.AddComponent<UIBag_Grid>();
  // The grid's component sits on the list object itself, so the slots it makes go under the object
  // that carries the layout group.
  grid->UITransform_SlotList = &list;
  grid->ItemTemplate = std::string(CanvasManager::kTemplateFolder) + UIBag_Item::kTemplate;
  return grid;
}

// The parts the two refining windows share: recipe, product, the 15 stones with their hidden
// template slot, the texts, the product toggles, the request and close buttons and the bag.
void BuildRefineWindow(engine::SceneObject& root, UIRefineWindow& window, const char* title) {
  P::Text(root, "UIText_Title", P::Corner(20, 576, 600, 32), 22)->SetText(title);
  window.UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(1056, 576, 36, 36), P::kButtonFace, {"X", 20});
  window.UI_RecipeBox = RefineSlot(root, "UI_RecipeBox", 40, 360);
  window.UI_ProductBox = RefineSlot(root, "UI_ProductBox", 440, 440);
  engine::SceneObject& materials = P::Child(root, "MaterialList", P::Corner(40, 100, 480, 240));
  // The list is 480 by 240: five columns of 80 need 400, and three rows of 80 fill the height,
  // which gives the 15 places.
  auto* layout = materials.AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = kRefineSlot;
  layout->columns = 5;
  window.UI_MaterialTemplate = RefineSlot(materials, "UI_MaterialTemplate", 0, 0);
  // The template is there to be copied and must not show as an empty stone, so it is switched off
  // once built.
  window.UI_MaterialTemplate->gameObject().SetActive(false);
  window.UIText_MoneyNeed = P::Text(root, "UIText_MoneyNeed", P::Corner(40, 40, 240, 36), kRefineFont);
  window.UIText_SuccessRate = P::Text(root, "UIText_SuccessRate", P::Corner(300, 40, 200, 36), kRefineFont);
  engine::SceneObject& products = P::Child(root, "Products", P::Corner(340, 360, 200, 44));
  // Both product toggles join this group, so choosing one product gives up the other.
  auto* group = products.AddComponent<engine::ToggleGroup>();
  window.UIToggle_Product1 = P::Toggle(products, "UIToggle_Product1", P::Corner(0, 0, 90, 44), P::kButtonFace, group);
  window.UIToggle_Product2 = P::Toggle(products, "UIToggle_Product2", P::Corner(110, 0, 90, 44), P::kButtonFace, group);
  window.UIButton_EquipLevelUp = RefineButton(root, "UIButton_EquipLevelUp", P::Corner(360, 540, 160, 48), "Luyện");
  window.UIBag_Grid = RefineBagGrid(root, 600);
}

// This window turns one equipment slot into one result slot and has no recipe, stone list or
// success rate, so it does not go through BuildRefineWindow.
void BuildEquipRefineToFS(engine::SceneObject& root) {
  auto* window = P::Window<UIEquipRefineToFS>(root, P::Centre({0, 0}, {1100, 620}), P::kPanel);
  P::Text(root, "UIText_Title", P::Corner(20, 576, 600, 32), 22)->SetText("Luyện Ngũ Hành Hồn Thạch");
  window->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(1056, 576, 36, 36), P::kButtonFace, {"X", 20});
  window->UI_Equip = RefineSlot(root, "UI_Equip", 100, 360);
  window->UI_FS = RefineSlot(root, "UI_FS", 360, 360);
  window->UIButton_OK = RefineButton(root, "UIButton_OK", P::Corner(180, 200, 160, 48), "Luyện");
  window->UIBag_Grid = RefineBagGrid(root, 600);
}

// The equipment slot belongs to this window's own class; the shared builder sees the window as a
// UIRefineWindow and fills the rest.
void BuildEquipLevelUp(engine::SceneObject& root) {
  auto* window = P::Window<UIEquipLevelUp>(root, P::Centre({0, 0}, {1100, 620}), P::kPanel);
  window->UI_EquipBox = RefineSlot(root, "UI_EquipBox", 40, 440);
  BuildRefineWindow(root, *window, "Luyện trang bị");
}

void BuildEStone(engine::SceneObject& root) {
  auto* window = P::Window<UIEStone>(root, P::Centre({0, 0}, {1100, 620}), P::kPanel);
  window->UI_EquipBox = RefineSlot(root, "UI_EquipBox", 40, 440);
  window->UI_EquipBox1 = RefineSlot(root, "UI_EquipBox1", 130, 440);
  window->UI_EquipBox2 = RefineSlot(root, "UI_EquipBox2", 220, 440);
  window->UI_EquipBox3 = RefineSlot(root, "UI_EquipBox3", 310, 440);
  BuildRefineWindow(root, *window, "Luyện bảo thạch");
  // Has the same rectangle as UI_ProductBox and is created after it, so the animation plays over
  // the product.
  engine::SceneObject& effect = P::Child(root, "UIImage_SuccessEffect", P::Corner(440, 440, 80, 80));
  effect.AddComponent<engine::Image>();
  auto* animation = effect.AddComponent<UIAnimatedImage>();
  // The animation gets its picture component here but no frames, unlike the fields set for other
  // effects of this kind.
  animation->Image = effect.AddComponent<SpriteFromArchive>();
  window->UIImage_SuccessEffect = animation;
}

}  // namespace

// The name is the lookup key, folder part included; a window asked for under another name would
// not find its builder.
void RegisterRefineTemplates() {
  CanvasManager::RegisterUITemplate("MainGame/UIEquipRefineToFS", BuildEquipRefineToFS);
  CanvasManager::RegisterUITemplate("MainGame/UIEquipLevelUp", BuildEquipLevelUp);
  CanvasManager::RegisterUITemplate("MainGame/Stone/UIEStone", BuildEStone);
}

}  // namespace game

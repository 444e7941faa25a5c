/*
 * Builds the crafting window and its two kinds of row as trees of scene objects, and hands the
 * builders to CanvasManager under template names. BuildCrafting lays out three columns in a 1100
 * by 620 panel, with tabs and dropdowns above them, and stores the widgets it creates in the
 * fields of the UICrafting component. The recipe and product row builders serve twice: registered
 * on their own, and run inside the window through HiddenRow to make inactive pattern rows. In the
 * positions used here a larger y lies higher up.
 */
#include <string>

#include "engine/Button.h"
#include "engine/Dropdown.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/Slider.h"
#include "engine/Toggle.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UISliderText.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/forge/ForgeTemplates.h"
#include "ui/forge/UICrafting.h"

namespace game {

namespace {

using P = TemplateParts;

constexpr engine::Vector2 kCraftingSize{1100, 620};
constexpr engine::Vector2 kCraftingSlot{72, 72};
// The height is tied to the slot: 4 below, 72 for the slot and 4 above make 80. Changing
// kCraftingSlot means changing this and the text offsets in the row builders.
constexpr engine::Vector2 kCraftingRow{360, 80};
constexpr int kCraftingFont = 20;

// The caller picks only the position. The size is fixed, so a slot in a row and a slot in the
// materials grid stay alike.
UIItemBox* CraftingSlot(engine::SceneObject& parent, const char* name, float x, float y) {
  return BuildItemBox<UIItemBox>(P::Child(parent, name, P::Corner(x, y, kCraftingSlot.x, kCraftingSlot.y)));
}

// The sprite component is put on the toggle's own object and given that toggle, so a window field
// needs to keep only the sprite and can still reach the toggle through it. The group may be null,
// as it is for a recipe row.
UIToggleSprite* CraftingToggle(engine::SceneObject& parent, const char* name, P::Place place,
                               engine::ToggleGroup* group) {
  engine::Toggle* toggle = P::Toggle(parent, name, place, P::kButtonFace, group);
  auto* sprite = toggle->gameObject().AddComponent<UIToggleSprite>();
  sprite->UIToggle = toggle;
  return sprite;
}

// A recipe entry: its toggle over the whole row, the product's slot, name and element.
void BuildCraftingItem(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kCraftingRow.x, kCraftingRow.y));
  auto* entry = root.AddComponent<UICrafting_CraftingItem>();
  // No group is passed, because this builder receives only the row's root and knows nothing of the
  // list the row will stand in.
  entry->UIToggle = CraftingToggle(root, "UIToggle", P::Corner(0, 0, kCraftingRow.x, kCraftingRow.y), nullptr);
  entry->UIItemBox = CraftingSlot(root, "UIItemBox", 4, 4);
  // The texts start at 88, which is 12 past the slot's right edge (4 + 72 = 76), and end at 348,
  // inside the 360 row.
  entry->UIText_ItemName = P::Text(root, "UIText_ItemName", P::Corner(88, 40, 260, 32), kCraftingFont);
  entry->UIText_ItemSeries = P::Text(root, "UIText_ItemSeries", P::Corner(88, 6, 260, 32), kCraftingFont);
}

// A product: slot, name and chance.
void BuildProductItem(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kCraftingRow.x, kCraftingRow.y));
  auto* entry = root.AddComponent<UICrafting_ProductItem>();
  entry->UIItemBox = CraftingSlot(root, "UIItemBox", 4, 4);
  // Narrower than in a recipe row to leave room for the rate: the name ends at 288, the rate runs
  // from 290 to 356.
  entry->UIText_ItemName = P::Text(root, "UIText_ItemName", P::Corner(88, 40, 200, 32), kCraftingFont);
  entry->UIText_ProductRate = P::Text(root, "UIText_ProductRate", P::Corner(290, 40, 66, 32), kCraftingFont);
}

// The caption label covers the whole box and is handed to the dropdown as its captionText. No
// options are filled in here.
engine::Dropdown* CraftingDropdown(engine::SceneObject& root, const char* name, P::Place place) {
  engine::SceneObject& object = P::Box(root, name, place, P::kButtonFace);
  auto* dropdown = object.AddComponent<engine::Dropdown>();
  dropdown->captionText = P::Text(object, "Label", P::Centre({0, 0}, place.size), kCraftingFont);
  return dropdown;
}

// The slider and its UISliderText share the track object, and the text lies over the full track.
// The caller gets the UISliderText, not the slider.
UISliderText* CraftingBar(engine::SceneObject& root, const char* name, P::Place place) {
  engine::SceneObject& track = P::Box(root, name, place, P::kPanel);
  track.AddComponent<engine::Slider>();
  auto* bar = track.AddComponent<UISliderText>();
  bar->UIText = P::Text(track, "Text", P::Centre({0, 0}, place.size), kCraftingFont);
  return bar;
}

// A caption and its value text inside a container of their own.
engine::Label* PointText(engine::SceneObject& root, const char* container, const char* name, const char* caption,
                         float x, float y) {
  // The 320 width is split evenly between caption and value. The caption is written once here, and
  // only the value label is returned, so the window cannot overwrite the caption by mistake.
  engine::SceneObject& box = P::Child(root, container, P::Corner(x, y, 320, 32));
  P::Text(box, "Caption", P::Corner(0, 0, 160, 32), kCraftingFont)->SetText(caption);
  return P::Text(box, name, P::Corner(160, 0, 160, 32), kCraftingFont);
}

// A list of rows one under another, holding its hidden template row.
engine::SceneObject& CraftingList(engine::SceneObject& root, const char* name, P::Place place) {
  engine::SceneObject& list = P::Child(root, name, place);
  // With 80-high rows the step is 84. Four rows take 4 * 80 + 3 * 4 = 332 of the recipe list's
  // 380, and a fifth would need 416.
  list.AddComponent<engine::VerticalLayoutGroup>()->spacing = 4;
  return list;
}

// Runs a row builder on a new child of the list and returns the component that the builder added.
// Row must be the type that build adds, since the compiler cannot check that the two belong
// together.
template <class Row>
Row* HiddenRow(engine::SceneObject& list, void (*build)(engine::SceneObject&), const char* name) {
  engine::SceneObject& object = P::Child(list, name, P::Corner(0, 0, kCraftingRow.x, kCraftingRow.y));
  build(object);
  // The row stays a child of the list but is inactive, so it serves as a pattern without showing
  // as an entry.
  object.SetActive(false);
  return object.GetComponent<Row>();
}

void BuildCrafting(engine::SceneObject& root) {
  auto* window = P::Window<UICrafting>(root, P::Centre({0, 0}, kCraftingSize), P::kPanel);
  P::Text(root, "UIText_Title", P::Corner(20, 576, 600, 32), 22)->SetText("Chế tạo");
  window->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(1056, 576, 36, 36), P::kButtonFace, {"X", 20});

  engine::SceneObject& tabs = P::Child(root, "Tabs", P::Corner(20, 520, 400, 44));
  // Created before the tabs because both receive this same group. The second tab starts at 200,
  // leaving a gap of 20 after the first.
  auto* group = tabs.AddComponent<engine::ToggleGroup>();
  window->UIToggle_GatheringTab = CraftingToggle(tabs, "UIToggle_GatheringTab", P::Corner(0, 0, 180, 44), group);
  // The label is a child of the toggle's own object, so it moves and hides together with the tab.
  P::Text(window->UIToggle_GatheringTab->gameObject(), "Label", P::Centre({0, 0}, {180, 44}), kCraftingFont)
      ->SetText("Thu thập");
  window->UIToggle_CraftingTab = CraftingToggle(tabs, "UIToggle_CraftingTab", P::Corner(200, 0, 180, 44), group);
  P::Text(window->UIToggle_CraftingTab->gameObject(), "Label", P::Centre({0, 0}, {180, 44}), kCraftingFont)
      ->SetText("Chế tạo");

  window->UIDropdown_Category = CraftingDropdown(root, "UIDropdown_Category", P::Corner(20, 470, 240, 40));
  window->UIDropdown_KindOfCrafting = CraftingDropdown(root, "UIDropdown_KindOfCrafting", P::Corner(280, 470, 240, 40));
  window->UIDropdown_ProductLevel = CraftingDropdown(root, "UIDropdown_ProductLevel", P::Corner(540, 470, 240, 40));

  engine::SceneObject& recipes = CraftingList(root, "CraftingItemsList", P::Corner(20, 80, 380, 380));
  // The group sits on the list object itself. The template row below is built without one, so a
  // row has to be given this group separately if it is to belong to it.
  recipes.AddComponent<engine::ToggleGroup>();
  window->UI_CraftingItemTemplate =
      HiddenRow<UICrafting_CraftingItem>(recipes, BuildCraftingItem, "UI_CraftingItemTemplate");
  engine::SceneObject& products = CraftingList(root, "ProductsList", P::Corner(420, 260, 380, 200));
  window->UI_ProductItemTemplate =
      HiddenRow<UICrafting_ProductItem>(products, BuildProductItem, "UI_ProductItemTemplate");
  engine::SceneObject& materials = P::Child(root, "MaterialsList", P::Corner(420, 160, 380, 80));
  auto* grid = materials.AddComponent<engine::GridLayoutGroup>();
  // Five cells of 72 take 360 of the 380 width, and the height of 80 holds one line of them.
  grid->cellSize = kCraftingSlot;
  grid->columns = 5;
  window->UI_CraftingMaterialTemplate = CraftingSlot(materials, "UI_CraftingMaterialTemplate", 0, 0);
  window->UI_CraftingMaterialTemplate->gameObject().SetActive(false);

  window->UIText_GatherPoint = PointText(root, "GatherPoint", "UIText_GatherPoint", "Tinh lực:", 820, 420);
  window->UIText_MakingPoint = PointText(root, "MakingPoint", "UIText_MakingPoint", "Hoạt lực:", 820, 380);
  window->UIText_RequirePoint = PointText(root, "RequirePoint", "UIText_RequirePoint", "Tiêu hao:", 820, 340);
  // This row and the next have no container of their own: label and value are direct children of
  // the window, the value starting where the label ends (820 + 160 = 980).
  P::Text(root, "ExpAfterCraftingLabel", P::Corner(820, 300, 160, 32), kCraftingFont)->SetText("Kinh nghiệm:");
  window->UIText_ExpAfterCrafting = P::Text(root, "UIText_ExpAfterCrafting", P::Corner(980, 300, 100, 32), kCraftingFont);
  P::Text(root, "SkillLevelLabel", P::Corner(820, 260, 160, 32), kCraftingFont)->SetText("Cấp kỹ năng:");
  window->UIText_SkillLevel = P::Text(root, "UIText_SkillLevel", P::Corner(980, 260, 100, 32), kCraftingFont);
  window->UISlider_ExpProgress = CraftingBar(root, "UISlider_ExpProgress", P::Corner(820, 220, 260, 28));
  window->UISlider_Progress = CraftingBar(root, "UISlider_Progress", P::Corner(420, 110, 380, 28));

  window->UIButton_Craft =
      P::Button(root, "UIButton_Craft", P::Corner(420, 30, 160, 48), P::kButtonFace, {"Chế tạo", kCraftingFont});
  window->UIButton_CraftAll =
      P::Button(root, "UIButton_CraftAll", P::Corner(600, 30, 180, 48), P::kButtonFace, {"Chế tất cả", kCraftingFont});
  // Placed exactly over UIButton_CraftAll, with the same position and size. Both are left active
  // here, so the choice of which one shows belongs to the code that runs the window.
  window->UIButton_StopCraftAll =
      P::Button(root, "UIButton_StopCraftAll", P::Corner(600, 30, 180, 48), P::kButtonFace, {"Dừng", kCraftingFont});
}

}  // namespace

// Nothing is built at this point; only the builder functions are handed over. The window has a
// literal path, while the rows use the kTemplate of their own component, so renaming a row
// template needs no change here.
void RegisterCraftingTemplates() {
  CanvasManager::RegisterUITemplate("MainGame/UICrafting", BuildCrafting);
  CanvasManager::RegisterUITemplate(UICrafting_CraftingItem::kTemplate, BuildCraftingItem);
  CanvasManager::RegisterUITemplate(UICrafting_ProductItem::kTemplate, BuildProductItem);
}

}  // namespace game

#include <string>

#include "engine/Button.h"
#include "engine/LayoutGroup.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIButtonSprite.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/forge/ForgeTemplates.h"
#include "ui/forge/UIEquipRefineToFS.h"
#include "ui/inventory/UIBag_Grid.h"
#include "ui/inventory/UIBag_Item.h"

namespace game {

namespace {

using P = TemplateParts;

constexpr engine::Vector2 kRefineSlot{80, 80};
constexpr int kRefineFont = 20;

UIItemBox* RefineSlot(engine::SceneObject& parent, std::string name, float x, float y) {
  return BuildItemBox<UIItemBox>(P::Child(parent, std::move(name), P::Corner(x, y, kRefineSlot.x, kRefineSlot.y)));
}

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
  engine::SceneObject& list = P::Child(root, "UIBag_Grid", P::Corner(x, 80, 440, 460));
  auto* layout = list.AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = kRefineSlot;
  layout->columns = 5;
  auto* grid = list.AddComponent<UIBag_Grid>();
  grid->UITransform_SlotList = &list;
  grid->ItemTemplate = std::string(CanvasManager::kTemplateFolder) + UIBag_Item::kTemplate;
  return grid;
}

void BuildEquipRefineToFS(engine::SceneObject& root) {
  auto* window = P::Window<UIEquipRefineToFS>(root, P::Centre({0, 0}, {1100, 620}), P::kPanel);
  P::Text(root, "UIText_Title", P::Corner(20, 576, 600, 32), 22)->SetText("Luyện Ngũ Hành Hồn Thạch");
  window->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(1056, 576, 36, 36), P::kButtonFace, {"X", 20});
  window->UI_Equip = RefineSlot(root, "UI_Equip", 100, 360);
  window->UI_FS = RefineSlot(root, "UI_FS", 360, 360);
  window->UIButton_OK = RefineButton(root, "UIButton_OK", P::Corner(180, 200, 160, 48), "Luyện");
  window->UIBag_Grid = RefineBagGrid(root, 600);
}

}  // namespace

void RegisterRefineTemplates() {
  CanvasManager::RegisterUITemplate("MainGame/UIEquipRefineToFS", BuildEquipRefineToFS);
}

}  // namespace game

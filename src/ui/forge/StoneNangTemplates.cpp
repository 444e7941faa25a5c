/*
 * Builds the UIStoneNang window in code and registers it as a template. Small helpers make a slot,
 * a one-cell list around a hidden template slot, and a captioned toggle; BuildStoneNang places
 * them and stores the results in the window's fields, through which the window's logic works with
 * them. The socket loop ties the layout to UIStoneNang::kSockets. Children made later are drawn
 * over earlier ones, so the order of the calls matters where widgets overlap.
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
#include "ui/core/UIItemBox.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/forge/ForgeTemplates.h"
#include "ui/forge/UIStoneNang.h"
#include "ui/inventory/UIBag_Grid.h"
#include "ui/inventory/UIBag_Item.h"

namespace game {

namespace {

using P = TemplateParts;

// The slot size and the cell size of the lists and the bag, kept as one value so that copies line
// up with their cells.
constexpr engine::Vector2 kStoneNangCell{80, 80};
constexpr int kStoneNangFont = 20;
constexpr const char* kStoneNangEffectBundle = "Effect/UIEffect";
constexpr const char* kStoneNangEffectAtlas = "UIEffect";

UIItemBox* StoneNangSlot(engine::SceneObject& parent, std::string name, float x, float y) {
  return BuildItemBox<UIItemBox>(
      P::Child(parent, std::move(name), P::Corner(x, y, kStoneNangCell.x, kStoneNangCell.y)));
}

// A one-cell list holding its hidden template slot.
UIItemBox* StoneNangList(engine::SceneObject& root, std::string list, std::string slot, float x, float y) {
  // The list is exactly one cell large, so a copy of the template slot lands where the list was
  // placed.
  engine::SceneObject& object = P::Child(root, std::move(list), P::Corner(x, y, kStoneNangCell.x, kStoneNangCell.y));
  auto* layout = object.AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = kStoneNangCell;
  layout->columns = 1;
  UIItemBox* templateSlot = StoneNangSlot(object, std::move(slot), 0, 0);
  // The returned slot is inactive: the window copies it to show an item and does not fill it
  // directly.
  templateSlot->gameObject().SetActive(false);
  return templateSlot;
}

// Takes just an x, because the toggles stand on the bottom edge of their row. The label begins at
// 44, which is the toggle's 36 plus a gap of 8.
UIToggleSprite* StoneNangToggle(engine::SceneObject& parent, const char* name, float x, engine::ToggleGroup* group,
                                const char* caption) {
  engine::Toggle* toggle = P::Toggle(parent, name, P::Corner(x, 0, 36, 36), P::kButtonFace, group);
  auto* sprite = toggle->gameObject().AddComponent<UIToggleSprite>();
  sprite->UIToggle = toggle;
  P::Text(toggle->gameObject(), "Label", P::Corner(44, 0, 160, 36), kStoneNangFont)->SetText(caption);
  return sprite;
}

// The equipment on top, its five sockets below it (a gem slot under each punch overlay), the
// crystal stone slot, the money choice and texts, and the bag on the right.
void BuildStoneNang(engine::SceneObject& root) {
  auto* window = P::Window<UIStoneNang>(root, P::Centre({0, 0}, {1100, 620}), P::kPanel);
  P::Text(root, "UIText_Title", P::Corner(20, 576, 600, 32), 22)->SetText("Khảm nạm");
  window->UIItemBox_Equip = StoneNangSlot(root, "UIItemBox_Equip", 230, 460);

  engine::SceneObject& money = P::Child(root, "MoneyToggles", P::Corner(40, 130, 440, 40));
  // One group for both currencies, so that choosing one releases the other.
  auto* group = money.AddComponent<engine::ToggleGroup>();
  window->UIToggle_UseMoney = StoneNangToggle(money, "UIToggle_UseMoney", 0, group, "Bạc");
  window->UIToggle_UseBoundMoney = StoneNangToggle(money, "UIToggle_UseBoundMoney", 220, group, "Bạc khóa");
  // The captions are separate labels that stay as they are; the window gets handles to the value
  // texts beside them.
  P::Text(root, "MoneyNeedLabel", P::Corner(40, 86, 160, 32), kStoneNangFont)->SetText("Bạc cần:");
  window->UIText_MoneyNeed = P::Text(root, "UIText_MoneyNeed", P::Corner(200, 86, 200, 32), kStoneNangFont);
  P::Text(root, "SuccessPercentLabel", P::Corner(40, 50, 160, 32), kStoneNangFont)->SetText("Tỷ lệ:");
  window->UIText_SuccessPercent = P::Text(root, "UIText_SuccessPercent", P::Corner(200, 50, 200, 32), kStoneNangFont);
  window->UIItem_CrystalStoneTemplate =
      StoneNangList(root, "CrystalStoneList", "UIItem_CrystalStoneTemplate", 400, 460);

  // The two arrays hold pointers to the window's fields, so the loop can fill the numbered handles
  // by index. Each has five entries, so kSockets must not be larger than five without new fields
  // and entries here.
  engine::Handle<UIItemBox>* gems[] = {&window->UIItem_StoneTemplate1, &window->UIItem_StoneTemplate2,
                                       &window->UIItem_StoneTemplate3, &window->UIItem_StoneTemplate4,
                                       &window->UIItem_StoneTemplate5};
  engine::Handle<UIItemBox>* overlays[] = {&window->UIImage_OKham1, &window->UIImage_OKham2, &window->UIImage_OKham3,
                                           &window->UIImage_OKham4, &window->UIImage_OKham5};
  for (int k = 0; k < UIStoneNang::kSockets; ++k) {
    const std::string n = std::to_string(k + 1);
    // A slot of 80 and a gap of 16: socket 1 starts at 40, socket 2 at 136 and socket 5 at 424,
    // which ends at 504, clear of the bag at 600.
    const float x = 40 + 96.0f * static_cast<float>(k);
    *gems[k] = StoneNangList(root, "BT" + n, "UIItem_StoneTemplate" + n, x, 300);
    // Over the gem slot, so it is drawn on top of it.
    *overlays[k] = StoneNangSlot(root, "UIImage_OKham" + n, x, 300);
    // The label is 32 high from 264, so it ends at 296, just under the socket's lower edge at 300.
    P::Text(root, "SocketLabel" + n, P::Corner(x, 264, 80, 32), kStoneNangFont)->SetText("Ô " + n);
  }

  // Centred on the equipment slot: that spans 230 to 310 and 460 to 540, this 190 to 350 and 420
  // to 580, and both centres are at 270, 500. It is created after the slot, so it plays on top.
  engine::SceneObject& effect = P::Child(root, "UIImage_StoneNangSuccessEffect", P::Corner(190, 420, 160, 160));
  effect.AddComponent<engine::Image>();
  auto* animation = effect.AddComponent<UIAnimatedImage>();
  auto* picture = effect.AddComponent<SpriteFromArchive>();
  picture->BundleDir = kStoneNangEffectBundle;
  picture->AtlasName = kStoneNangEffectAtlas;
  animation->Image = picture;
  animation->_FirstDuration = 0.6f;
  // Frames enhance_success_0 to enhance_success_5, drawn from the same atlas as the picture.
  for (int i = 0; i < 6; ++i)
    animation->Frames.push_back(
        {kStoneNangEffectBundle, kStoneNangEffectAtlas, "enhance_success_" + std::to_string(i), {}, false, 1});
  window->UIImage_StoneNangSuccessEffect = animation;

  engine::SceneObject& bag = P::Child(root, "UIBag_Grid", P::Corner(600, 80, 440, 460));
  // Five columns of 80 use 400 of the 440 width.
  auto* layout = bag.AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = kStoneNangCell;
  layout->columns = 5;
  auto* grid = bag.AddComponent<UIBag_Grid>();
  // The slots go under the same object that carries the layout group, which then arranges them.
  grid->UITransform_SlotList = &bag;
  grid->ItemTemplate = std::string(CanvasManager::kTemplateFolder) + UIBag_Item::kTemplate;
  window->UIBag_Grid = grid;

  window->UIButton_StoneNang =
      P::Button(root, "UIButton_StoneNang", P::Corner(400, 24, 140, 48), P::kButtonFace, {"Khảm", kStoneNangFont});
  window->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(1056, 576, 36, 36), P::kButtonFace, {"X", 20});
}

}  // namespace

// The window is asked for by this full name, folders included.
void RegisterStoneNangTemplates() { CanvasManager::RegisterUITemplate("MainGame/Stone/UIStoneNang", BuildStoneNang); }

}  // namespace game

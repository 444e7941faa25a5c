/*
 * Builds the UIEnhanceTA window in code and registers it as a template. BuildTayAn creates the
 * seal slot with its success effect, the wash-stone slot, two columns of property lines with six
 * locks, the money choice, the buttons and the bag, and stores each widget the window works with
 * in one of its fields. Nothing is wired to an action here: the window's own code finds its parts
 * through those fields. Positions count from the lower left corner, so a larger y is higher up.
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
#include "ui/forge/UIEnhanceTA.h"
#include "ui/inventory/UIBag_Grid.h"
#include "ui/inventory/UIBag_Item.h"

namespace game {

namespace {

using P = TemplateParts;

constexpr engine::Vector2 kSealSize{1100, 640};
constexpr engine::Vector2 kSealCell{80, 80};
constexpr int kSealFont = 20;
constexpr float kSealLineHeight = 36;
constexpr const char* kSealEffectBundle = "Effect/UIEffect";
constexpr const char* kSealEffectAtlas = "UIEffect";

UIItemBox* SealSlot(engine::SceneObject& parent, const char* name, float x, float y) {
  return BuildItemBox<UIItemBox>(P::Child(parent, name, P::Corner(x, y, kSealCell.x, kSealCell.y)));
}

// Builds the toggle, then puts a UIToggleSprite on the same object and points it at that toggle.
// The group and the caption may both be null, as they are for the locks.
UIToggleSprite* SealToggle(engine::SceneObject& parent, std::string name, P::Place place, engine::ToggleGroup* group,
                           const char* caption) {
  engine::Toggle* toggle = P::Toggle(parent, std::move(name), place, P::kButtonFace, group);
  auto* sprite = toggle->gameObject().AddComponent<UIToggleSprite>();
  sprite->UIToggle = toggle;
  // The label starts 8 past the toggle. The height stands in for the width, which works because
  // the toggles made here are square: at 36 by 36 the text begins at 44.
  if (caption)
    P::Text(toggle->gameObject(), "Label", P::Corner(place.size.y + 8, 0, 160, place.size.y), kSealFont)
        ->SetText(caption);
  return sprite;
}

void BuildTayAn(engine::SceneObject& root) {
  auto* window = P::Window<UIEnhanceTA>(root, P::Centre({0, 0}, kSealSize), P::kPanel);
  P::Text(root, "UIText_Title", P::Corner(20, 596, 600, 32), 22)->SetText("Luyện hóa Ấn");
  window->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(1056, 596, 36, 36), P::kButtonFace, {"X", 20});

  window->UIItemBox_Equip = SealSlot(root, "UIItemBox_Equip", 40, 500);
  // Twice the slot's size and centred on it: the slot spans 40 to 120 and 500 to 580, the effect 0
  // to 160 and 460 to 620, so both centres are at 80, 540.
  engine::SceneObject& effect = P::Child(root, "UIImage_EnhanceSuccessEffect", P::Corner(0, 460, 160, 160));
  effect.AddComponent<engine::Image>();
  auto* picture = effect.AddComponent<SpriteFromArchive>();
  picture->BundleDir = kSealEffectBundle;
  picture->AtlasName = kSealEffectAtlas;
  auto* animation = effect.AddComponent<UIAnimatedImage>();
  animation->Image = picture;
  animation->_UseOriginPos = true;
  animation->_FirstDuration = 0.6f;
  // Six frames, enhance_success_0 to enhance_success_5, from the same bundle and atlas as the
  // picture above.
  for (int i = 0; i < 6; ++i)
    animation->Frames.push_back(
        {kSealEffectBundle, kSealEffectAtlas, "enhance_success_" + std::to_string(i), {}, false, 1});
  window->UIImage_EnhanceSuccessEffect = animation;

  // The one wash-stone slot is cloned from this hidden template.
  engine::SceneObject& stones = P::Child(root, "CrystalStoneList", P::Corner(160, 500, kSealCell.x, kSealCell.y));
  stones.AddComponent<engine::GridLayoutGroup>()->cellSize = kSealCell;
  window->UIItem_CrystalStoneTemplate = SealSlot(stones, "UIItem_CrystalStoneTemplate", 0, 0);
  // Hidden so that just the copies made from it are seen.
  window->UIItem_CrystalStoneTemplate->gameObject().SetActive(false);
  window->SoLuongTADN = P::Text(root, "SoLuongTADN", P::Corner(260, 520, 340, kSealLineHeight), kSealFont);

  // The current lines with a lock beside each of the six, shown as the seal's lines are; the
  // candidate's lines beside them.
  window->UIText_Probs = P::Text(root, "UIText_Probs", P::Corner(80, 200, 300, 6 * kSealLineHeight), kSealFont);
  window->UIText_ProbsView = P::Text(root, "UIText_ProbsView", P::Corner(400, 200, 300, 6 * kSealLineHeight), kSealFont);
  // Pointers to the window's fields, in lock order, so that the loop below can fill the six
  // handles by index.
  engine::Handle<UIToggleSprite>* locks[] = {&window->UIButton_KhoaO1, &window->UIButton_KhoaO2,
                                             &window->UIButton_KhoaO3, &window->UIButton_KhoaO4,
                                             &window->UIButton_KhoaO5, &window->UIButton_KhoaO6};
  for (int i = 0; i < 6; ++i) {
    // The first lock belongs to the top line, so the rows are counted downwards: lock 1 is at 200
    // + 5 * 36 = 380 and lock 6 at 200. The text box beside them is 6 * 36 high from the same
    // base, so a changed line height moves both together.
    const float y = 200 + (5 - i) * kSealLineHeight;
    UIToggleSprite* lock =
        SealToggle(root, "UIButton_KhoaO" + std::to_string(i + 1), P::Corner(40, y, 32, 32), nullptr, nullptr);
    // The locks start hidden, since no seal has been laid yet and there is no line to lock.
    lock->gameObject().SetActive(false);
    *locks[i] = lock;
  }

  // Neither is on at first: the cost is then paid in silver.
  engine::SceneObject& money = P::Child(root, "MoneyToggles", P::Corner(40, 130, 440, 40));
  // Shared by the two currency toggles, so that silver and bound silver are not both chosen.
  auto* group = money.AddComponent<engine::ToggleGroup>();
  window->UIToggle_UseMoney = SealToggle(money, "UIToggle_UseMoney", P::Corner(0, 0, 36, 36), group, "Bạc");
  window->UIToggle_UseBoundMoney =
      SealToggle(money, "UIToggle_UseBoundMoney", P::Corner(220, 0, 36, 36), group, "Bạc khóa");
  window->UIText_MoneyNeed = P::Text(root, "UIText_MoneyNeed", P::Corner(40, 86, 200, 32), kSealFont);
  window->UIText_SuccessPercent = P::Text(root, "UIText_SuccessPercent", P::Corner(260, 86, 200, 32), kSealFont);

  window->UIButton_Enhance =
      P::Button(root, "UIButton_Enhance", P::Corner(40, 24, 160, 48), P::kButtonFace, {"Luyện hóa", kSealFont});
  window->UIButton_Enhance1 =
      P::Button(root, "UIButton_Enhance1", P::Corner(220, 24, 160, 48), P::kButtonFace, {"Luyện hóa 2", kSealFont});
  window->UIButton_EnhanceDY =
      P::Button(root, "UIButton_EnhanceDY", P::Corner(480, 24, 160, 48), P::kButtonFace, {"Áp dụng", kSealFont});

  // Four columns of 80 take 320 of the 360 width, and six rows fill the height of 480.
  engine::SceneObject& bag = P::Child(root, "UIBag_Grid", P::Corner(720, 80, 360, 480));
  auto* layout = bag.AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = kSealCell;
  layout->columns = 4;
  auto* grid = bag.AddComponent<UIBag_Grid>();
  // The bag object is both the layout and the parent of the slots, which are made from the
  // UIBag_Item template named below.
  grid->UITransform_SlotList = &bag;
  grid->ItemTemplate = std::string(CanvasManager::kTemplateFolder) + UIBag_Item::kTemplate;
  window->UIBag_Grid = grid;
}

}  // namespace

void RegisterSealTemplates() { CanvasManager::RegisterUITemplate("MainGame/An/UITayAn", BuildTayAn); }

}  // namespace game

#include <string>

#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/events/EventTemplates.h"
#include "ui/events/UIPlayerPray.h"

namespace game {

namespace {

using P = TemplateParts;

constexpr engine::Vector2 kPrayerCell{80, 80};
constexpr int kPrayerFont = 20;
constexpr engine::Color kPrayerIconColour{0.9f, 0.8f, 0.3f, 1};

// A list laid out in rows of `columns`, holding its hidden template slot.
UIItemBox* PrayerSlotList(engine::SceneObject& root, std::string list, std::string slot, P::Place place,
                          int columns) {
  engine::SceneObject& object = P::Child(root, std::move(list), place);
  auto* layout = object.AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = kPrayerCell;
  layout->columns = columns;
  UIItemBox* templateSlot = BuildItemBox<UIItemBox>(P::Child(object, std::move(slot), P::Corner(0, 0, 80, 80)));
  templateSlot->gameObject().SetActive(false);
  return templateSlot;
}

// The dial on the left: the needle turns about the dial's centre; each sector's icon sits at the
// middle of its sector, clockwise from sector 1 at the top (0 degrees).
void BuildPlayerPray(engine::SceneObject& root) {
  auto* window = P::Window<UIPlayerPray>(root, P::Centre({0, 0}, {1000, 600}), P::kPanel);
  P::Text(root, "UIText_Title", P::Corner(20, 556, 400, 32), 22)->SetText("Chúc phúc");
  engine::SceneObject& dial = P::Box(root, "Dial", P::Corner(40, 120, 400, 400), P::kButtonFace);
  window->UI_Needle = &P::Box(dial, "UI_Needle", P::Centre({0, 80}, {12, 160}), P::kPlain);
  const char* icons[] = {"UI_MetalIcon", "UI_WoodIcon", "UI_WaterIcon", "UI_FireIcon", "UI_EarthIcon"};
  engine::Handle<engine::SceneObject>* slots[] = {&window->UI_MetalIcon, &window->UI_WoodIcon, &window->UI_WaterIcon,
                                                  &window->UI_FireIcon, &window->UI_EarthIcon};
  // Sector k spans needle angles -72(k-1) to -72k, i.e. clockwise from the top.
  const float xs[] = {60, 150, 110, -110, -150};
  const float ys[] = {130, -30, -150, -150, -30};
  for (int k = 0; k < 5; ++k) {
    *slots[k] = &P::Box(dial, icons[k], P::Centre({xs[k], ys[k]}, {64, 64}), kPrayerIconColour);
    (*slots[k])->SetActive(false);
  }
  window->UIText_History = P::Text(root, "UIText_History", P::Corner(40, 70, 400, 40), kPrayerFont);
  window->UIText_TotalTurnLeft = P::Text(root, "UIText_TotalTurnLeft", P::Corner(40, 30, 400, 32), kPrayerFont);

  engine::SceneObject& info = P::Child(root, "PrayInfo", P::Corner(480, 120, 480, 420));
  auto* column = info.AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 8;
  window->UIText_PrayWord = P::Text(info, "UIText_PrayWord", P::Corner(0, 0, 480, 60), kPrayerFont);
  window->UIText_PrayThing = P::Text(info, "UIText_PrayThing", P::Corner(0, 0, 480, 60), kPrayerFont);
  window->UIText_Buffs = P::Text(info, "UIText_Buffs", P::Corner(0, 0, 480, 100), kPrayerFont);
  window->UIItem_AwardTemplate = PrayerSlotList(info, "AwardList", "UIItem_AwardTemplate", P::Corner(0, 0, 480, 180), 5);

  window->UIButton_StartPray =
      P::Button(root, "UIButton_StartPray", P::Corner(480, 40, 200, 56), P::kButtonFace, {"Chúc phúc", kPrayerFont});
  window->UIButton_GetAward =
      P::Button(root, "UIButton_GetAward", P::Corner(720, 40, 200, 56), P::kButtonFace, {"Nhận thưởng", kPrayerFont});
  window->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(956, 556, 36, 36), P::kButtonFace, {"X", 20});
}

}  // namespace

void RegisterPrayerTemplates() {
  CanvasManager::RegisterUITemplate(UIPlayerPray::kTemplate, BuildPlayerPray);
}

}  // namespace game

/*
 * Builds the prayer window with its dial and the Du Long window with its award board, and
 * registers both with CanvasManager. Each builder creates its widgets under the given root and
 * stores those that change later in the window component; titles and fixed labels are not kept.
 * Lists of items come from PrayerSlotList, which leaves one hidden slot in a grid as the sample
 * for later items.
 */
#include <string>

#include "engine/LayoutGroup.h"
#include "engine/SceneObject.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/events/EventTemplates.h"
#include "ui/events/UIPlayerPray.h"
#include "ui/events/UIYouLong.h"

namespace game {

namespace {

using P = TemplateParts;

// The grid's cell size. The slots are built as 80 by 80 with literal numbers, so change those
// along with it.
constexpr engine::Vector2 kPrayerCell{80, 80};
// Used for texts and button captions; the two titles have a size of their own, 22.
constexpr int kPrayerFont = 20;
// Plain gold fill for the sector icons, which are simple boxes here.
constexpr engine::Color kPrayerIconColour{0.9f, 0.8f, 0.3f, 1};

// A list laid out in rows of `columns`, holding its hidden template slot.
UIItemBox* PrayerSlotList(engine::SceneObject& root, std::string list, std::string slot, P::Place place,
                          int columns) {
  // The strings are taken by value and moved on, so neither list nor slot may be used again after
  // its call.
  engine::SceneObject& object = P::Child(root, std::move(list), place);
  auto* layout = object.AddComponent<engine::GridLayoutGroup>();
  layout->cellSize = kPrayerCell;
  layout->columns = columns;
  UIItemBox* templateSlot = BuildItemBox<UIItemBox>(P::Child(object, std::move(slot), P::Corner(0, 0, 80, 80)));
  // Hidden so that an empty list shows nothing. The slot stays a child of the grid, and its parent
  // is therefore the list that further slots belong in.
  templateSlot->gameObject().SetActive(false);
  return templateSlot;
}

// The dial on the left: the needle turns about the dial's centre; each sector's icon sits at the
// middle of its sector, clockwise from sector 1 at the top (0 degrees).
void BuildPlayerPray(engine::SceneObject& root) {
  auto* window = P::Window<UIPlayerPray>(root, P::Centre({0, 0}, {1000, 600}), P::kPanel);
  P::Text(root, "UIText_Title", P::Corner(20, 556, 400, 32), 22)->SetText("Chúc phúc");
  engine::SceneObject& dial = P::Box(root, "Dial", P::Corner(40, 120, 400, 400), P::kButtonFace);
  // The needle's centre lies 80 above the dial's centre, half its length of 160, so its foot is on
  // the centre and it points straight up, at 0 degrees. The dial reaches 200 from its centre,
  // leaving 40 beyond the tip.
  window->UI_Needle = &P::Box(dial, "UI_Needle", P::Centre({0, 80}, {12, 160}), P::kPlain);
  // Names and handles are parallel arrays: index k must mean the same icon in both, or an icon
  // ends up in another one's field. The loop below hides each icon once it is made.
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
  // The parts of this column are all created at 0, 0 and rely on the layout group to stack them;
  // without it they would lie on top of one another.
  auto* column = info.AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 8;
  window->UIText_PrayWord = P::Text(info, "UIText_PrayWord", P::Corner(0, 0, 480, 60), kPrayerFont);
  window->UIText_PrayThing = P::Text(info, "UIText_PrayThing", P::Corner(0, 0, 480, 60), kPrayerFont);
  window->UIText_Buffs = P::Text(info, "UIText_Buffs", P::Corner(0, 0, 480, 100), kPrayerFont);
  // Five cells of 80 take 400 of the list's 480, so a row of awards fits the column.
  window->UIItem_AwardTemplate = PrayerSlotList(info, "AwardList", "UIItem_AwardTemplate", P::Corner(0, 0, 480, 180), 5);

  window->UIButton_StartPray =
      P::Button(root, "UIButton_StartPray", P::Corner(480, 40, 200, 56), P::kButtonFace, {"Chúc phúc", kPrayerFont});
  window->UIButton_GetAward =
      P::Button(root, "UIButton_GetAward", P::Corner(720, 40, 200, 56), P::kButtonFace, {"Nhận thưởng", kPrayerFont});
  window->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(956, 556, 36, 36), P::kButtonFace, {"X", 20});
}

// The board of awards on top, the drawn award below it with its coin offer, the five actions.
void BuildYouLong(engine::SceneObject& root) {
  // From top to bottom: the board from 250 to 580, the drawn award from 140 to 220, and the
  // actions from 40 to 96.
  auto* window = P::Window<UIYouLong>(root, P::Centre({0, 0}, {900, 640}), P::kPanel);
  P::Text(root, "UIText_Title", P::Corner(20, 596, 400, 32), 22)->SetText("Du Long Các");
  // Ten columns of 80 fill the board's 800 exactly, so a wider cell or another column needs a
  // wider board.
  window->UIItem_Template = PrayerSlotList(root, "AwardBoard", "UIItem_Template", P::Corner(50, 250, 800, 330), 10);
  // The drawn award is a single slot that stays active, unlike the hidden sample above. At 410
  // with a width of 80 it is centred in the window's 900.
  window->UIItem_Award = BuildItemBox<UIItemBox>(P::Child(root, "UIItem_Award", P::Corner(410, 140, 80, 80)));
  P::Text(root, "CoinLabel", P::Corner(520, 164, 160, 32), kPrayerFont)->SetText("Tiền Du Long:");
  window->UIText_CoinExchangeAmount =
      P::Text(root, "UIText_CoinExchangeAmount", P::Corner(690, 164, 160, 32), kPrayerFont);
  // Each entry points at the window field that receives its button, so one loop can create and
  // store all five. Their order in the table is their order from left to right.
  struct Action {
    engine::Handle<engine::Button>* button;
    const char* name;
    const char* caption;
  } actions[] = {
      {&window->UIButton_GetAward, "UIButton_GetAward", "Nhận thưởng"},
      {&window->UIButton_ExchangeCoin, "UIButton_ExchangeCoin", "Đổi tiền"},
      {&window->UIButton_TryAgain, "UIButton_TryAgain", "Thử lại"},
      {&window->UIButton_NextRound, "UIButton_NextRound", "Vòng sau"},
      {&window->UIButton_Exit, "UIButton_Exit", "Thoát"},
  };
  // Buttons are 150 wide and 165 apart, leaving gaps of 15. The fifth runs from 710 to 860, inside
  // the 900, while a sixth would go past the edge.
  float x = 50;
  for (const Action& a : actions) {
    *a.button = P::Button(root, a.name, P::Corner(x, 40, 150, 56), P::kButtonFace, {a.caption, kPrayerFont});
    x += 165;
  }
  window->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(856, 596, 36, 36), P::kButtonFace, {"X", 20});
}

}  // namespace

// Only the two windows need entries, because their item slots are built directly inside them.
void RegisterPrayerTemplates() {
  CanvasManager::RegisterUITemplate(UIPlayerPray::kTemplate, BuildPlayerPray);
  CanvasManager::RegisterUITemplate(UIYouLong::kTemplate, BuildYouLong);
}

}  // namespace game

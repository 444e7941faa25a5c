/*
 * Builds the object trees of two prize wheel windows and of their history lines. A window builder
 * makes the root, lays cells round a ring, adds the controls on the right and stores the parts in
 * the window's own fields, which is how the window later reaches them. Small helpers shared by
 * both give ring places, captioned buttons and the scrolling history. RegisterWheelTemplates, at
 * the end, ties the builders to their template paths.
 */
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Toggle.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIAnimatedSprite.h"
#include "ui/core/UIButtonSprite.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIRichText.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/events/EventTemplates.h"
#include "ui/events/UILuckyCircle.h"
#include "ui/events/UISeashellCircle.h"

namespace game {

namespace {

using P = TemplateParts;

constexpr int kWheelFont = 18;
// The registered lines and the hidden lines inside both windows share this size and kWheelFont, so
// a change here keeps them alike.
constexpr float kWheelLineWidth = 300;
constexpr float kWheelLineHeight = 24;
constexpr engine::Vector2 kLuckyWindowSize{1000, 620};
constexpr engine::Vector2 kLuckyCellSize{80, 80};
// Fits the 540 ring box exactly: 230 plus half of an 80 cell is 270, half the box. A larger radius
// or cell would push the top cell over the edge.
constexpr float kLuckyRingRadius = 230;
constexpr int kLuckyEffects = 3;
// Alpha 0.6 here and 0.5 for the effects keep these cell-sized boxes see-through, as they share
// the item's place.
constexpr engine::Color kLuckyMarkColor{1, 0.85f, 0.2f, 0.6f};
constexpr engine::Color kLuckyEffectColor{0.9f, 0.4f, 1, 0.5f};
constexpr engine::Vector2 kSeashellWindowSize{1100, 640};
constexpr engine::Vector2 kSeashellItemSize{56, 56};
constexpr engine::Color kSeashellFlashColor{1, 1, 0.6f, 1};
constexpr engine::Color kSeashellSelectColor{0.2f, 1, 0.4f, 0.6f};

// A place at the angle of `index` out of `count` round a circle, the first at the top, clockwise.
engine::Vector2 WheelRingPlace(int index, int count, float radius) {
  // The angle starts at a quarter turn and falls as index grows, which gives the clockwise order
  // with y pointing up. With count 8 and radius 230, index 0 is at (0, 230) and index 2 at (230,
  // 0). The product is a double before the division, so no fraction is lost; count must not be
  // zero.
  const double angle = std::numbers::pi / 2 - 2 * std::numbers::pi * index / count;
  return {static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle))};
}

// The sprite component and the button sit on the same object, while the caption is a child as
// large as the face. The sprite is returned, since that is what the windows store; it leads on to
// the button and the text.
UIButtonSprite* WheelButton(engine::SceneObject& root, std::string name, P::Place place, const char* caption) {
  engine::SceneObject& object = P::Box(root, std::move(name), place, P::kButtonFace);
  auto* button = object.AddComponent<UIButtonSprite>();
  button->UIButton = object.AddComponent<engine::Button>();
  button->UIText = P::Text(object, "Text", P::Centre({0, 0}, place.size), kWheelFont);
  button->UIText->SetText(caption);
  return button;
}

// A history list in its scroll view, hanging from the view's top, holding its hidden line.
engine::SceneObject& WheelHistoryList(engine::SceneObject& parent, P::Place place, engine::ScrollRect*& scroll) {
  // The view is returned through `scroll` and the content as the result, because a caller needs
  // both: one to scroll, the other to hang lines under.
  engine::SceneObject& view = P::Box(parent, "UIScroll_History", place, P::kPanel);
  scroll = view.AddComponent<engine::ScrollRect>();
  // The content is as wide as the view but starts with no height, being empty; the layout group
  // stacks the lines put in it.
  engine::SceneObject& content = P::Child(view, "Content", P::Anchored({0, 1}, {0, 0}, {place.size.x, 0}));
  content.AddComponent<engine::VerticalLayoutGroup>();
  // Without this link the scroll view would have nothing to move.
  scroll->content = content.GetComponent<engine::RectTransform>();
  return content;
}

void BuildWheelLine(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kWheelLineWidth, kWheelLineHeight));
  root.AddComponent<engine::Label>()->fontSize = kWheelFont;
}

void BuildLuckyLine(engine::SceneObject& root) {
  BuildWheelLine(root);
  // The rich text writes through the label that BuildWheelLine adds, so that call has to come
  // first or the lookup finds none.
  root.AddComponent<UIRichText>()->UIText = root.GetComponent<engine::Label>();
}

void BuildLuckyCell(engine::SceneObject& root, UILuckyCircle_Cell& cell) {
  cell.UIItem = BuildItemBox<UIItemBox>(P::Child(root, "UIItem", P::Centre({0, 0}, kLuckyCellSize)));
  // The effects start hidden and are stored in the order of their names: UIEffects[0] is
  // "UIEffect_0".
  for (int i = 0; i < kLuckyEffects; ++i) {
    engine::SceneObject& effect =
        P::Box(root, "UIEffect_" + std::to_string(i), P::Centre({0, 0}, kLuckyCellSize), kLuckyEffectColor);
    effect.SetActive(false);
    cell.UIEffects.emplace_back(&effect);
  }
  engine::SceneObject& light = P::Box(root, "UIAnimation", P::Centre({0, 0}, kLuckyCellSize), P::kPlain);
  light.AddComponent<SpriteFromArchive>();
  auto* animation = light.AddComponent<UIAnimatedSprite>();
  animation->BundleDir = "Effect/UIEffect";
  animation->AtlasName = "UIEffect";
  animation->_Duration = 0.3f;
  // One run through the three light frames, without a repeat. The names must match sprites in the
  // UIEffect atlas.
  animation->_Loop = false;
  animation->_SpriteNames = {"lucky_light_0", "lucky_light_1", "lucky_light_2"};
  cell.UIAnimation = animation;
  engine::SceneObject& mark = P::Box(root, "UI_Mark", P::Centre({0, 0}, kLuckyCellSize), kLuckyMarkColor);
  mark.SetActive(false);
  cell.UI_Mark = &mark;
  // At y -30 and 20 high, the count takes the strip from -40 to -20, the bottom edge of the 80
  // high cell.
  cell.UIText_Quantity = P::Text(root, "UIText_Quantity", P::Centre({0, -30}, {80, 20}), 14);
}

UIToggleSprite* LuckyToggle(engine::SceneObject& parent, const char* name, float x, engine::ToggleGroup* group,
                            const char* caption) {
  // The label hangs from the toggle's own object, 6 to the right of its 32 wide face, so it moves
  // with the toggle.
  engine::Toggle* toggle = P::Toggle(parent, name, P::Corner(x, 0, 32, 32), P::kButtonFace, group);
  auto* sprite = toggle->gameObject().AddComponent<UIToggleSprite>();
  sprite->UIToggle = toggle;
  P::Text(toggle->gameObject(), "Label", P::Corner(38, 0, 110, 32), kWheelFont)->SetText(caption);
  return sprite;
}

// The ring on the left round the award text and buttons; payment and history on the right.
void BuildLuckyCircle(engine::SceneObject& root) {
  auto* window = P::Window<UILuckyCircle>(root, P::Centre({0, 0}, kLuckyWindowSize), P::kPanel);
  P::Text(root, "UIText_Title", P::Corner(20, 580, 400, 32), 22)->SetText("Vòng Quay May Mắn");
  engine::SceneObject& ring = P::Child(root, "UITransform_Ring", P::Corner(40, 40, 540, 540));
  // Cells are added in ring order, so an index in UIItems is also a place on the wheel, counted
  // clockwise from the top. Code that moves a light round the ring can step through the list.
  for (int i = 0; i < UILuckyCircle::kCells; ++i) {
    engine::SceneObject& object =
        P::Child(ring, "UIItem_" + std::to_string(i),
                 P::Centre(WheelRingPlace(i, UILuckyCircle::kCells, kLuckyRingRadius), kLuckyCellSize));
    auto* cell = object.AddComponent<UILuckyCircle_Cell>();
    BuildLuckyCell(object, *cell);
    window->UIItems.emplace_back(cell);
  }
  // The three parts stack in the free middle with gaps of 8: text from 90 down to -10, start from
  // -18 to -62, get-award from -70 to -114.
  window->UIText_AwardInfo = P::Text(ring, "UIText_AwardInfo", P::Centre({0, 40}, {300, 100}), kWheelFont);
  window->UIButton_StartTurn = WheelButton(ring, "UIButton_StartTurn", P::Centre({0, -40}, {140, 44}), "Rút thăm");
  window->UIButton_GetAward = WheelButton(ring, "UIButton_GetAward", P::Centre({0, -92}, {140, 44}), "Nhận");

  engine::SceneObject& payment = P::Child(root, "UITransform_Payment", P::Corner(620, 500, 360, 32));
  // One group joins the three payment toggles, so turning one on turns the others off.
  auto* group = payment.AddComponent<engine::ToggleGroup>();
  group->allowSwitchOff = true;  // none on pays with the ticket item
  window->UIToggle_UseToken = LuckyToggle(payment, "UIToggle_UseToken", 0, group, "Đồng");
  window->UIToggle_UseBoundToken = LuckyToggle(payment, "UIToggle_UseBoundToken", 120, group, "Đồng Khóa");
  window->UIToggle_UseItem = LuckyToggle(payment, "UIToggle_UseItem", 240, group, "Vé");

  engine::SceneObject& box = P::Child(root, "UIHistoryBox", P::Corner(620, 60, 360, 420));
  auto* history = box.AddComponent<UILuckyCircle_HistoryBox>();
  engine::ScrollRect* scroll = nullptr;
  engine::SceneObject& list = WheelHistoryList(box, P::Corner(0, 0, 360, 420), scroll);
  // The scroll view and list belong to the history box, not to the window, which reaches them
  // through UIHistoryBox.
  history->UIScroll_History = scroll;
  history->UITransform_List = &list;
  // Built from the same parts as BuildLuckyLine, a label with a rich text on it; a change to one
  // kind of line should be made to the other.
  engine::SceneObject& line = P::Child(list, "UIRichText_LineTemplate", P::Corner(0, 0, kWheelLineWidth, kWheelLineHeight));
  auto* lineLabel = line.AddComponent<engine::Label>();
  lineLabel->fontSize = kWheelFont;
  auto* lineText = line.AddComponent<UIRichText>();
  lineText->UIText = lineLabel;
  // Hidden, so the pattern itself doesn't show up as an empty entry in the list.
  line.SetActive(false);
  history->UIRichText_LineTemplate = lineText;
  window->UIHistoryBox = history;

  // Corner places count from the bottom left: 956 + 36 and 576 + 36 leave a margin of 8 to the
  // right and top of the 1000 by 620 window.
  window->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(956, 576, 36, 36), P::kButtonFace, {"X", 20});
}

void BuildSeashellItem(engine::SceneObject& root, UISeashellCircle_Item& item) {
  auto& flash = P::Box(root, "UIImage_Animation", P::Centre({0, 0}, kSeashellItemSize), kSeashellFlashColor);
  // The item keeps the Image components, not the objects, so it relies on P::Box putting an Image
  // on what it makes.
  item.UIImage_Animation = flash.GetComponent<engine::Image>();
  auto& select = P::Box(root, "UIImage_Select", P::Centre({0, 0}, kSeashellItemSize), kSeashellSelectColor);
  item.UIImage_Select = select.GetComponent<engine::Image>();
}

// The ring round the stage panel and award text; bets, counts, buttons and history on the right.
void BuildSeashellCircle(engine::SceneObject& root) {
  auto* window = P::Window<UISeashellCircle>(root, P::Centre({0, 0}, kSeashellWindowSize), P::kPanel);
  P::Text(root, "UIText_Title", P::Corner(20, 600, 400, 32), 22)->SetText("Vòng Quay Vỏ Sò");
  engine::SceneObject& ring = P::Child(root, "UITransform_Ring", P::Corner(30, 30, 560, 560));
  // Here too the list order is the ring order. Radius 250 plus half of a 56 item is 278, just
  // inside the 280 that half the ring box allows.
  for (int i = 0; i < UISeashellCircle::kRingSize; ++i) {
    engine::SceneObject& object =
        P::Child(ring, "UIItem_" + std::to_string(i),
                 P::Centre(WheelRingPlace(i, UISeashellCircle::kRingSize, 250), kSeashellItemSize));
    auto* item = object.AddComponent<UISeashellCircle_Item>();
    BuildSeashellItem(object, *item);
    window->UIItems.emplace_back(item);
  }
  engine::SceneObject& stages = P::Child(ring, "UITransform_StageList", P::Centre({0, 60}, {320, 180}));
  // The layout group places the stage rows one under another, which is why they can all be made at
  // the same corner.
  stages.AddComponent<engine::VerticalLayoutGroup>();
  auto* stageGroup = stages.AddComponent<engine::ToggleGroup>();
  // Lets the stage toggles all be off, as when no stage is reached.
  stageGroup->allowSwitchOff = true;
  for (int i = 0; i < UISeashellCircle::kStages; ++i) {
    engine::SceneObject& object = P::Child(stages, "UIAwardStage_" + std::to_string(i), P::Corner(0, 0, 320, 40));
    auto* box = object.AddComponent<UISeashellCircle_AwardStageInfo>();
    box->UIToggle = P::Toggle(object, "UIToggle", P::Corner(0, 4, 32, 32), P::kButtonFace, stageGroup);
    // The player can't click a stage: its toggle is a lamp that code switches, not a choice.
    box->UIToggle->interactable = false;
    box->UIText_AwardInfo = P::Text(object, "UIText_AwardInfo", P::Corner(40, 0, 280, 40), kWheelFont);
    window->UI_AwardStages.emplace_back(box);
  }
  // Hidden at first; the handle stored next still lets the window show it.
  stages.SetActive(false);
  window->UITransform_StageList = &stages;
  window->UIText_AwardDesc = P::Text(ring, "UIText_AwardDesc", P::Centre({0, -110}, {380, 80}), kWheelFont);

  engine::SceneObject& bets = P::Child(root, "UITransform_Bets", P::Corner(620, 540, 450, 40));
  auto* betGroup = bets.AddComponent<engine::ToggleGroup>();
  betGroup->allowSwitchOff = true;  // none on: no bet
  // Pairs a window field with its caption, so one loop can make the toggles. The caption also ends
  // the object's name: "10" gives UIToggle_Bet10 and fills that field.
  const std::pair<engine::Handle<engine::Toggle> UISeashellCircle::*, const char*> betToggles[] = {
      {&UISeashellCircle::UIToggle_Bet2, "2"}, {&UISeashellCircle::UIToggle_Bet10, "10"},
      {&UISeashellCircle::UIToggle_Bet50, "50"}};
  float x = 0;
  for (const auto& [member, caption] : betToggles) {
    engine::Toggle* toggle =
        P::Toggle(bets, std::string("UIToggle_Bet") + caption, P::Corner(x, 4, 32, 32), P::kButtonFace, betGroup);
    P::Text(toggle->gameObject(), "Label", P::Corner(38, 0, 90, 32), kWheelFont)->SetText(caption);
    window->*member = toggle;
    // Toggles start at 0, 150 and 300. A label ends 128 past its toggle's start, so the last one
    // ends at 428, within the 450 wide row.
    x += 150;
  }
  window->UIText_ServerTotalSeashells =
      P::Text(root, "UIText_ServerTotalSeashells", P::Corner(620, 500, 450, 32), kWheelFont);
  window->UIText_CurrentSeashellOwning =
      P::Text(root, "UIText_CurrentSeashellOwning", P::Corner(620, 464, 450, 32), kWheelFont);
  // Three buttons of 140 with gaps of 15 fill the same 450 wide column, from 620 to 1070.
  window->UIButton_Start = WheelButton(root, "UIButton_Start", P::Corner(620, 410, 140, 44), "Bắt đầu");
  window->UIButton_GetAward = WheelButton(root, "UIButton_GetAward", P::Corner(775, 410, 140, 44), "Nhận thưởng");
  window->UIButton_GetSeashell = WheelButton(root, "UIButton_GetSeashell", P::Corner(930, 410, 140, 44), "Đổi vỏ sò");

  engine::ScrollRect* scroll = nullptr;
  engine::SceneObject& list = WheelHistoryList(root, P::Corner(620, 30, 450, 360), scroll);
  // Unlike the lucky wheel, this window holds the scroll view and list itself, with no history box
  // between.
  window->UIScroll_History = scroll;
  window->UITransform_HistoryList = &list;
  engine::SceneObject& line = P::Child(list, "UIText_HistoryTemplate", P::Corner(0, 0, kWheelLineWidth, kWheelLineHeight));
  // A plain label is enough here, matching BuildWheelLine, which is registered for this window's
  // lines.
  auto* label = line.AddComponent<engine::Label>();
  label->fontSize = kWheelFont;
  line.SetActive(false);
  window->UIText_HistoryTemplate = label;

  window->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(1056, 596, 36, 36), P::kButtonFace, {"X", 20});
}

}  // namespace

// Windows and history lines get separate paths, so a line can be made without its window. A path
// must stay paired with the builder that adds the component its user expects: the lucky line needs
// the rich text, the seashell line just the label.
void RegisterWheelTemplates() {
  CanvasManager::RegisterUITemplate(UILuckyCircle::kTemplate, BuildLuckyCircle);
  CanvasManager::RegisterUITemplate(UILuckyCircle_HistoryBox::kLineTemplate, BuildLuckyLine);
  CanvasManager::RegisterUITemplate(UISeashellCircle::kTemplate, BuildSeashellCircle);
  CanvasManager::RegisterUITemplate(UISeashellCircle::kHistoryLineTemplate, BuildWheelLine);
}

}  // namespace game

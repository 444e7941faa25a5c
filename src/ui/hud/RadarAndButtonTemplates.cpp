/*
 * Builds the object trees of the progress bar, the top function buttons, the item chooser, the
 * radar map with its quick medicine slots, and the control buttons. HintButton makes the faces of
 * both button rows, driven by tables that pair a member with a name and a caption. The radar map
 * builds its medicine slots and an item chooser as children. RegisterRadarAndButtonTemplates
 * registers the standalone parts; BuildControlButtons and BuildSelectItem are called directly by a
 * builder that already has the parent object.
 */
#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/UIHoverableObject.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UISliderText.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/hud/HudTemplateBuilders.h"
#include "ui/hud/UIControlButtons.h"
#include "ui/hud/UIDecorationText.h"
#include "ui/hud/UIHintButton.h"
#include "ui/hud/UIProgressBar.h"
#include "ui/hud/UIRadarMap.h"
#include "ui/hud/UIRadarMap_QuickMedicineBox.h"
#include "ui/hud/UISelectItem.h"
#include "ui/hud/UITopFunctionButtons.h"

namespace game::hud_templates {

namespace {

using P = TemplateParts;

constexpr engine::Vector2 kHintButtonSize{48, 48};
constexpr engine::Color kHintMark{0.9f, 0.2f, 0.15f, 1};
constexpr engine::Vector2 kArrowSize{32, 32};

// A button with its caption and a hint mark in its upper-right corner, hidden at first.
UIHintButton* HintButton(engine::SceneObject& parent, const char* name, engine::Vector2 at, const char* caption) {
  engine::Button* face = P::Button(parent, name, P::Centre(at, kHintButtonSize), P::kButtonFace, {caption, 12});
  engine::SceneObject& object = face->gameObject();
  // The hint component shares the button's object, so hiding that object hides face, caption and
  // mark together.
  auto* button = object.AddComponent<UIHintButton>();
  button->UIButton = face;
  // The mark's centre plus half its size is 18 + 6 = 24, half of the 48-unit face, so it sits
  // flush in the corner. A change of kHintButtonSize needs a new centre here.
  engine::SceneObject& mark = P::Box(object, "Hint", P::Centre({18, 18}, {12, 12}), kHintMark);
  mark.SetActive(false);
  button->UIImage_Hint = &mark;
  return button;
}

// The text and the track stay clear of each other within the 64 units of height: measured from the
// middle, the text spans 5 to 31 and the track -25 to -3.
void BuildProgressBar(engine::SceneObject& root) {
  P::Root(root, P::Anchored({0.5f, 0.25f}, {0, 0}, {420, 64}));
  auto* bar = root.AddComponent<UIProgressBar>();
  bar->UIText = P::Text(root, "Text", P::Centre({0, 18}, {420, 26}), kFont);
  engine::SceneObject& track = P::Box(root, "Slider", P::Centre({0, -14}, {400, 22}), kPanel);
  // The slider and the component that adds its text share the track's object; the percent label is
  // a child covering the whole track.
  track.AddComponent<engine::Slider>();
  auto* slider = track.AddComponent<UISliderText>();
  slider->UIText = P::Add<engine::Label>(track, "Percent", P::Centre({0, 0}, {400, 22}));
  bar->UISlider = slider;
}

// The captions are pictures of their own.
constexpr engine::Vector2 kCaption{360, 32};

// The top row sits under the screen's top edge and slides up out of it; its show button hangs
// below the row so that it stays in view.
constexpr engine::Vector2 kTopRowShown{0, -10};
// Lies 70 units above the shown place, more than the row's height of 60.
constexpr engine::Vector2 kTopRowHidden{0, 60};

// Builds the row at its shown place, using the same constant as VisiblePos so that the two agree.
// The buttons' order in the table is their order from left to right.
void BuildTopFunctionButtons(engine::SceneObject& root) {
  auto* row = P::Window<UITopFunctionButtons>(root, P::Anchored({0.5f, 1}, kTopRowShown, {560, 60}), kPanel);
  row->VisiblePos = kTopRowShown;
  row->InvisiblePos = kTopRowHidden;
  row->AnimationDuraiton = 0.3f;
  const struct {
    engine::Handle<UIHintButton> UITopFunctionButtons::*button;
    const char* name;
    const char* caption;
  } buttons[] = {
      {&UITopFunctionButtons::UIButton_TokenShop, "UIButton_TokenShop", "Tiệm"},
      {&UITopFunctionButtons::UIButton_SeashellCircle, "UIButton_SeashellCircle", "Sò"},
      {&UITopFunctionButtons::UIButton_WelfareFirstRecharge, "UIButton_WelfareFirstRecharge", "Nạp"},
      {&UITopFunctionButtons::UIButton_Welfare, "UIButton_Welfare", "Phúc lợi"},
      {&UITopFunctionButtons::UIButton_TopRanking, "UIButton_TopRanking", "Đua top"},
      {&UITopFunctionButtons::UIButton_ActivityList, "UIButton_ActivityList", "Hoạt động"},
      {&UITopFunctionButtons::UIButton_Ranking, "UIButton_Ranking", "Xếp hạng"},
      {&UITopFunctionButtons::UIButton_DauGia, "UIButton_DauGia", "Đấu giá"},
      {&UITopFunctionButtons::UIButton_PlayerPray, "UIButton_PlayerPray", "Cầu phúc"},
      {&UITopFunctionButtons::UIButton_LuckyCircle, "UIButton_LuckyCircle", "Vòng quay"},
  };
  // Ten faces of 48 at steps of 52 run from x = -252 to -252 + 9 * 52 = 216, so the last one ends
  // at 240. The hide arrow at 262 begins at 246 and ends at 278, inside the row's half width of
  // 280. An eleventh button would run into the arrow.
  float x = -252;
  for (const auto& b : buttons) {
    (*row).*(b.button) = HintButton(root, b.name, {x, 0}, b.caption);
    x += 52;
  }
  row->UIButton_Hide = P::Button(root, "UIButton_Hide", P::Centre({262, 0}, kArrowSize), P::kButtonFace, {"^", 14});
  // Spans -66 to -34 measured from the row's middle, while the row itself ends at -30.
  row->UIButton_Show = P::Button(root, "UIButton_Show", P::Centre({262, -50}, kArrowSize), P::kButtonFace, {"v", 14});
}

// The item button of the chooser: a picture that can be tapped.
void BuildSelectItemButton(engine::SceneObject& root) {
  // The size is set directly on the root, which has no parent place yet; the chooser's grid
  // arranges the copies.
  root.AddComponent<engine::RectTransform>()->sizeDelta = {64, 64};
  root.AddComponent<engine::Image>();
  root.AddComponent<engine::Button>();
  root.AddComponent<SpriteFromArchive>();
}

}  // namespace

// Stands between the two unnamed namespaces because HudTemplateBuilders.h declares it for other
// files too. The result is the component on the new object, which the caller keeps to open the
// chooser later.
UISelectItem* BuildSelectItem(engine::SceneObject& parent, P::Place place) {
  engine::SceneObject& root = P::Box(parent, "UISelectItem", place, kPanel);
  auto* chooser = root.AddComponent<UISelectItem>();
  chooser->UIText_Title = P::Text(root, "Title", P::Centre({0, 100}, {300, 26}), kFont);
  chooser->UIButton_Close =
      P::Button(root, "UIButton_Close", P::Centre({150, 100}, kArrowSize), P::kButtonFace, {"X", 14});
  engine::SceneObject& list = P::Child(root, "List", P::Centre({0, -10}, {300, 180}));
  list.AddComponent<engine::GridLayoutGroup>();
  chooser->UIList_Items = &list;
  // Holds the full path, folder plus name, while the registration below passes the name alone.
  // Both use kItemTemplate, so the chooser and the registered item button stay in step.
  chooser->ItemTemplate = std::string(CanvasManager::kTemplateFolder) + UISelectItem::kItemTemplate;
  root.SetActive(false);
  return chooser;
}

namespace {

// A quick slot: an item slot with its press-and-hold detector.
UIItemBox* MedicineSlot(engine::SceneObject& parent, const char* name, engine::Vector2 at) {
  // The item box and the hold detector end up on this one object, so a press on the slot reaches
  // both.
  engine::SceneObject& object = P::Child(parent, name, P::Centre(at, {56, 56}));
  UIItemBox* slot = BuildItemBox<UIItemBox>(object);
  object.AddComponent<UIHoverableObject>();
  return slot;
}

// The panel hangs from the screen's upper-right corner and slides off to the right; its show
// button sits outside its left edge so that it stays in view.
constexpr engine::Vector2 kRadarShown{-10, -10};
// Lies 240 units to the right of the shown place, 20 more than the panel's width.
constexpr engine::Vector2 kRadarHidden{230, -10};

void BuildRadarMap(engine::SceneObject& root) {
  // The panel is built at the place that VisiblePosition names, so it starts out shown.
  auto* radar = P::Window<UIRadarMap>(root, P::Anchored({1, 1}, kRadarShown, {220, 220}), kPanel);
  radar->VisiblePosition = kRadarShown;
  radar->InvisiblePosition = kRadarHidden;
  radar->AnimationDuration = 0.3f;
  radar->UIText_MapName = P::Text(root, "MapName", P::Centre({0, 96}, {210, 24}), kFont);
  radar->UIText_Position = P::Text(root, "Position", P::Centre({0, -78}, {210, 22}), 16);
  radar->UIText_WorldPosition = P::Text(root, "WorldPosition", P::Centre({0, -98}, {210, 20}), 14);
  // A nearly opaque black cover over the 200 x 140 map area. It starts inactive, so the map is
  // visible at first.
  engine::SceneObject& mask = P::Box(root, "MiniMapMask", P::Centre({0, 0}, {200, 140}), {0, 0, 0, 0.85f});
  mask.SetActive(false);
  radar->UIImage_MiniMapMask = &mask;
  radar->UIButton_OpenMap =
      P::Button(root, "UIButton_OpenMap", P::Centre({80, 60}, kArrowSize), P::kButtonFace, {"Bản đồ", 10});
  // Both arrows share one place, so one must be inactive for the other to be seen. They span x =
  // -146 to -114, outside the panel's left edge at -110.
  radar->UIButton_Hide = P::Button(root, "UIButton_Hide", P::Centre({-130, 90}, kArrowSize), P::kButtonFace, {">", 14});
  radar->UIButton_Show = P::Button(root, "UIButton_Show", P::Centre({-130, 90}, kArrowSize), P::kButtonFace, {"<", 14});

  // A child of the radar's root, so it slides along with the panel. It spans y = -182 to -118,
  // just below the panel's lower edge at -110.
  engine::SceneObject& medicines = P::Child(root, "UIRadarMap_QuickMedicineBox", P::Centre({0, -150}, {140, 64}));
  auto* box = medicines.AddComponent<UIRadarMap_QuickMedicineBox>();
  // Slots of 56 centred at -34 and 34 leave a gap of 12 between them and end at 62 on either side,
  // within the box's half width of 70.
  box->UIItemBox_HPMedicine = MedicineSlot(medicines, "UIItemBox_HPMedicine", {-34, 0});
  box->UIItemBox_MPMedicine = MedicineSlot(medicines, "UIItemBox_MPMedicine", {34, 0});
  // The chooser hangs on the radar's root, not on the medicine box, so its place counts from the
  // middle of the panel. The medicine box just keeps a pointer to it.
  box->UISelectItem = BuildSelectItem(root, P::Centre({-260, -60}, {320, 240}));
  radar->UIRadarMap_QuickMedicineBox = box;
}

constexpr engine::Vector2 kControlButtonSpacing{52, 52};

}  // namespace

// Adds the component to an object that the caller has already made and placed, so this function
// sets neither size nor panel.
void BuildControlButtons(engine::SceneObject& controls) {
  auto* row = controls.AddComponent<UIControlButtons>();
  // The order of the entries decides the places: the first six fill the upper row, the next six
  // the lower one.
  const struct {
    engine::Handle<UIHintButton> UIControlButtons::*button;
    const char* name;
    const char* caption;
  } buttons[] = {
      {&UIControlButtons::UIButton_OpenPet, "UIButton_OpenPet", "Đồng hành"},
      {&UIControlButtons::UIButton_OpenRoleAttributes, "UIButton_OpenRoleAttributes", "Nhân vật"},
      {&UIControlButtons::UIButton_OpenBag, "UIButton_OpenBag", "Túi"},
      {&UIControlButtons::UIButton_OpenSkillTree, "UIButton_OpenSkillTree", "Kỹ năng"},
      {&UIControlButtons::UIButton_OpenQuestManager, "UIButton_OpenQuestManager", "Nhiệm vụ"},
      {&UIControlButtons::UIButton_OpenFriendsFrame, "UIButton_OpenFriendsFrame", "Bạn bè"},
      {&UIControlButtons::UIButton_OpenGuildManager, "UIButton_OpenGuildManager", "Bang hội"},
      {&UIControlButtons::UIButton_OpenFamilyManager, "UIButton_OpenFamilyManager", "Gia tộc"},
      {&UIControlButtons::UIButton_OpenSystemSetting, "UIButton_OpenSystemSetting", "Cài đặt"},
      {&UIControlButtons::UIButton_OpenLifeSkill, "UIButton_OpenLifeSkill", "Chế tạo"},
      {&UIControlButtons::UIButton_OpenBrowsePlayer, "UIButton_OpenBrowsePlayer", "Người chơi"},
      {&UIControlButtons::UIButton_OpenMailBox, "UIButton_OpenMailBox", "Thư"},
  };
  // Two rows of six, the console's button at the end of the lower one.
  int index = 0;
  for (const auto& b : buttons) {
    // The remainder gives the column. Entry 8 is in column 2 of the lower row: x = -156 + 2 * 52 =
    // -52, y = -26. The last column is at x = 104 and ends at 128, which leaves room for the
    // console's button from 156 on. A thirteenth entry would land on the seventh.
    const engine::Vector2 at{-156 + kControlButtonSpacing.x * static_cast<float>(index % 6),
                             index < 6 ? 26.0f : -26.0f};
    (*row).*(b.button) = HintButton(controls, b.name, at, b.caption);
    ++index;
  }
  // A plain button without a hint mark, so it is not part of the table.
  row->UIButton_GMCommand =
      P::Button(controls, "UIButton_GMCommand", P::Centre({180, -26}, kHintButtonSize), P::kButtonFace, {"GM", 12});
  // Called after the member is assigned, because the call concerns that button; the row starts
  // without it.
  row->SetShowButtonGMCommand(false);
}

// The two decoration texts share one component class and differ in name and height. Centred at 120
// and 80 with a height of 32, they span 104 to 136 and 64 to 96, so both can show at once without
// overlapping.
void RegisterRadarAndButtonTemplates() {
  Register(UIDecorationText::kAutoFindPath, [](engine::SceneObject& r) {
    P::Window<UIDecorationText>(r, P::Centre({0, 120}, kCaption), P::kPlain);
  });
  Register(UIDecorationText::kAutoAttack, [](engine::SceneObject& r) {
    P::Window<UIDecorationText>(r, P::Centre({0, 80}, kCaption), P::kPlain);
  });
  Register(UIProgressBar::kTemplate, BuildProgressBar);
  // The chooser's item button needs its own registration, as the chooser refers to it by path.
  Register(UISelectItem::kItemTemplate, BuildSelectItemButton);
  Register(UIRadarMap::kTemplate, BuildRadarMap);
  Register(UITopFunctionButtons::kTemplate, BuildTopFunctionButtons);
}

}  // namespace game::hud_templates

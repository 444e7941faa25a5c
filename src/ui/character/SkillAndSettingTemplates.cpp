/*
 * Builds the scene objects for the skill tree, the hand-skill setter, the quick-key chooser, the
 * system settings and the GM console. A builder receives a root object, sizes it, adds components,
 * places children at fixed rectangles and stores pointers to the parts in the component's fields.
 * Rows, tabs and chooser items have builders of their own, apart from the windows that list them.
 * No click or change handler is attached here, so the builders decide structure and layout only.
 * The builders share nothing but layout constants, and they leave this unit only as functions
 * handed to CanvasManager under a template key.
 */
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Slider.h"
#include "engine/Toggle.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/character/SkillTree_SkillItemBox.h"
#include "ui/character/UIGMCommand.h"
#include "ui/character/UIGMCommand_Item.h"
#include "ui/character/UISetHandSkill.h"
#include "ui/character/UISetHandSkill_Button.h"
#include "ui/character/UISkillQuickKeyChooser.h"
#include "ui/character/UISkillQuickKeyChooser_Item.h"
#include "ui/character/UISkillTree.h"
#include "ui/character/UISystemSetting.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIToggleSprite.h"

namespace game {

namespace {

using P = TemplateParts;

// Common text size. Secondary lines use 14, and the one-character buttons use 20 or 22 instead.
constexpr int kSkillSettingFont = 18;
// The settings window uses both parts. The skill tree's accept button takes only the width and
// writes its height of 44 out, so changing the height here does not reach it.
constexpr engine::Vector2 kSkillSettingButton{140, 44};
constexpr engine::Color kSkillSettingField{0.16f, 0.16f, 0.2f, 1};

// ---- the skill tree

constexpr engine::Vector2 kTreeSize{1000, 640};
// The width also sizes the scroll view and its content in BuildSkillTree, while the parts inside a
// row sit at literal positions. Narrowing it below 880 would leave the add button, which ends at
// 840 + 40, outside the row.
constexpr engine::Vector2 kTreeBox{900, 90};
constexpr engine::Vector2 kTreeTab{150, 44};
constexpr engine::Vector2 kSkillSlot{80, 80};

// Adds a box inset by 4 on every side and returns its sprite component rather than the box. For an
// 80 by 80 slot the icon is 72 by 72 at (4, 4), so a rim of the parent stays visible around it. A
// size of 8 or less would leave no area.
SpriteFromArchive* SkillIcon(engine::SceneObject& parent, const char* name, engine::Vector2 size) {
  return P::Box(parent, name, P::Corner(4, 4, size.x - 8, size.y - 8), P::kPlain).AddComponent<SpriteFromArchive>();
}

void BuildSkillTreeTab(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kTreeTab.x, kTreeTab.y), P::kButtonFace);
  auto* toggle = root.AddComponent<engine::Toggle>();
  // The toggle has to exist first, because the sprite component is given a pointer to it.
  root.AddComponent<UIToggleSprite>()->UIToggle = toggle;
  // No field points at this label and no text is set here, so code that captions the tab has to
  // find it among the root's children.
  P::Text(root, "Text", P::Corner(8, 0, kTreeTab.x - 16, kTreeTab.y), kSkillSettingFont);
}

// Only the icon is a button in this row, next to the two point buttons; the row's own face has
// none. The name spans 50 to 82 in height and the short description 8 to 44, so the two lines do
// not overlap.
void BuildSkillTreeBox(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kTreeBox.x, kTreeBox.y), P::kButtonFace);
  auto* box = root.AddComponent<SkillTree_SkillItemBox>();
  box->UIButton_Icon = P::Button(root, "UIButton_Icon", P::Corner(5, 5, kSkillSlot.x, kSkillSlot.y), P::kPlain);
  // The icon is a child of the button, so its inset is measured inside the button and it moves
  // along with it.
  box->UIImage_Icon = SkillIcon(box->UIButton_Icon->gameObject(), "UIImage_Icon", kSkillSlot);
  box->UIText_Name = P::Text(root, "UIText_Name", P::Corner(100, 50, 400, 32), kSkillSettingFont);
  box->UIText_ShortDesc = P::Text(root, "UIText_ShortDesc", P::Corner(100, 8, 500, 36), 14);
  box->UIText_Level = P::Text(root, "UIText_Level", P::Corner(620, 28, 100, 32), kSkillSettingFont);
  box->UIText_AdditionLevel = P::Text(root, "UIText_AdditionLevel", P::Corner(720, 28, 60, 32), kSkillSettingFont);
  box->UIButton_SubPoint = P::Button(root, "UIButton_SubPoint", P::Corner(790, 25, 40, 40), P::kButtonFace, {"-", 22});
  box->UIButton_AddPoint = P::Button(root, "UIButton_AddPoint", P::Corner(840, 25, 40, 40), P::kButtonFace, {"+", 22});
}

void BuildSkillTree(engine::SceneObject& root) {
  auto* tree = P::Window<UISkillTree>(root, P::Centre({0, 0}, kTreeSize), P::kPanel);
  engine::SceneObject& tabs = P::Child(root, "UITransform_Tabs", P::Corner(20, 580, 900, kTreeTab.y));
  tabs.AddComponent<engine::HorizontalLayoutGroup>()->spacing = 6;
  // The group sits on the same object as the layout and is handed out through UITransform_Tabs, so
  // whoever adds tabs there can reach both.
  tabs.AddComponent<engine::ToggleGroup>();
  tree->UITransform_Tabs = &tabs;
  // Named like a scroll bar, but the object carries a ScrollRect. It is 20 wider than a row. Five
  // rows with their gaps need 5 * 90 + 4 * 4 = 466 of the 490 height and a sixth brings that to
  // 560, which is why the list scrolls.
  engine::SceneObject& view = P::Child(root, "UIScrollBar_SkillList", P::Corner(20, 80, kTreeBox.x + 20, 490));
  auto* scroll = view.AddComponent<engine::ScrollRect>();
  // The content starts with the width of a row and a height of 0, since no rows exist yet.
  engine::SceneObject& content = P::Child(view, "UITransform_Root", P::Anchored({0, 1}, {0, 0}, {kTreeBox.x, 0}));
  content.AddComponent<engine::VerticalLayoutGroup>()->spacing = 4;
  // The ScrollRect moves the object named here, so it must be the same one that UITransform_Root
  // exposes for the rows. Rows put elsewhere would not scroll.
  scroll->content = content.GetComponent<engine::RectTransform>();
  tree->UIScrollBar_SkillList = scroll;
  tree->UITransform_Root = &content;
  tree->UIText_SkillPoints = P::Text(root, "UIText_SkillPoints", P::Corner(20, 20, 300, 44), kSkillSettingFont);
  tree->UIButton_SetHandSkill = P::Button(root, "UIButton_SetHandSkill", P::Corner(560, 20, 200, 44), P::kButtonFace,
                                          {"Thiết lập phím tắt", kSkillSettingFont});
  tree->UIButton_Accept = P::Button(root, "UIButton_Accept", P::Corner(780, 20, kSkillSettingButton.x, 44),
                                    P::kButtonFace, {"Xác nhận", kSkillSettingFont});
  // The position is a literal tied to the window size: 1000 - 36 - 8 = 956 and 640 - 36 - 8 = 596
  // keep a margin of 8. The other windows' close buttons follow the same sum, so resizing a window
  // means updating its button too.
  tree->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(956, 596, 36, 36), P::kButtonFace, {"X", 20});
}

// ---- the hand-skill setter and its chooser

constexpr engine::Vector2 kHandSize{760, 420};

// Builds one skill slot and returns it as a handle for the window's field. The Button goes on the
// slot object itself, so the whole slot takes the click, and the icon is a child inside it.
engine::Handle<UISetHandSkill_Button> HandSlot(engine::SceneObject& root, const char* name, float x, float y) {
  auto* slot = P::Add<UISetHandSkill_Button>(root, name, P::Corner(x, y, kSkillSlot.x, kSkillSlot.y));
  slot->UIButton = slot->gameObject().AddComponent<engine::Button>();
  slot->UIImage_SkillIcon = SkillIcon(slot->gameObject(), "UIImage_SkillIcon", kSkillSlot);
  return slot;
}

void BuildSetHandSkill(engine::SceneObject& root) {
  auto* w = P::Window<UISetHandSkill>(root, P::Centre({0, 0}, kHandSize), P::kPanel);
  // The hand captions are not stored in the window, so their text is set once, here.
  P::Text(root, "UIText_LeftHand", P::Corner(20, 330, 200, 32), kSkillSettingFont)->SetText("Tay trái");
  P::Text(root, "UIText_RightHand", P::Corner(20, 200, 200, 32), kSkillSettingFont)->SetText("Tay phải");
  // The main slot ends at 20 + 80 = 100 and the next starts at 140, a gap of 40 that sets it
  // apart. The other slots step by 90, leaving 10 between them. The right-hand row repeats the
  // same x positions 130 lower.
  w->UIButton_LeftHandMainSkill = HandSlot(root, "UIButton_LeftHandMainSkill", 20, 240);
  w->UIButton_LeftHandSkill1 = HandSlot(root, "UIButton_LeftHandSkill1", 140, 240);
  w->UIButton_LeftHandSkill2 = HandSlot(root, "UIButton_LeftHandSkill2", 230, 240);
  w->UIButton_LeftHandSkill3 = HandSlot(root, "UIButton_LeftHandSkill3", 320, 240);
  w->UIButton_LeftHandSkill4 = HandSlot(root, "UIButton_LeftHandSkill4", 410, 240);
  w->UIButton_RightHandMainSkill = HandSlot(root, "UIButton_RightHandMainSkill", 20, 110);
  w->UIButton_RightHandSkill1 = HandSlot(root, "UIButton_RightHandSkill1", 140, 110);
  w->UIButton_RightHandSkill2 = HandSlot(root, "UIButton_RightHandSkill2", 230, 110);
  w->UIButton_RightHandSkill3 = HandSlot(root, "UIButton_RightHandSkill3", 320, 110);
  w->UIButton_RightHandSkill4 = HandSlot(root, "UIButton_RightHandSkill4", 410, 110);
  P::Text(root, "UIText_Aura", P::Corner(560, 330, 160, 32), kSkillSettingFont)->SetText("Vòng sáng");
  w->UIButton_AuraSkill = HandSlot(root, "UIButton_AuraSkill", 580, 240);
  w->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(716, 376, 36, 36), P::kButtonFace, {"X", 20});
}

// Unlike a skill tree row, the button is on the root, so the whole item is clickable and the icon
// only fills it.
void BuildQuickKeyChooserItem(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kSkillSlot.x, kSkillSlot.y), P::kButtonFace);
  auto* item = root.AddComponent<UISkillQuickKeyChooser_Item>();
  item->UIButton = root.AddComponent<engine::Button>();
  item->UIImage_Icon = SkillIcon(root, "UIImage_Icon", kSkillSlot);
}

void BuildQuickKeyChooser(engine::SceneObject& root) {
  auto* w = P::Window<UISkillQuickKeyChooser>(root, P::Centre({0, 0}, {560, 360}), P::kPanel);
  engine::SceneObject& list = P::Child(root, "UITransform_List", P::Corner(20, 20, 520, 280));
  // Cell size and spacing are not set here, so the builder leaves the group's own defaults in
  // place.
  list.AddComponent<engine::GridLayoutGroup>();
  w->UITransform_List = &list;
  w->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(516, 316, 36, 36), P::kButtonFace, {"X", 20});
}

// ---- the system settings

constexpr engine::Vector2 kSettingsSize{900, 600};

// Makes a caption and a slider on one row and returns the slider. The slider ends at 260 + 420 =
// 680, just short of the value texts the caller puts at 700. Callers step y by 45 for rows 36
// high, which leaves 9 between them.
engine::Slider* SettingSlider(engine::SceneObject& root, const char* name, float y, float min, float max, bool whole) {
  // The std::string is needed because two char pointers cannot be joined with +.
  P::Text(root, std::string(name) + "_Caption", P::Corner(30, y, 220, 36), kSkillSettingFont);
  auto* slider = P::Add<engine::Slider>(root, name, P::Corner(260, y, 420, 36));
  slider->minValue = min;
  slider->maxValue = max;
  // Whole steps turn the 0 to 3 range into exactly four levels; the 0 to 1 volumes need fractions,
  // since whole steps would leave just off and full.
  slider->wholeNumbers = whole;
  return slider;
}

// Places a toggle in a two-column grid by index and returns the UIToggleSprite, not the Toggle, as
// that is what the window stores. The toggle stays reachable through the sprite's UIToggle.
UIToggleSprite* SettingToggle(engine::SceneObject& root, const char* name, const char* caption, int index) {
  const float x = 30 + static_cast<float>(index % 2) * 420;
  // The integer division must happen before the cast, so both toggles of a pair get the same row.
  // Index 3 gives x = 30 + 420 = 450 and y = 300 - 40 = 260; casting first would give 1.5 rows and
  // y = 240.
  const float y = 300 - static_cast<float>(index / 2) * 40;
  engine::Toggle* toggle = P::Toggle(root, name, P::Corner(x, y, 36, 36), P::kButtonFace, nullptr);
  auto* sprite = toggle->gameObject().AddComponent<UIToggleSprite>();
  sprite->UIToggle = toggle;
  P::Text(root, std::string(name) + "_Caption", P::Corner(x + 46, y, 360, 36), kSkillSettingFont)->SetText(caption);
  return sprite;
}

void BuildSystemSetting(engine::SceneObject& root) {
  auto* w = P::Window<UISystemSetting>(root, P::Centre({0, 0}, kSettingsSize), P::kPanel);
  // Volumes 0-1, the camera's half height around its default 300, quality levels 0-3.
  w->UISlider_MusicVolume = SettingSlider(root, "UISlider_MusicVolume", 540, 0, 1, false);
  w->UISlider_EffectSoundVolume = SettingSlider(root, "UISlider_EffectSoundVolume", 495, 0, 1, false);
  w->UISlider_FieldOfView = SettingSlider(root, "UISlider_FieldOfView", 450, 200, 400, true);
  w->UISlider_EffectQualitySetting = SettingSlider(root, "UISlider_EffectQualitySetting", 405, 0, 3, true);
  w->UIText_MusicVolume = P::Text(root, "UIText_MusicVolume", P::Corner(700, 540, 160, 36), kSkillSettingFont);
  w->UIText_EffectSoundVolume = P::Text(root, "UIText_EffectSoundVolume", P::Corner(700, 495, 160, 36), kSkillSettingFont);
  w->UIText_FieldOfView = P::Text(root, "UIText_FieldOfView", P::Corner(700, 450, 160, 36), kSkillSettingFont);
  w->UIText_EffectQualitySetting =
      P::Text(root, "UIText_EffectQualitySetting", P::Corner(700, 405, 160, 36), kSkillSettingFont);
  // The counter gives each toggle its grid cell, so inserting one moves all that follow. The
  // eleven toggles use indices 0 to 10, the last at y = 100. Index 11 would still fit beside it,
  // but index 12 would land at y = 60 and run into the buttons, which reach up to 64.
  int i = 0;
  w->UIToggle_HideOtherName = SettingToggle(root, "UIToggle_HideOtherName", "Ẩn tên", i++);
  w->UIToggle_HideOtherHPBar = SettingToggle(root, "UIToggle_HideOtherHPBar", "Ẩn thanh sinh lực", i++);
  w->UIToggle_HideLeader = SettingToggle(root, "UIToggle_HideLeader", "Ẩn bản thân", i++);
  w->UIToggle_HideOtherRole = SettingToggle(root, "UIToggle_HideOtherRole", "Ẩn người chơi khác", i++);
  w->UIToggle_HideMonsterAndNPC = SettingToggle(root, "UIToggle_HideMonsterAndNPC", "Ẩn quái và NPC", i++);
  w->UIToggle_HideSkillCastEffect = SettingToggle(root, "UIToggle_HideSkillCastEffect", "Ẩn hiệu ứng xuất chiêu", i++);
  w->UIToggle_HideSkillExplodeEffect =
      SettingToggle(root, "UIToggle_HideSkillExplodeEffect", "Ẩn hiệu ứng nổ", i++);
  w->UIToggle_HideSkillBuffEffect = SettingToggle(root, "UIToggle_HideSkillBuffEffect", "Ẩn hiệu ứng trạng thái", i++);
  w->UIToggle_HideBullet = SettingToggle(root, "UIToggle_HideBullet", "Ẩn đạn", i++);
  w->UIToggle_DisableTrailEffect = SettingToggle(root, "UIToggle_DisableTrailEffect", "Tắt hiệu ứng bóng mờ", i++);
  w->UIToggle_HideWeaponEnhanceEffect =
      SettingToggle(root, "UIToggle_HideWeaponEnhanceEffect", "Ẩn hiệu ứng vũ khí", i++);
  w->UIButton_Save = P::Button(root, "UIButton_Save", P::Corner(200, 20, kSkillSettingButton.x, kSkillSettingButton.y),
                               P::kButtonFace, {"Lưu", kSkillSettingFont});
  w->UIButton_QuitGame = P::Button(root, "UIButton_QuitGame",
                                   P::Corner(380, 20, kSkillSettingButton.x, kSkillSettingButton.y), P::kButtonFace,
                                   {"Thoát Game", kSkillSettingFont});
  w->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(856, 556, 36, 36), P::kButtonFace, {"X", 20});
}

// ---- the GM console

constexpr engine::Vector2 kGMSize{1000, 640};
constexpr engine::Vector2 kGMRow{940, 60};

// The two texts share the row's height of 60: the description covers 2 to 30 and the command 30 to
// 58. The paste button is centred, with 10 above and below its 40.
void BuildGMCommandItem(engine::SceneObject& root) {
  P::Root(root, P::Corner(0, 0, kGMRow.x, kGMRow.y), P::kButtonFace);
  auto* row = root.AddComponent<UIGMCommand_Item>();
  row->UIText_Command = P::Text(root, "UIText_Command", P::Corner(10, 30, 800, 28), kSkillSettingFont);
  row->UIText_Description = P::Text(root, "UIText_Description", P::Corner(10, 2, 800, 28), 14);
  row->UIButton_Paste =
      P::Button(root, "UIButton_Paste", P::Corner(830, 10, 100, 40), P::kButtonFace, {"Dán", kSkillSettingFont});
}

void BuildGMCommand(engine::SceneObject& root) {
  auto* w = P::Window<UIGMCommand>(root, P::Centre({0, 0}, kGMSize), P::kPanel);
  w->UIInput_Command =
      P::Field(root, "UIInput_Command", P::Corner(20, 20, 700, 48), kSkillSettingField, kSkillSettingFont);
  // Placed at 22 with height 44 so that its middle, 44, matches that of the 48 high input at 20.
  w->UIButton_Process = P::Button(root, "UIButton_Process", P::Corner(740, 22, 120, 44), P::kButtonFace,
                                  {"Thực hiện", kSkillSettingFont});
  w->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(956, 596, 36, 36), P::kButtonFace, {"X", 20});
  engine::SceneObject& list = P::Child(root, "UIList_Commands", P::Corner(20, 90, kGMRow.x, 490));
  list.AddComponent<engine::VerticalLayoutGroup>()->spacing = 4;
  // Rows go under the object that holds the layout group. Seven rows need 7 * 60 + 6 * 4 = 444 of
  // its 490 height, and an eighth would need 508.
  w->scrollViewTransform = &list;
}

}  // namespace

// Pairs each template key with its builder and calls none of them directly. All builders have the
// same signature, so the compiler cannot notice a key paired with the wrong one. Tabs, rows and
// items take their key from a constant on the class that uses it, while the window keys are
// literals that must match the requested name exactly.
void RegisterSkillAndSettingTemplates() {
  CanvasManager::RegisterUITemplate(UISkillTree::kTabTemplate, BuildSkillTreeTab);
  CanvasManager::RegisterUITemplate(SkillTree_SkillItemBox::kTemplate, BuildSkillTreeBox);
  CanvasManager::RegisterUITemplate("MainGame/UISkillTree", BuildSkillTree);
  CanvasManager::RegisterUITemplate("MainGame/UISetHandSkill", BuildSetHandSkill);
  CanvasManager::RegisterUITemplate(UISkillQuickKeyChooser_Item::kTemplate, BuildQuickKeyChooserItem);
  CanvasManager::RegisterUITemplate("MainGame/UISkillQuickKeyChooser", BuildQuickKeyChooser);
  CanvasManager::RegisterUITemplate("MainGame/UISystemSetting", BuildSystemSetting);
  CanvasManager::RegisterUITemplate(UIGMCommand_Item::kTemplate, BuildGMCommandItem);
  CanvasManager::RegisterUITemplate("MainGame/UIGMCommand", BuildGMCommand);
}

}  // namespace game

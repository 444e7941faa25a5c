#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LayoutGroup.h"
#include "engine/Slider.h"
#include "engine/Toggle.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/character/UIGMCommand.h"
#include "ui/character/UIGMCommand_Item.h"
#include "ui/character/UISystemSetting.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/TemplateParts.h"
#include "ui/core/UIToggleSprite.h"

namespace game {

namespace {

using P = TemplateParts;

constexpr int kSkillSettingFont = 18;
constexpr engine::Vector2 kSkillSettingButton{140, 44};
constexpr engine::Color kSkillSettingField{0.16f, 0.16f, 0.2f, 1};

// ---- the system settings

constexpr engine::Vector2 kSettingsSize{900, 600};

engine::Slider* SettingSlider(engine::SceneObject& root, const char* name, float y, float min, float max, bool whole) {
  P::Text(root, std::string(name) + "_Caption", P::Corner(30, y, 220, 36), kSkillSettingFont);
  auto* slider = P::Add<engine::Slider>(root, name, P::Corner(260, y, 420, 36));
  slider->minValue = min;
  slider->maxValue = max;
  slider->wholeNumbers = whole;
  return slider;
}

UIToggleSprite* SettingToggle(engine::SceneObject& root, const char* name, const char* caption, int index) {
  const float x = 30 + static_cast<float>(index % 2) * 420;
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
  w->UIButton_Process = P::Button(root, "UIButton_Process", P::Corner(740, 22, 120, 44), P::kButtonFace,
                                  {"Thực hiện", kSkillSettingFont});
  w->UIButton_Close = P::Button(root, "UIButton_Close", P::Corner(956, 596, 36, 36), P::kButtonFace, {"X", 20});
  engine::SceneObject& list = P::Child(root, "UIList_Commands", P::Corner(20, 90, kGMRow.x, 490));
  list.AddComponent<engine::VerticalLayoutGroup>()->spacing = 4;
  w->scrollViewTransform = &list;
}

}  // namespace

void RegisterSkillAndSettingTemplates() {
  CanvasManager::RegisterUITemplate("MainGame/UISystemSetting", BuildSystemSetting);
  CanvasManager::RegisterUITemplate(UIGMCommand_Item::kTemplate, BuildGMCommandItem);
  CanvasManager::RegisterUITemplate("MainGame/UIGMCommand", BuildGMCommand);
}

}  // namespace game

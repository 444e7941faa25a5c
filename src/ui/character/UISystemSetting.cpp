/*
 * Connects the settings window's sliders, toggles and buttons with the stored settings.
 * LoadFromSettings fills the controls from RBSystemSetting and StoreToSettings writes them back;
 * in between, changes stay in the controls. The Save button only raises SaveSetting, so storing is
 * up to the handler. Volumes are fractions on the sliders and whole percents in the settings.
 */
#include "ui/character/UISystemSetting.h"

#include <array>

#include <fmt/format.h>

#include "autoplay/RBSystemSetting.h"
#include "shell/RBGlobal.h"
#include "ui/core/UIToggleSprite.h"

namespace game {

namespace {

// Indexed by the quality setting, so the order is fixed: 0 is the first name and 3 the last.
constexpr std::array<const char*, 4> kQualityNames = {"Vô hiệu hóa", "Trung bình", "Vừa", "Cao"};

}  // namespace

void UISystemSetting::Awake() {
  engine::Handle<UISystemSetting> self(this);
  for (engine::Slider* slider : {UISlider_MusicVolume.get(), UISlider_EffectSoundVolume.get(), UISlider_FieldOfView.get(),
                                 UISlider_EffectQualitySetting.get()}) {
    // The new value is ignored: one handler serves all four sliders, and RefreshLabels reads every
    // value again.
    if (slider) slider->onValueChanged.Subscribe([self](float) {
      if (self) self->RefreshLabels();
    });
  }
  // Makes a click handler for one of the window's events. It takes a pointer to the member and
  // reads it at the click, so a handler set after Awake still runs.
  auto raise = [self](std::function<void()> UISystemSetting::*event) {
    return [self, event] {
      if (!self) return;
      if (std::function<void()> run = (*self).*event) run();
    };
  };
  if (UIButton_Close) UIButton_Close->onClick.Subscribe(raise(&UISystemSetting::Close));
  if (UIButton_Save) UIButton_Save->onClick.Subscribe(raise(&UISystemSetting::SaveSetting));
  if (UIButton_QuitGame) UIButton_QuitGame->onClick.Subscribe([self, raise] {
    if (!self) return;
    // QuitGame is raised only after the player confirms; cancelling does nothing.
    RBGlobal::ShowMessageBox("Thoát Game", "Xác nhận thoát khỏi Game?", raise(&UISystemSetting::QuitGame),
                             RBGlobal::Action([] {}));
  });
}

// A toggle absent from the template counts as off.
bool UISystemSetting::On(const engine::Handle<UIToggleSprite>& toggle) { return toggle && toggle->Active(); }

void UISystemSetting::Turn(const engine::Handle<UIToggleSprite>& toggle, bool on) {
  if (toggle) toggle->SetActive(on);
}

// The slider's listeners run only when its value moves: the labels are written here too.
void UISystemSetting::Move(const engine::Handle<engine::Slider>& slider, float value) {
  if (slider) slider->SetValue(value);
  RefreshLabels();
}

void UISystemSetting::RefreshLabels() {
  if (UIText_MusicVolume) UIText_MusicVolume->SetText(fmt::format("{0}%", VolumePercent(MusicVolume())));
  if (UIText_EffectSoundVolume)
    UIText_EffectSoundVolume->SetText(fmt::format("{0}%", VolumePercent(EffectSoundVolume())));
  // The fraction is cut off, as in StoreToSettings, so the label shows the number that would be
  // stored: 47.9 gives 47.
  if (UIText_FieldOfView) UIText_FieldOfView->SetText(fmt::format("{0}", static_cast<int>(FieldOfView())));
  const int quality = EffectQualitySetting();
  // A value outside the four names leaves the label as it was instead of reading past the array.
  if (UIText_EffectQualitySetting && quality >= 0 && quality < static_cast<int>(kQualityNames.size()))
    UIText_EffectQualitySetting->SetText(kQualityNames[static_cast<std::size_t>(quality)]);
}

void UISystemSetting::LoadFromSettings() {
  // Converted before dividing, since whole numbers would turn 75 / 100 into 0 instead of 0.75.
  SetMusicVolume(static_cast<float>(RBSystemSetting::MusicVolume()) / 100);
  SetEffectSoundVolume(static_cast<float>(RBSystemSetting::SkillVolume()) / 100);
  SetFieldOfView(static_cast<float>(RBSystemSetting::FieldOfView()));
  SetHideOtherName(RBSystemSetting::HideOtherName());
  SetHideOtherHPBar(RBSystemSetting::HideOtherHPBar());
  SetHideLeader(RBSystemSetting::HideRole());
  SetHideOtherRole(RBSystemSetting::HideOtherRole());
  SetHideMonsterAndNPC(RBSystemSetting::HideNPC());
  SetHideSkillCastEffect(RBSystemSetting::HideSkillCastEffect());
  SetHideSkillExplodeEffect(RBSystemSetting::HideSkillExplodeEffect());
  SetHideSkillBuffEffect(RBSystemSetting::HideSkillBuffEffect());
  SetHideBullet(RBSystemSetting::HideSkillBullet());
  SetDisableTrailEffect(RBSystemSetting::DisableTrailEffect());
  SetHideWeaponEnhanceEffect(RBSystemSetting::HideWeaponEnhanceEffect());
  SetEffectQualitySetting(RBSystemSetting::EffectQualitySetting());
}

// Mirrors LoadFromSettings, and a new setting needs a line in both. Some names differ between the
// two sides: the leader here is the role there, and the effect sound is the skill volume.
void UISystemSetting::StoreToSettings() const {
  RBSystemSetting::SetMusicVolume(VolumePercent(MusicVolume()));
  RBSystemSetting::SetSkillVolume(VolumePercent(EffectSoundVolume()));
  RBSystemSetting::SetFieldOfView(static_cast<int>(FieldOfView()));
  RBSystemSetting::SetHideOtherName(HideOtherName());
  RBSystemSetting::SetHideOtherHPBar(HideOtherHPBar());
  RBSystemSetting::SetHideRole(HideLeader());
  RBSystemSetting::SetHideOtherRole(HideOtherRole());
  RBSystemSetting::SetHideNPC(HideMonsterAndNPC());
  RBSystemSetting::SetHideSkillCastEffect(HideSkillCastEffect());
  RBSystemSetting::SetHideSkillExplodeEffect(HideSkillExplodeEffect());
  RBSystemSetting::SetHideSkillBuffEffect(HideSkillBuffEffect());
  RBSystemSetting::SetHideSkillBullet(HideBullet());
  RBSystemSetting::SetDisableTrailEffect(DisableTrailEffect());
  RBSystemSetting::SetHideWeaponEnhanceEffect(HideWeaponEnhanceEffect());
  RBSystemSetting::SetEffectQualitySetting(EffectQualitySetting());
}

}  // namespace game

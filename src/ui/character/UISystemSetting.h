/*
 * Holds handles to the options window's sliders, labels and toggles, and turns them into plain
 * typed properties. No option value is kept in a field: a getter reads the widget and a setter
 * moves it, so what the player sees is what gets saved. LoadFromSettings fills the widgets from
 * the stored options and StoreToSettings writes them back, so edits between the two are lost if
 * the window goes without a store. Closing, saving and quitting are handed to the owner through
 * callbacks.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Slider.h"
#include "shell/NXBehaviour.h"

namespace game {

// Named only through handles here, which is why On and Turn are just declared while Value, whose
// slider type is included, has its body inline.
class UIToggleSprite;

// The options window: the volumes, the camera's field of view, the display switches and the
// effect quality. It only edits: the owner stores and applies the values on save.
class UISystemSetting : public NXBehaviour {
 public:
  // Set in the template.
  engine::Handle<engine::Slider> UISlider_MusicVolume;
  // Both volume sliders work in fractions while the store holds percents: a stored 55 puts the
  // slider at 0.55.
  engine::Handle<engine::Slider> UISlider_EffectSoundVolume;
  // Carries the stored number unscaled, unlike the volumes: 320 is shown as "320".
  engine::Handle<engine::Slider> UISlider_FieldOfView;
  engine::Handle<engine::Slider> UISlider_EffectQualitySetting;
  engine::Handle<engine::Label> UIText_MusicVolume;
  engine::Handle<engine::Label> UIText_EffectSoundVolume;
  engine::Handle<engine::Label> UIText_FieldOfView;
  engine::Handle<engine::Label> UIText_EffectQualitySetting;
  engine::Handle<UIToggleSprite> UIToggle_HideOtherName;
  engine::Handle<UIToggleSprite> UIToggle_HideOtherHPBar;
  // Backed by the stored option called HideRole, not by one named after the leader; HideOtherRole
  // is a separate switch and stays off when only HideRole is set.
  engine::Handle<UIToggleSprite> UIToggle_HideLeader;
  engine::Handle<UIToggleSprite> UIToggle_HideOtherRole;
  engine::Handle<UIToggleSprite> UIToggle_HideMonsterAndNPC;
  engine::Handle<UIToggleSprite> UIToggle_HideSkillCastEffect;
  engine::Handle<UIToggleSprite> UIToggle_HideSkillExplodeEffect;
  engine::Handle<UIToggleSprite> UIToggle_HideSkillBuffEffect;
  engine::Handle<UIToggleSprite> UIToggle_HideBullet;
  engine::Handle<UIToggleSprite> UIToggle_DisableTrailEffect;
  engine::Handle<UIToggleSprite> UIToggle_HideWeaponEnhanceEffect;
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::Button> UIButton_Save;
  engine::Handle<engine::Button> UIButton_QuitGame;

  // Empty until the owner assigns them, so they belong to the setup of each new window, before its
  // buttons can be clicked.
  std::function<void()> Close;
  std::function<void()> SaveSetting;
  // Run by the OK of a confirming message box, not by the button itself; cancelling leaves it
  // uncalled.
  std::function<void()> QuitGame;

  // The stored percent of a volume slider's value. A float of value x 100 can fall just below the
  // whole number (0.55f x 100 = 54.99...), so a hair is added before truncating: 0-100 come back
  // as they went, and 0.999 still gives 99.
  static int VolumePercent(float value) { return static_cast<int>(value * 100 + 0.0001f); }

  float MusicVolume() const { return Value(UISlider_MusicVolume); }
  // Moving the slider from code updates its label too: after 0.2 the text reads "20%".
  void SetMusicVolume(float v) { Move(UISlider_MusicVolume, v); }
  float EffectSoundVolume() const { return Value(UISlider_EffectSoundVolume); }
  void SetEffectSoundVolume(float v) { Move(UISlider_EffectSoundVolume, v); }
  float FieldOfView() const { return Value(UISlider_FieldOfView); }
  void SetFieldOfView(float v) { Move(UISlider_FieldOfView, v); }
  // The slider's float is cut to a whole step, so 1.9 would count as 1.
  int EffectQualitySetting() const { return static_cast<int>(Value(UISlider_EffectQualitySetting)); }
  void SetEffectQualitySetting(int v) { Move(UISlider_EffectQualitySetting, static_cast<float>(v)); }

  bool HideOtherName() const { return On(UIToggle_HideOtherName); }
  void SetHideOtherName(bool on) { Turn(UIToggle_HideOtherName, on); }
  bool HideOtherHPBar() const { return On(UIToggle_HideOtherHPBar); }
  void SetHideOtherHPBar(bool on) { Turn(UIToggle_HideOtherHPBar, on); }
  bool HideLeader() const { return On(UIToggle_HideLeader); }
  void SetHideLeader(bool on) { Turn(UIToggle_HideLeader, on); }
  bool HideOtherRole() const { return On(UIToggle_HideOtherRole); }
  void SetHideOtherRole(bool on) { Turn(UIToggle_HideOtherRole, on); }
  bool HideMonsterAndNPC() const { return On(UIToggle_HideMonsterAndNPC); }
  void SetHideMonsterAndNPC(bool on) { Turn(UIToggle_HideMonsterAndNPC, on); }
  bool HideSkillCastEffect() const { return On(UIToggle_HideSkillCastEffect); }
  void SetHideSkillCastEffect(bool on) { Turn(UIToggle_HideSkillCastEffect, on); }
  bool HideSkillExplodeEffect() const { return On(UIToggle_HideSkillExplodeEffect); }
  void SetHideSkillExplodeEffect(bool on) { Turn(UIToggle_HideSkillExplodeEffect, on); }
  bool HideSkillBuffEffect() const { return On(UIToggle_HideSkillBuffEffect); }
  void SetHideSkillBuffEffect(bool on) { Turn(UIToggle_HideSkillBuffEffect, on); }
  bool HideBullet() const { return On(UIToggle_HideBullet); }
  void SetHideBullet(bool on) { Turn(UIToggle_HideBullet, on); }
  bool DisableTrailEffect() const { return On(UIToggle_DisableTrailEffect); }
  void SetDisableTrailEffect(bool on) { Turn(UIToggle_DisableTrailEffect, on); }
  bool HideWeaponEnhanceEffect() const { return On(UIToggle_HideWeaponEnhanceEffect); }
  void SetHideWeaponEnhanceEffect(bool on) { Turn(UIToggle_HideWeaponEnhanceEffect, on); }

  // Every property from the stored options, and back, in the mapping's order.
  void LoadFromSettings();
  // Const because the widgets are only read; what changes is the shared stored options.
  void StoreToSettings() const;

 protected:
  void Awake() override;

 private:
  // A missing slider reads as 0, which callers cannot tell from a slider standing at 0.
  static float Value(const engine::Handle<engine::Slider>& slider) { return slider ? slider->value() : 0; }
  static bool On(const engine::Handle<UIToggleSprite>& toggle);
  static void Turn(const engine::Handle<UIToggleSprite>& toggle, bool on);
  // Needs the window, unlike the static helpers around it, since a moved slider also has a label
  // to bring up to date.
  void Move(const engine::Handle<engine::Slider>& slider, float value);
  void RefreshLabels();
};

}  // namespace game

#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace game {

// The values of the system settings text, in text order.
enum class SystemSettingIndex : std::int32_t {
  MusicVolume = 0,
  SkillVolume = 1,
  FieldOfView = 2,
  HideOtherName = 3,
  HideOtherHPBar = 4,
  HideRole = 5,
  HideOtherRole = 6,
  HideNPC = 7,
  HideSkillCastEffect = 8,
  HideSkillExplodeEffect = 9,
  HideSkillBullet = 10,
  HideSkillBuffEffect = 11,
  DisableTrailEffect = 12,
  HideWeaponEnhanceEffect = 13,
  EffectQualitySetting = 14,
  Count = 15,
};

// The player's display and sound settings: the role record's SystemSettings text, the 15 values
// joined by "|", parsed again whenever that text changed. The views read them through the
// properties each time they build or refresh themselves.
class RBSystemSetting {
 public:
  static constexpr int Count = static_cast<int>(SystemSettingIndex::Count);
  using Values = std::array<int, Count>;

  // The values, rebuilt first when the leader's text is not the one they came from.
  static const Values& Settings();
  static int Get(SystemSettingIndex index) { return Settings()[static_cast<std::size_t>(index)]; }
  static void Set(SystemSettingIndex index, int value);

  // Percent 0-100 (a stored value beyond reads clamped): the map's music, the action and skill
  // sounds.
  static int MusicVolume() { return Volume(SystemSettingIndex::MusicVolume); }
  static void SetMusicVolume(int v) { Set(SystemSettingIndex::MusicVolume, v); }
  static int SkillVolume() { return Volume(SystemSettingIndex::SkillVolume); }
  static void SetSkillVolume(int v) { Set(SystemSettingIndex::SkillVolume, v); }
  // The main camera's half height; a stored value <= 0 reads 300, since no camera shows nothing.
  static int FieldOfView() {
    const int v = Get(SystemSettingIndex::FieldOfView);
    return v > 0 ? v : kDefaultFieldOfView;
  }
  static void SetFieldOfView(int v) { Set(SystemSettingIndex::FieldOfView, v); }
  // Hide the life bar and the name on the head widgets of objects other than the leader.
  static bool HideOtherName() { return Flag(SystemSettingIndex::HideOtherName); }
  static void SetHideOtherName(bool on) { Set(SystemSettingIndex::HideOtherName, on); }
  static bool HideOtherHPBar() { return Flag(SystemSettingIndex::HideOtherHPBar); }
  static void SetHideOtherHPBar(bool on) { Set(SystemSettingIndex::HideOtherHPBar, on); }
  // Hide the model of the leader's character, of other players', of every other world object;
  // the views keep their logic and head widgets.
  static bool HideRole() { return Flag(SystemSettingIndex::HideRole); }
  static void SetHideRole(bool on) { Set(SystemSettingIndex::HideRole, on); }
  static bool HideOtherRole() { return Flag(SystemSettingIndex::HideOtherRole); }
  static void SetHideOtherRole(bool on) { Set(SystemSettingIndex::HideOtherRole, on); }
  static bool HideNPC() { return Flag(SystemSettingIndex::HideNPC); }
  static void SetHideNPC(bool on) { Set(SystemSettingIndex::HideNPC, on); }
  // Hide the skills' cast effects, explosions, bullets and buff effects.
  static bool HideSkillCastEffect() { return Flag(SystemSettingIndex::HideSkillCastEffect); }
  static void SetHideSkillCastEffect(bool on) { Set(SystemSettingIndex::HideSkillCastEffect, on); }
  static bool HideSkillExplodeEffect() { return Flag(SystemSettingIndex::HideSkillExplodeEffect); }
  static void SetHideSkillExplodeEffect(bool on) { Set(SystemSettingIndex::HideSkillExplodeEffect, on); }
  static bool HideSkillBullet() { return Flag(SystemSettingIndex::HideSkillBullet); }
  static void SetHideSkillBullet(bool on) { Set(SystemSettingIndex::HideSkillBullet, on); }
  static bool HideSkillBuffEffect() { return Flag(SystemSettingIndex::HideSkillBuffEffect); }
  static void SetHideSkillBuffEffect(bool on) { Set(SystemSettingIndex::HideSkillBuffEffect, on); }
  static bool DisableTrailEffect() { return Flag(SystemSettingIndex::DisableTrailEffect); }
  static void SetDisableTrailEffect(bool on) { Set(SystemSettingIndex::DisableTrailEffect, on); }
  static bool HideWeaponEnhanceEffect() { return Flag(SystemSettingIndex::HideWeaponEnhanceEffect); }
  static void SetHideWeaponEnhanceEffect(bool on) { Set(SystemSettingIndex::HideWeaponEnhanceEffect, on); }
  // 0 lowest: no pipeline, no post-processing; 1 the light mobile effect; 2 the pipeline with
  // bloom; above, the pipeline without bloom.
  static int EffectQualitySetting() { return Get(SystemSettingIndex::EffectQualitySetting); }
  static void SetEffectQualitySetting(int v) { Set(SystemSettingIndex::EffectQualitySetting, v); }

  // The text of the current values, stored in the leader's role record and sent (while playing).
  static void SaveSettings();
  // Applies effect quality and camera size, then has the views apply the rest again.
  static void Apply();
  // Back to the defaults, for a new session.
  static void Reset();

 private:
  static constexpr int kDefaultFieldOfView = 300;
  static constexpr Values kDefaults = {100, 100, kDefaultFieldOfView, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};

  static bool Flag(SystemSettingIndex index) { return Get(index) != 0; }
  static int Volume(SystemSettingIndex index) {
    const int v = Get(index);
    return v < 0 ? 0 : v > 100 ? 100 : v;
  }
  static void BuildSettings(const std::string& text);

  static inline Values settings_ = kDefaults;
  // The text the values were last built from.
  static inline std::string settingData_;
};

}  // namespace game

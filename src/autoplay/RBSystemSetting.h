#pragma once

namespace game {

// The player's system settings. The views read the hide and volume settings when they apply
// their settings; applying the rest to the client changes nothing yet.
class RBSystemSetting {
 public:
  // Hide the model of the leader's character, of other players', of every other world object;
  // the views keep their logic and head widgets.
  static inline bool HideRole = false;
  static inline bool HideOtherRole = false;
  static inline bool HideNPC = false;
  // Hide the life bar and the name on the head widgets of objects other than the leader.
  static inline bool HideOtherHPBar = false;
  static inline bool HideOtherName = false;
  static inline bool HideWeaponEnhanceEffect = false;
  static inline bool DisableTrailEffect = false;
  // Hide the skills' bullets, explosions, buff effects and cast effects.
  static inline bool HideSkillBullet = false;
  static inline bool HideSkillExplodeEffect = false;
  static inline bool HideSkillBuffEffect = false;
  static inline bool HideSkillCastEffect = false;
  // Percent, 0-100, the volume of action and skill sounds.
  static inline int SkillVolume = 100;
  // Percent, 0-100, the volume of the map's music.
  static inline int MusicVolume = 100;

  // Back to the defaults, for a new session.
  static void Reset();
  // Applies the stored settings to the running client.
  static void Apply();
};

}  // namespace game

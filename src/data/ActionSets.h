#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "data/Enum.h"
#include "engine/Asset.h"
#include "engine/Color.h"

namespace engine {
class Sprite;
}

namespace game {

// A colour as the glow uses it, each channel 0 to 1.
struct RgbaColor {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const RgbaColor&, const RgbaColor&) = default;
  engine::Color ToColor() const { return {r, g, b, a}; }
};

// "#RRGGBB" or "#RRGGBBAA" (alpha 1 when absent); none for any other text.
std::optional<RgbaColor> ParseHtmlColor(std::string_view text);

// Which sprite archive holds each worn part and mount, of "Assets/Config/CharacterActionSet.xml".
struct CharacterActionSetXML {
  struct Component {
    std::int32_t Code = 0;
    std::string ID;
    std::string BundleDir;  // the sprite archive

    static Component Parse(const pugi::xml_node& element);  // a <Set>
  };
  using ByID = std::map<std::string, Component>;
  using ByCode = std::map<std::int32_t, Component>;

  ByID MaleWind;
  ByCode MaleWindByCode;
  ByID MaleTrangSuc;
  ByCode MaleTrangSucByCode;
  ByID MaleGarment;
  ByCode MaleGarmentByCode;
  ByID MaleOuthat;
  ByCode MaleOuthatByCode;
  ByID MaleArmor;
  ByCode MaleArmorByCode;
  ByID MaleHead;
  ByCode MaleHeadByCode;
  ByID MaleMantle;
  ByCode MaleMantleByCode;
  ByID MaleWeapon;
  ByCode MaleWeaponByCode;
  ByID FemaleTrangSuc;
  ByCode FemaleTrangSucByCode;
  ByID FemaleWind;
  ByCode FemaleWindByCode;
  ByID FemaleGarment;
  ByCode FemaleGarmentByCode;
  ByID FemaleOuthat;
  ByCode FemaleOuthatByCode;
  ByID FemaleArmor;
  ByCode FemaleArmorByCode;
  ByID FemaleHead;
  ByCode FemaleHeadByCode;
  ByID FemaleMantle;
  ByCode FemaleMantleByCode;
  ByID FemaleWeapon;
  ByCode FemaleWeaponByCode;
  ByID Rider;
  ByCode RiderByCode;

  static CharacterActionSetXML Parse(const pugi::xml_node& root);
};

// The sprite archive and placement of each monster and NPC look, of "Assets/Config/MonsterActionSet.xml".
struct MonsterActionSetXML {
  struct Component {
    std::string ID;
    bool Use8Dir = false;
    std::string BundleDir;
    std::int16_t PosX = 0;
    std::int16_t PosY = 0;
    std::int16_t Height = 0;
    bool AutoFlip = false;

    static Component Parse(const pugi::xml_node& element);  // a <Set>
  };

  std::map<std::string, Component> Monsters;  // by ID, which a template's ResID names

  static MonsterActionSetXML Parse(const pugi::xml_node& root);
};

struct BulletResData {
  std::int32_t ResID = 0;
  std::string Name;
  std::string BundleDir;
  std::int16_t PosX = 0;
  std::int16_t PosY = 0;
  std::int16_t ExplodePosX = 0;
  std::int16_t ExplodePosY = 0;
  bool HasFlyAction = false;
  bool HasFadeOutAction = false;
  bool HasExplodeAction = false;
  std::int32_t FlyAnimDuration = 0;
  std::int32_t FadeOutAnimDuration = 0;
  std::int32_t ExplodeAnimDuration = 0;
  bool Use8Dir = false;
  bool Use16Dir = false;
  bool Use32Dir = false;
  bool AutoRotate = false;
  bool UseTrailEffect = false;
  float TrailDuration = 0;
  float TrailPeriod = 0;

  static BulletResData Parse(const pugi::xml_node& element);  // a <Bullet>
};

// Of "Assets/Config/BulletActionSet.xml".
struct BulletActionSetXML {
  std::string SoundBundleDir;
  std::map<std::int32_t, BulletResData> ResDatas;

  static BulletActionSetXML Parse(const pugi::xml_node& root);
};

// The glow of an enhanced weapon of one category, by element and enhancement level.
struct WeaponEnhanceConfigXML {
  // An unreadable colour text leaves this colour (with a warning).
  static constexpr RgbaColor kColorFailure{};

  struct EffectDetails {
    std::int32_t Level = 0;
    RgbaColor BodyGlowColorFrom;
    RgbaColor BodyGlowColorTo;
    std::int32_t BodyGlowThreshold = 0;
    float BodyAlpha = 0;  // the file's percent / 100
    RgbaColor StarColor;
    float StarAlpha = 0;  // the file's percent / 100

    void ChangeValue(std::int32_t thresholdAdd, float alphaAdd, float starAlphaAdd);
    static EffectDetails Parse(const pugi::xml_node& element);  // a <Detail>
  };
  struct EffectBySeries {
    Enum::Elemental Series = Enum::Elemental::NONE;
    std::map<std::int32_t, EffectDetails> EffectsByLevel;

    static EffectBySeries Parse(const pugi::xml_node& element);  // an <Effect>
  };

  std::int32_t Category = 0;  // -1: the template the other categories are made from
  std::map<Enum::Elemental, EffectBySeries> EffectsBySeries;

  WeaponEnhanceConfigXML Clone() const { return *this; }  // the maps hold values: a copy is deep
  void ChangeCategory(std::int32_t category) { Category = category; }

  static WeaponEnhanceConfigXML Parse(const pugi::xml_node& element);  // a <Weapon>
};

// The draw order of the character's parts, of
// "Assets/Config/CharacterActionSet/CharacterActionSetLayerSort.xml". An array lists part-type
// numbers back to front.
struct CharacterActionSetLayerSort {
  struct ActionInfo {
    std::string Name;
    std::map<std::uint8_t, std::vector<std::uint8_t>> Dirs;    // direction 0-7 -> part types
    std::map<std::uint8_t, std::vector<std::uint8_t>> Layers;  // frame number -> part types

    static ActionInfo Parse(const pugi::xml_node& element);  // an <Action>
  };

  std::map<std::string, ActionInfo> MaleActions;  // by Name; "DEFAULT" is the fallback
  std::map<std::string, ActionInfo> FemaleActions;

  static CharacterActionSetLayerSort Parse(const pugi::xml_node& root);
};

// Plain holders of the sound tables and of one frame of one part.
struct MonsterActionSetSound {
  std::string ResID;
  std::string FightStand;
  std::string NormalStand;
  std::string Run;
  std::string Wound;
  std::string Die;
  std::string NormalAttack;
  std::string CritAttack;
};

struct MonsterActionSetSoundDictionary {
  std::string BundleDir;
  std::vector<MonsterActionSetSound> ListSounds;
};

struct BulletActionSetSound {
  std::int32_t ID = 0;
  std::string SoundFly;
  std::string SoundFadeOut;
  std::string SoundExplode;
};

struct ActionSetFrameInfo {
  std::int32_t Layer = -1;  // the part's place in the frame's draw order; -1 when it has none
  std::int32_t Number = 0;  // the frame number of the picture's name
  // Weak: the cache owns the picture, and a purge frees it.
  engine::AssetHandle<engine::Sprite> Sprite;
};

}  // namespace game

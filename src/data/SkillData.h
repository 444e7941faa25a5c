#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <memory_resource>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "data/Enum.h"
#include "data/PropertyDictionary.h"
#include "data/Table.h"

namespace game {

// The property bags of a skill's levels. Bags are read-only once loaded and shared by copies of the
// record. The per-level containers here are std::pmr ones, so that a load builds them on its
// table's arena (Table::memory) rather than a heap allocation a level; a copy takes the default heap.
template <class Level>
using PropertiesByLevel = std::pmr::map<Level, std::shared_ptr<const PropertyDictionary>>;

// One per-level attribute list of "Assets/Config/SkillPropertiesLua.xml", named by the skills
// that use it.
struct SkillConfigAttribute {
  struct ValueByLevel {
    std::uint8_t Level = 0;
    double Value = 0;
  };
  struct Symbol {
    std::string Name;  // a MAGIC_ATTRIB member name
    // Value index (1 to 3) -> level -> value, filled up to level 99.
    std::pmr::map<std::uint8_t, std::pmr::map<std::uint8_t, ValueByLevel>> Values;
  };

  std::string PropertyName;
  Table<std::string, Symbol> Symbols;  // in document order, which the bags keep

  // The levels on `memory`.
  static SkillConfigAttribute Parse(const pugi::xml_node& element,
                                    std::pmr::memory_resource* memory = std::pmr::get_default_resource());
};

// A skill template of "Assets/Config/SkillData.xml".
struct SkillDataEx {
  static constexpr std::int16_t SystemMaxLevel = 99;
  static constexpr double BulletSpawnPeriod = 0.2;  // seconds
  static constexpr std::int32_t InitBulletVelocity = 500;

  SkillDataEx() = default;
  // With its levels on `memory`.
  explicit SkillDataEx(std::pmr::memory_resource* memory) : Properties(memory) {}

  std::int32_t ID = 0;
  std::string Name;
  std::string ShortDesc;
  std::string FullDesc;
  Enum::SkillType Type = Enum::SkillType::Passive;
  std::int32_t FactionID = 0;
  std::int32_t SubID = 0;
  std::string IconBundleDir;
  std::string IconAtlasName;
  std::string Icon;
  std::int32_t CastEffectID = 0;
  std::string MaleCastSound;
  std::string FemaleCastSound;
  std::int32_t StateEffectID = 0;
  bool IsArua = false;
  std::int32_t AttackRadius = 0;
  std::int32_t CastActionID = 0;
  bool IsPhysical = false;
  std::string TargetType;
  std::int32_t StartSkillID = 0;
  std::int32_t FinishSkillID = 0;
  std::int32_t VanishSkillID = 0;
  std::int32_t RequireLevel = 0;
  std::int32_t MaxSkillLevel = 0;
  std::int32_t WeaponLimit = 0;
  bool HorseLimit = false;
  std::string RawPropertiesConfig;  // the name of a SkillConfigAttribute list
  PropertiesByLevel<std::uint8_t> Properties;  // levels 1 to 99
  std::int32_t ElementalSeries = 0;
  std::int32_t FixedAttackActionCount = 0;
  bool IsSkillNoTarget = false;
  std::int32_t SkillCostType = 0;
  std::int32_t AutoIndex = 0;
  bool IsSkillNoAddAttackSpeedCooldown = false;

  // The attributes, then a bag per level made from the named list of `lists`: empty bags when
  // the list is absent. The levels on `memory`.
  static SkillDataEx Parse(const pugi::xml_node& element, const Table<std::string, SkillConfigAttribute>& lists,
                           std::pmr::memory_resource* memory = std::pmr::get_default_resource());
};

// The attribute points of one enchanted skill, with a code per value index.
struct EnchantSkillAttribute {
  struct ValueByLevel {
    std::int16_t Level = 0;
    std::int32_t Value = 0;
    std::int16_t Type = 0;
  };
  struct Symbol {
    std::string Name;
    // Value index (1 to 3) -> level -> value, filled up to level 99.
    std::pmr::map<std::int32_t, std::pmr::map<std::int32_t, ValueByLevel>> Values;
  };

  std::int32_t ID = 0;
  Table<std::string, Symbol> Symbols;

  static EnchantSkillAttribute Parse(const pugi::xml_node& element,
                                     std::pmr::memory_resource* memory = std::pmr::get_default_resource());
};

// A skill an enchantment changes, with the properties it adds per level.
struct RelatedSkill {
  std::int32_t ID = 0;
  PropertiesByLevel<std::int32_t> Properties;  // levels 1 to 99

  static RelatedSkill Parse(const pugi::xml_node& element,
                            std::pmr::memory_resource* memory = std::pmr::get_default_resource());
};

// An enchantment of "Assets/Config/EnchantSkill.xml".
struct EnchantSkill {
  std::int32_t ID = 0;
  std::string Name;
  Table<std::int32_t, RelatedSkill> RelatedSkills;  // file order

  static EnchantSkill Parse(const pugi::xml_node& element,
                            std::pmr::memory_resource* memory = std::pmr::get_default_resource());
};

// A triggered skill of "Assets/Config/AutoSkill.xml".
struct AutoSkill {
  struct ValueByLevel {
    std::uint8_t Level = 0;
    std::int32_t Value = 0;
  };
  using Levels = std::pmr::map<std::uint8_t, ValueByLevel>;

  AutoSkill() = default;
  // With its levels on `memory`.
  explicit AutoSkill(std::pmr::memory_resource* memory)
      : CastPercentByLevel(memory), CastSkillLevelByLevel(memory), DelayPerCastByLevel(memory),
        MaxCastCountByLevel(memory) {}

  std::int32_t StackCount = 0;
  std::int32_t ID = 0;
  std::string Name;
  std::int32_t Type = 0;
  Levels CastPercentByLevel;
  std::int32_t CastSkillID = 0;
  Levels CastSkillLevelByLevel;
  std::int32_t ParentSkillID = 0;
  Levels DelayPerCastByLevel;
  Levels MaxCastCountByLevel;
  std::int32_t ActivateIfLostBuff = 0;
  bool ActivateIfHitTarget = false;
  std::int32_t ActivateWhenHPPercentDropBelow = 0;
  bool ActivateWhenBeHit = false;
  bool ActivateWhenDoCritHit = false;
  bool ActivateAfterDie = false;
  std::int32_t ActivateAfterDoTotalCritHit = 0;
  std::vector<std::int32_t> ActivateWhenBeHitBySkills;
  std::vector<std::int32_t> ActivateWhenHitWithSkills;
  std::int32_t ActivateIfNoUseSkillForFrame = 0;
  std::int32_t ActivateIfNoUseSkillCauseLostInvisibilityForFrame = 0;
  std::int32_t ActivateEachFrame = 0;

  static AutoSkill Parse(const pugi::xml_node& element,
                         std::pmr::memory_resource* memory = std::pmr::get_default_resource());
  // A level text: "{level,value}" groups filled like the attribute points, or one integer for
  // every level 1 to 99. GameDataError naming the element and the attribute when it is neither,
  // or a level is not 0 to 255 or a value not a 32-bit integer.
  static Levels AnalysisValueByLevel(const pugi::xml_node& element, const char* attribute,
                                     std::pmr::memory_resource* memory = std::pmr::get_default_resource());
};

// An effect drawn over a character in a state, of "Assets/Config/StateEffect.xml".
struct StateEffectXML {
  std::int32_t ID = 0;
  std::string PosType;
  std::int32_t Layer = 0;
  std::string EffectBundle;  // the effect's sprite archive
  std::string IconBundle;
  std::string IconName;
  bool Loop = false;
  bool IsBuff = false;
  std::string Description;
  std::int32_t PosX = 0;
  std::int32_t PosY = 0;

  StateEffectXML Clone() const { return *this; }

  static StateEffectXML Parse(const pugi::xml_node& element);
};

// A bullet's flight, of "Assets/Config/BulletConfig.xml".
struct BulletConfig {
  std::int32_t ID = 0;
  std::string Name;
  std::int32_t MoveKind = 0;
  bool IsFollowTarget = false;
  std::int32_t StartHeight = 0;
  std::int32_t ExplodeRadius = 0;
  std::int32_t DamageInterval = 0;
  std::int32_t LifeTime = 0;
  std::int32_t MoveSpeed = 0;
  bool LoopAnimation = false;
  std::int32_t ExplodeRadiusAddTimes = 0;

  static BulletConfig Parse(const pugi::xml_node& element);
};

}  // namespace game

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace game {

// The sub-records of an item template. Every attribute is optional: a missing text is empty and
// a missing number 0 unless the field says otherwise. Parse throws GameDataError naming the
// element and the attribute for a malformed value.

// A basic property and the ranges of its three values.
struct BasicProp {
  std::string BasicPropType;  // a MAGIC_ATTRIB symbol
  std::int64_t BasicPropPA1Min = 0;
  std::int64_t BasicPropPA1Max = 0;
  std::int64_t BasicPropPA2Min = 0;
  std::int64_t BasicPropPA2Max = 0;
  std::int64_t BasicPropPA3Min = 0;
  std::int64_t BasicPropPA3Max = 0;
  std::int8_t Index = -1;

  static BasicProp Parse(const pugi::xml_node& element);
};

// A requirement to wear the item.
struct ReqProp {
  std::uint8_t ReqPropType = 0;  // a KE_ITEM_REQUIREMENT value
  std::int64_t ReqPropValue = 0;

  static ReqProp Parse(const pugi::xml_node& element);
};

// The property an enhancement level adds.
struct ENH {
  std::uint8_t EnhTimes = 0;
  std::string EnhMAName;
  std::int64_t EnhMAPA1Min = 0;
  std::int64_t EnhMAPA1Max = 0;
  std::int64_t EnhMAPA2Min = 0;
  std::int64_t EnhMAPA2Max = 0;
  std::int64_t EnhMAPA3Min = 0;
  std::int64_t EnhMAPA3Max = 0;

  static ENH Parse(const pugi::xml_node& element);
};

// A book's starting attributes and its skills.
struct BookAttr {
  std::int64_t StrInitMin = 0;
  std::int64_t StrInitMax = 0;
  std::int64_t DexInitMin = 0;
  std::int64_t DexInitMax = 0;
  std::int64_t VitInitMin = 0;
  std::int64_t VitInitMax = 0;
  std::int64_t EngInitMin = 0;
  std::int64_t EngInitMax = 0;
  std::int64_t SkillID1 = 0;
  std::int64_t SkillID2 = 0;
  std::int64_t SkillID3 = 0;
  std::int64_t SkillID4 = 0;

  static BookAttr Parse(const pugi::xml_node& element);
};

struct Medicine {
  std::string MagicName;
  std::int64_t Value = 0;

  static Medicine Parse(const pugi::xml_node& element);
};

// A green, stone or hidden property tier.
struct PropMagic {
  std::string MagicName;
  std::string MagicLevel;
  bool IsActive = false;
  std::uint8_t Index = 0;

  static PropMagic Parse(const pugi::xml_node& element);
};

struct RiderProp {
  std::string RidePropType;
  std::int64_t RidePropPA1Min = 0;
  std::int64_t RidePropPA1Max = 0;
  std::int64_t RidePropPA2Min = 0;
  std::int64_t RidePropPA2Max = 0;
  std::int64_t RidePropPA3Min = 0;
  std::int64_t RidePropPA3Max = 0;

  static RiderProp Parse(const pugi::xml_node& element);
};

// An item template, keyed by ItemID in Loader::Items. A new record has ScriptID, ZhenSkillID and
// NearbyZhenSkill at -1 and everything else zero or empty; Parse gives missing attributes their
// defaults (-1 for the codes and prices, which readers take as "not set"). A list is present only
// when the element has at least one child of its name.
struct ItemData {
  std::int32_t ItemID = 0;
  std::int32_t ReqLevel = 0;
  std::string Name;
  std::string IconBundleDir;
  std::string IconAtlasName;
  std::string MapSpriteBundleDir;
  std::string MapSpriteAtlasName;
  std::int8_t Category = 0;
  std::int8_t Genre = 0;  // a KE_ITEM_GENRE value
  std::int16_t DetailType = 0;  // a KE_ITEM_EQUIP_DETAILTYPE value for equipment
  std::int16_t ParticularType = 0;
  std::uint8_t Level = 0;
  std::int8_t SuiteID = 0;
  std::string Icon;
  std::string View;
  std::string Intro;
  std::int8_t BindType = 0;
  std::int8_t Series = 0;  // an Elemental value
  std::int32_t Price = 0;
  std::int32_t ItemValue = 0;
  std::int32_t MakeCost = 0;
  std::int8_t ResMale = 0;
  std::int8_t ResFemale = 0;
  std::optional<std::vector<BasicProp>> ListBasicProp;
  std::optional<std::vector<ReqProp>> ListReqProp;
  std::optional<std::vector<ENH>> ListEnhance;
  std::optional<BookAttr> BookProperty;
  std::optional<std::vector<Medicine>> MedicineProp;
  std::optional<std::vector<PropMagic>> GreenProp;
  std::optional<std::vector<PropMagic>> StoneProp;
  std::optional<std::vector<PropMagic>> HiddenProp;
  // Qualified: the member takes the record's name.
  std::optional<std::vector<game::RiderProp>> RiderProp;
  std::int16_t FightPower = 0;
  bool IsArtifact = false;
  std::int32_t ScriptID = -1;
  std::int32_t ZhenSkillID = -1;
  std::int32_t NearbyZhenSkill = -1;

  // From an item element (any name). A malformed child is reported under the item.
  static ItemData Parse(const pugi::xml_node& element);

  // Genres 1 to 4; companion equipment (7) does not count.
  bool IsEquip() const;
  bool IsMedicine() const;
  // A genre-18 item that names its script.
  bool IsScriptItem() const;
  // "ID = 1001, Name = ..., Value = <ItemValue>".
  std::string ToString() const;
};

}  // namespace game

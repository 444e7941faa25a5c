#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "data/Enum.h"

namespace game {

struct ItemData;

// The rule tables that item descriptions and the forge windows read. Every attribute Parse reads
// is required: a missing or malformed one throws GameDataError naming the element and attribute.

// The value ranges of one magic attribute at one level.
struct MagicAttribLevel {
  std::string Name;
  std::int32_t Level = 0;
  std::string MagicName;
  std::int32_t MAGIC_ID = 0;
  std::int32_t MA1Min = 0;
  std::int32_t MA1Max = 0;
  std::int32_t MA2Min = 0;
  std::int32_t MA2Max = 0;
  std::int32_t MA3Min = 0;
  std::int32_t MA3Max = 0;
  double ReqLevel = 0;
  std::int32_t ItemValue = 0;
  std::int32_t Series = 0;
  // Not in the file; they stay at their defaults.
  std::string Suffix;
  bool IsDarkness = false;
  std::int32_t MA4Min = 0;
  std::int32_t MA4Max = 0;
  std::int32_t MA5Min = 0;
  std::int32_t MA5Max = 0;
  // One weight per equipment kind, likewise left 0.
  std::int64_t SWORD = 0, BLADE = 0, WAND = 0, SPEAR = 0, HAMMER = 0, DUALBLADES = 0, DARTS = 0, KNIFE = 0,
               CROSSBOW = 0, ARMOR = 0, RING = 0, NECKLACE = 0, AMULET = 0, BOOT = 0, BELT = 0, HELM = 0, CUFF = 0,
               SACHET = 0, PENDANT = 0, METAL = 0, WOOD = 0, WATER = 0, FIRE = 0, EARTH = 0, PET_HELM = 0,
               PET_ARMOR = 0, PET_AMULET = 0, PET_BELT = 0, PET_WEAPON = 0, PET_BOOT = 0, PET_CUFF = 0,
               PET_NECK = 0, PET_RING = 0;

  static MagicAttribLevel Parse(const pugi::xml_node& element);
};

// One property a suit grants.
struct SuiteActive {
  std::string SuiteName;  // a MAGIC_ATTRIB symbol
  std::int64_t SuiteMAPA1 = 0;
  std::int64_t SuiteMAPA2 = 0;
  std::int64_t SuiteMAPA3 = 0;

  static SuiteActive Parse(const pugi::xml_node& element);
};

// A suit: the item name it expects at each position and the properties it grants.
struct SuiteActiveProp {
  std::int8_t SuiteID = 0;
  std::string Name;
  std::string Head;
  std::string Body;
  std::string Belt;
  std::string Weapon;
  std::string Foot;
  std::string Cuff;
  std::string Amulet;
  std::string Ring;
  std::string Necklace;
  std::string Pendant;
  std::vector<SuiteActive> ListActive;

  static SuiteActiveProp Parse(const pugi::xml_node& element);
};

// The two equipment positions whose worn items' elements decide whether the hidden properties of
// the item at a position are active.
struct ActiveByItem {
  std::uint8_t Pos1 = 0;
  std::uint8_t Pos2 = 0;
};

// ---- the item value and star calculation

struct MagicSource {
  std::string MagicName;
  std::int32_t Index = 0;

  static MagicSource Parse(const pugi::xml_node& element);
};

struct MagicDesc {
  std::string MagicName;
  std::vector<std::int32_t> ListValue;  // the attribute split at "|"

  static MagicDesc Parse(const pugi::xml_node& element);
};

// The child Magic_Combine_Def.
struct MagicCombine {
  std::vector<MagicSource> MagicSourceDef;
  std::vector<MagicDesc> MagicDescDef;

  static MagicCombine Parse(const pugi::xml_node& element);
};

struct Equip_Type_Rate {
  Enum::KE_ITEM_EQUIP_DETAILTYPE EquipType{};  // given by member name
  std::int32_t Value = 0;

  static Equip_Type_Rate Parse(const pugi::xml_node& element);
};

struct Enhance_Value {
  std::int32_t EnhanceTimes = 0;
  std::int32_t Value = 0;

  static Enhance_Value Parse(const pugi::xml_node& element);
};

struct Strengthen_Value {
  std::int32_t StrengthenTimes = 0;
  std::int32_t Value = 0;

  static Strengthen_Value Parse(const pugi::xml_node& element);
};

struct Equip_StarLevel {
  std::int32_t EQUIP_DETAIL_TYPE = 0;
  std::int32_t STAR_LEVEL = 0;
  std::int64_t EQUIP_LEVEL_1 = 0, EQUIP_LEVEL_2 = 0, EQUIP_LEVEL_3 = 0, EQUIP_LEVEL_4 = 0, EQUIP_LEVEL_5 = 0,
               EQUIP_LEVEL_6 = 0, EQUIP_LEVEL_7 = 0, EQUIP_LEVEL_8 = 0, EQUIP_LEVEL_9 = 0, EQUIP_LEVEL_10 = 0,
               EQUIP_LEVEL_11 = 0, EQUIP_LEVEL_12 = 0, EQUIP_LEVEL_13 = 0, EQUIP_LEVEL_14 = 0, EQUIP_LEVEL_15 = 0,
               EQUIP_LEVEL_16 = 0;

  static Equip_StarLevel Parse(const pugi::xml_node& element);
};

struct Equip_Random_Pos {
  std::int32_t MAGIC_POS = 0;
  std::int32_t Value = 0;

  static Equip_Random_Pos Parse(const pugi::xml_node& element);
};

// The enhancement preview: the chance shown (at most 100), the fee and the uncapped chance.
struct CalcProb {
  double nProb = 0;
  std::int64_t nMoney = 0;
  double nTrueProb = 0;
};
// The compose preview: the two possible products with their chances, and the fee.
struct ComposeItem {
  const ItemData* nItemMinLevel = nullptr;  // a template of Loader::Items
  std::int32_t nMinLevelRate = 0;
  const ItemData* nItemMaxLevel = nullptr;
  std::int32_t nMaxLevelRate = 0;
  std::int32_t nFee = 0;
};

// One kind of stone a split pays out, with how many of it (2^31-1 at most).
struct CrystalStoneCount {
  const ItemData* Item = nullptr;  // a template of Loader::Items
  std::int32_t Count = 0;
};

struct Equip_Level {
  using CalcProb = ::game::CalcProb;
  using ComposeItem = ::game::ComposeItem;

  std::int32_t Level = 0;
  std::int32_t Value = 0;

  static Equip_Level Parse(const pugi::xml_node& element);
};

struct StarLevelStruct {
  std::int64_t Value = 0;
  std::int32_t StarLevel = 0;
  std::string NameColor;
  std::int32_t EmptyStar = 0;
  std::int32_t FillStar = 0;

  static StarLevelStruct Parse(const pugi::xml_node& element);
};

// Each list from the root's children of the list's name.
struct ItemValueCaculation {
  MagicCombine Magic_Combine_Def;
  std::vector<Equip_Type_Rate> List_Equip_Type_Rate;
  std::vector<Enhance_Value> List_Enhance_Value;
  std::vector<Strengthen_Value> List_Strengthen_Value;
  std::vector<Equip_StarLevel> List_Equip_StarLevel;
  std::vector<Equip_Random_Pos> List_Equip_Random_Pos;
  std::vector<Equip_Level> List_Equip_Level;
  std::vector<StarLevelStruct> List_StarLevelStruct;

  // A root without Magic_Combine_Def is an error.
  static ItemValueCaculation Parse(const pugi::xml_node& root);
};

// ---- signets and refining

struct SingNetExp {
  std::int16_t Level = 0;
  std::int32_t UpgardeExp = 0;
  std::int32_t Value = 0;

  static SingNetExp Parse(const pugi::xml_node& element);
};

struct EquipRefineXML {
  std::int32_t RecipeItemID = 0;    // RefineId
  std::int32_t SourceEquipID = 0;   // SourceItem
  std::int32_t ProductEquipID = 0;  // ProduceItem
  std::int32_t Fee = 0;

  static EquipRefineXML Parse(const pugi::xml_node& element);
};

struct EquipRefineStoneXML {
  std::int32_t SourceEquipID = 0;   // SourceItem
  std::int32_t SourceEquipID1 = 0;  // SourceItem1
  std::int32_t SourceEquipID2 = 0;  // SourceItem2
  std::int32_t SourceEquipID3 = 0;  // SourceItem3
  std::int32_t ProductEquipID = 0;  // ProduceItem
  std::int32_t Fee = 0;

  static EquipRefineStoneXML Parse(const pugi::xml_node& element);
};

// ---- life skills

struct LifeSkillData {
  std::string Name;
  std::uint8_t Gene = 0;
  std::uint8_t Belong = 0;

  static LifeSkillData Parse(const pugi::xml_node& element);
};

struct RecipeDesc {
  std::int16_t KindId = 0;
  std::string Name;

  static RecipeDesc Parse(const pugi::xml_node& element);
};

struct ItemCraf {
  std::uint8_t Rate = 0;
  std::int32_t ItemTemplateID = 0;

  static ItemCraf Parse(const pugi::xml_node& element);
};

struct ItemStuff {
  std::uint8_t Number = 0;
  std::int32_t ItemTemplateID = 0;

  static ItemStuff Parse(const pugi::xml_node& element);
};

struct Recipe {
  std::int16_t ID = 0;
  std::int8_t Category = 0;
  std::int16_t Kind = 0;
  std::uint8_t Belong = 0;
  std::uint8_t SkillLevel = 0;
  std::int32_t Cost = 0;
  std::int32_t ExpGain = 0;
  std::int32_t MakeTime = 0;
  std::vector<ItemCraf> ListProduceOut;
  std::vector<ItemStuff> ListStuffRequest;

  static Recipe Parse(const pugi::xml_node& element);
};

struct LifeSkillExp {
  std::int16_t Level = 0;
  std::int32_t Exp = 0;

  static LifeSkillExp Parse(const pugi::xml_node& element);
};

// Each list from the root's children of the list's name.
struct LifeSkill {
  std::vector<LifeSkillData> TotalSkill;
  std::vector<RecipeDesc> TotalRecipeDesc;
  std::vector<Recipe> TotalRecipe;
  std::vector<LifeSkillExp> TotalExp;

  static LifeSkill Parse(const pugi::xml_node& root);
};

}  // namespace game

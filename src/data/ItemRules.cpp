/*
 * Turns the XML of the rule tables into plain records, strictly: each attribute is fetched through
 * a required read, so bad data stops the load instead of leaving a default behind. The two root
 * parsers, for item values and life skills, collect their lists by child name and hand each child
 * to its record's own Parse. Records that hold lists themselves go through a second helper, which
 * adds the parent's name to any error. Nothing is shared between calls, and an exception discards
 * whatever was built so far.
 */
#include "data/ItemRules.h"

#include <array>
#include <optional>

#include <fmt/format.h>

#include "data/SignedByte.h"
#include "data/XmlAttributes.h"

namespace game {

namespace {

using A = XmlAttributes;

// The three shorthands fix the type an attribute is read as. Fields of other widths call Required,
// or RequiredSignedByte, directly.
std::int32_t Int(const pugi::xml_node& e, const char* name) { return A::Required<std::int32_t>(e, name); }
std::int64_t Long(const pugi::xml_node& e, const char* name) { return A::Required<std::int64_t>(e, name); }
std::string Text(const pugi::xml_node& e, const char* name) { return A::Required<std::string>(e, name); }

// Every child of that name, in document order.
template <class Record>
std::vector<Record> Children(const pugi::xml_node& parent, const char* name) {
  // No child of that name gives an empty list, not an error. One bad child throws out of the loop,
  // and the records already read are lost with the list.
  std::vector<Record> list;
  for (pugi::xml_node child : parent.children(name)) list.push_back(Record::Parse(child));
  return list;
}

// The same for the children of a record, whose errors name the record too: the child's place
// alone does not say which record it belongs to.
template <class Record>
std::vector<Record> NestedChildren(const pugi::xml_node& parent, const char* name) {
  // Puts the parent's record name and a colon before the child's message, so the text reads from
  // the outside in. Only GameDataError is rewritten; other exceptions pass through untouched.
  try {
    return Children<Record>(parent, name);
  } catch (const GameDataError& e) {
    throw GameDataError(fmt::format("{0}: {1}", A::RecordName(parent), e.what()));
  }
}

}  // namespace

MagicAttribLevel MagicAttribLevel::Parse(const pugi::xml_node& e) {
  MagicAttribLevel r;
  r.Name = Text(e, "Name");
  r.Level = Int(e, "Level");
  r.MagicName = Text(e, "MagicName");
  r.MAGIC_ID = Int(e, "MAGIC_ID");
  r.MA1Min = Int(e, "MA1Min");
  r.MA1Max = Int(e, "MA1Max");
  r.MA2Min = Int(e, "MA2Min");
  r.MA2Max = Int(e, "MA2Max");
  r.MA3Min = Int(e, "MA3Min");
  r.MA3Max = Int(e, "MA3Max");
  // The one fractional value in this record; the other numbers are read as 32-bit integers.
  r.ReqLevel = A::Required<double>(e, "ReqLevel");
  r.ItemValue = Int(e, "ItemValue");
  r.Series = Int(e, "Series");
  return r;
}

SuiteActive SuiteActive::Parse(const pugi::xml_node& e) {
  SuiteActive r;
  r.SuiteName = Text(e, "SuiteName");
  r.SuiteMAPA1 = Long(e, "SuiteMAPA1");
  r.SuiteMAPA2 = Long(e, "SuiteMAPA2");
  r.SuiteMAPA3 = Long(e, "SuiteMAPA3");
  return r;
}

SuiteActiveProp SuiteActiveProp::Parse(const pugi::xml_node& e) {
  SuiteActiveProp r;
  r.SuiteID = RequiredSignedByte(e, "SuiteID");
  r.Name = Text(e, "Name");
  r.Head = Text(e, "Head");
  r.Body = Text(e, "Body");
  r.Belt = Text(e, "Belt");
  r.Weapon = Text(e, "Weapon");
  r.Foot = Text(e, "Foot");
  r.Cuff = Text(e, "Cuff");
  r.Amulet = Text(e, "Amulet");
  r.Ring = Text(e, "Ring");
  r.Necklace = Text(e, "Necklace");
  r.Pendant = Text(e, "Pendant");
  // Nested, so a bad property is reported under its suit. A suit without any ListActive child is
  // accepted with an empty list.
  r.ListActive = NestedChildren<SuiteActive>(e, "ListActive");
  return r;
}

// Braces fill the fields in declaration order and evaluate from left to right, so the first bad
// attribute is the one reported. The short parsers below work the same way: reordering a struct's
// fields means reordering its braces too.
MagicSource MagicSource::Parse(const pugi::xml_node& e) { return {Text(e, "MagicName"), Int(e, "Index")}; }

MagicDesc MagicDesc::Parse(const pugi::xml_node& e) {
  MagicDesc r;
  r.MagicName = Text(e, "MagicName");
  // An empty text is an empty list; otherwise every value between the bars must be a number.
  if (!Text(e, "ListValue").empty()) r.ListValue = A::RequiredList<std::int32_t>(e, "ListValue", '|');
  return r;
}

MagicCombine MagicCombine::Parse(const pugi::xml_node& e) {
  MagicCombine r;
  r.MagicSourceDef = NestedChildren<MagicSource>(e, "MagicSourceDef");
  r.MagicDescDef = NestedChildren<MagicDesc>(e, "MagicDescDef");
  return r;
}

Equip_Type_Rate Equip_Type_Rate::Parse(const pugi::xml_node& e) {
  Equip_Type_Rate r;
  std::string name = Text(e, "EquipType");
  // The file gives the type by member name, not by number, and an unknown name yields no value.
  std::optional<Enum::KE_ITEM_EQUIP_DETAILTYPE> type = Enum::FromName<Enum::KE_ITEM_EQUIP_DETAILTYPE>(name);
  // The next line dereferences type, so this relies on Fail throwing and not returning.
  if (!type) A::Fail(e, "EquipType", fmt::format("= \"{0}\" names no KE_ITEM_EQUIP_DETAILTYPE member", name));
  r.EquipType = *type;
  r.Value = Int(e, "Value");
  return r;
}

Enhance_Value Enhance_Value::Parse(const pugi::xml_node& e) { return {Int(e, "EnhanceTimes"), Int(e, "Value")}; }

Strengthen_Value Strengthen_Value::Parse(const pugi::xml_node& e) {
  return {Int(e, "StrengthenTimes"), Int(e, "Value")};
}

Equip_StarLevel Equip_StarLevel::Parse(const pugi::xml_node& e) {
  using L = Equip_StarLevel;
  // Pointers to the sixteen level fields, so that one loop can fill them. Position matters: entry
  // i receives the attribute numbered i + 1, and a misplaced entry would compile and silently swap
  // two levels.
  static constexpr std::array<std::int64_t L::*, 16> kLevels = {
      &L::EQUIP_LEVEL_1,  &L::EQUIP_LEVEL_2,  &L::EQUIP_LEVEL_3,  &L::EQUIP_LEVEL_4,
      &L::EQUIP_LEVEL_5,  &L::EQUIP_LEVEL_6,  &L::EQUIP_LEVEL_7,  &L::EQUIP_LEVEL_8,
      &L::EQUIP_LEVEL_9,  &L::EQUIP_LEVEL_10, &L::EQUIP_LEVEL_11, &L::EQUIP_LEVEL_12,
      &L::EQUIP_LEVEL_13, &L::EQUIP_LEVEL_14, &L::EQUIP_LEVEL_15, &L::EQUIP_LEVEL_16};
  L r;
  r.EQUIP_DETAIL_TYPE = Int(e, "EQUIP_DETAIL_TYPE");
  r.STAR_LEVEL = Int(e, "STAR_LEVEL");
  // With i = 0 the name is EQUIP_LEVEL_1, with i = 15 it is EQUIP_LEVEL_16. The formatted name is
  // a temporary that lives until the end of the statement, long enough for the read.
  for (std::size_t i = 0; i < kLevels.size(); ++i)
    r.*kLevels[i] = Long(e, fmt::format("EQUIP_LEVEL_{0}", i + 1).c_str());
  return r;
}

Equip_Random_Pos Equip_Random_Pos::Parse(const pugi::xml_node& e) { return {Int(e, "MAGIC_POS"), Int(e, "Value")}; }

Equip_Level Equip_Level::Parse(const pugi::xml_node& e) { return {Int(e, "Level"), Int(e, "Value")}; }

StarLevelStruct StarLevelStruct::Parse(const pugi::xml_node& e) {
  StarLevelStruct r;
  r.Value = Long(e, "Value");
  r.StarLevel = Int(e, "StarLevel");
  r.NameColor = Text(e, "NameColor");
  r.EmptyStar = Int(e, "EmptyStar");
  r.FillStar = Int(e, "FillStar");
  return r;
}

ItemValueCaculation ItemValueCaculation::Parse(const pugi::xml_node& root) {
  ItemValueCaculation r;
  // The only child element that must exist; the lists below may each be empty. It is read first,
  // so its absence is reported before any fault in the lists.
  r.Magic_Combine_Def = MagicCombine::Parse(A::RequiredChild(root, "Magic_Combine_Def"));
  r.List_Equip_Type_Rate = Children<Equip_Type_Rate>(root, "List_Equip_Type_Rate");
  r.List_Enhance_Value = Children<Enhance_Value>(root, "List_Enhance_Value");
  r.List_Strengthen_Value = Children<Strengthen_Value>(root, "List_Strengthen_Value");
  r.List_Equip_StarLevel = Children<Equip_StarLevel>(root, "List_Equip_StarLevel");
  r.List_Equip_Random_Pos = Children<Equip_Random_Pos>(root, "List_Equip_Random_Pos");
  r.List_Equip_Level = Children<Equip_Level>(root, "List_Equip_Level");
  r.List_StarLevelStruct = Children<StarLevelStruct>(root, "List_StarLevelStruct");
  return r;
}

SingNetExp SingNetExp::Parse(const pugi::xml_node& e) {
  // Braces refuse a narrowing conversion, so the 16-bit Level needs its own Required type; Int
  // would not compile here.
  return {A::Required<std::int16_t>(e, "Level"), Int(e, "UpgardeExp"), Int(e, "Value")};
}

EquipRefineXML EquipRefineXML::Parse(const pugi::xml_node& e) {
  // All four values are 32-bit integers, so the compiler cannot catch a swapped pair. The order
  // must follow the struct, whose field names differ from the attribute names.
  return {Int(e, "RefineId"), Int(e, "SourceItem"), Int(e, "ProduceItem"), Int(e, "Fee")};
}

EquipRefineStoneXML EquipRefineStoneXML::Parse(const pugi::xml_node& e) {
  // The product comes fifth, after all four sources, as in the struct.
  return {Int(e, "SourceItem"),  Int(e, "SourceItem1"), Int(e, "SourceItem2"),
          Int(e, "SourceItem3"), Int(e, "ProduceItem"), Int(e, "Fee")};
}

LifeSkillData LifeSkillData::Parse(const pugi::xml_node& e) {
  return {Text(e, "Name"), A::Required<std::uint8_t>(e, "Gene"), A::Required<std::uint8_t>(e, "Belong")};
}

RecipeDesc RecipeDesc::Parse(const pugi::xml_node& e) {
  return {A::Required<std::int16_t>(e, "KindId"), Text(e, "Name")};
}

ItemCraf ItemCraf::Parse(const pugi::xml_node& e) {
  return {A::Required<std::uint8_t>(e, "Rate"), Int(e, "ItemTemplateID")};
}

ItemStuff ItemStuff::Parse(const pugi::xml_node& e) {
  return {A::Required<std::uint8_t>(e, "Number"), Int(e, "ItemTemplateID")};
}

Recipe Recipe::Parse(const pugi::xml_node& e) {
  Recipe r;
  r.ID = A::Required<std::int16_t>(e, "ID");
  r.Category = RequiredSignedByte(e, "Category");
  r.Kind = A::Required<std::int16_t>(e, "Kind");
  r.Belong = A::Required<std::uint8_t>(e, "Belong");
  r.SkillLevel = A::Required<std::uint8_t>(e, "SkillLevel");
  r.Cost = Int(e, "Cost");
  r.ExpGain = Int(e, "ExpGain");
  r.MakeTime = Int(e, "MakeTime");
  // Both lists are nested, so a bad product or material is reported under its recipe. Either may
  // be empty.
  r.ListProduceOut = NestedChildren<ItemCraf>(e, "ListProduceOut");
  r.ListStuffRequest = NestedChildren<ItemStuff>(e, "ListStuffRequest");
  return r;
}

LifeSkillExp LifeSkillExp::Parse(const pugi::xml_node& e) {
  return {A::Required<std::int16_t>(e, "Level"), Int(e, "Exp")};
}

LifeSkill LifeSkill::Parse(const pugi::xml_node& root) {
  LifeSkill r;
  // Plain Children is enough here because the lists hang directly from the root, and no parent
  // record needs naming.
  r.TotalSkill = Children<LifeSkillData>(root, "TotalSkill");
  r.TotalRecipeDesc = Children<RecipeDesc>(root, "TotalRecipeDesc");
  r.TotalRecipe = Children<Recipe>(root, "TotalRecipe");
  r.TotalExp = Children<LifeSkillExp>(root, "TotalExp");
  return r;
}

}  // namespace game

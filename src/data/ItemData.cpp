/*
 * Builds item records from XML elements and answers a few questions about an item's kind.
 * ItemData::Parse reads the item's own attributes through an index and hands its child elements to
 * the Parse functions of the smaller record types, by way of Children for repeated elements and
 * Child for a single one. Child puts the item's name in front of errors from below. The kind tests
 * work on the stored fields alone, so they are meaningful only after parsing, and they rely on the
 * -1 fallbacks chosen there.
 */
#include "data/ItemData.h"

#include <fmt/format.h>

#include "data/SignedByte.h"
#include "data/XmlAttributes.h"

namespace game {

namespace {

// From an element or, for an item's many attributes, from its index.
template <class Source>
std::string Text(const Source& e, const char* name) {
  // Passes an empty string as the fallback, so afterwards an attribute that is absent looks the
  // same as one that is present but empty.
  return XmlAttributes::Optional<std::string>(e, name, {});
}

// The 64-bit reader for the numeric ranges and ids of the child records, with 0 as the fallback.
// In those records a missing bound therefore cannot be told from a written 0.
template <class Source>
std::int64_t Long(const Source& e, const char* name) {
  return XmlAttributes::Optional<std::int64_t>(e, name, 0);
}

// A child's error is reported under the item, since the child's place alone does not say which
// item it is in.
template <class Record>
Record Child(const pugi::xml_node& item, const pugi::xml_node& child) {
  try {
    return Record::Parse(child);
  } catch (const GameDataError& e) {
    // Replaces the error with one of the same type, so callers need a single catch. Other
    // exception types pass through without the item's name.
    throw GameDataError(fmt::format("{0}: {1}", XmlAttributes::RecordName(item), e.what()));
  }
}

// Every child of that name, in document order; none at all gives no list.
template <class Record>
std::optional<std::vector<Record>> Children(const pugi::xml_node& item, const char* name) {
  // Starts without a value, which keeps "no such element" apart from a list. When a list is
  // returned it has at least one record, so callers must check the optional but need not expect an
  // empty vector.
  std::optional<std::vector<Record>> list;
  for (pugi::xml_node child : item.children(name)) {
    if (!list) list.emplace();
    // A child that fails to parse throws from here, so the whole item is given up and no partly
    // filled list is returned.
    list->push_back(Child<Record>(item, child));
  }
  return list;
}

}  // namespace

BasicProp BasicProp::Parse(const pugi::xml_node& e) {
  BasicProp r;
  r.BasicPropType = Text(e, "BasicPropType");
  r.BasicPropPA1Min = Long(e, "BasicPropPA1Min");
  r.BasicPropPA1Max = Long(e, "BasicPropPA1Max");
  r.BasicPropPA2Min = Long(e, "BasicPropPA2Min");
  r.BasicPropPA2Max = Long(e, "BasicPropPA2Max");
  r.BasicPropPA3Min = Long(e, "BasicPropPA3Min");
  r.BasicPropPA3Max = Long(e, "BasicPropPA3Max");
  // The fallback is -1 and not 0, so a missing index stays different from a written 0. PropMagic's
  // Index is unsigned and falls back to 0, where that difference is lost.
  r.Index = OptionalSignedByte(e, "Index", -1);
  return r;
}

ReqProp ReqProp::Parse(const pugi::xml_node& e) {
  ReqProp r;
  r.ReqPropType = XmlAttributes::Optional<std::uint8_t>(e, "ReqPropType", 0);
  r.ReqPropValue = Long(e, "ReqPropValue");
  return r;
}

ENH ENH::Parse(const pugi::xml_node& e) {
  ENH r;
  r.EnhTimes = XmlAttributes::Optional<std::uint8_t>(e, "EnhTimes", 0);
  r.EnhMAName = Text(e, "EnhMAName");
  r.EnhMAPA1Min = Long(e, "EnhMAPA1Min");
  r.EnhMAPA1Max = Long(e, "EnhMAPA1Max");
  r.EnhMAPA2Min = Long(e, "EnhMAPA2Min");
  r.EnhMAPA2Max = Long(e, "EnhMAPA2Max");
  r.EnhMAPA3Min = Long(e, "EnhMAPA3Min");
  r.EnhMAPA3Max = Long(e, "EnhMAPA3Max");
  return r;
}

BookAttr BookAttr::Parse(const pugi::xml_node& e) {
  BookAttr r;
  r.StrInitMin = Long(e, "StrInitMin");
  r.StrInitMax = Long(e, "StrInitMax");
  r.DexInitMin = Long(e, "DexInitMin");
  r.DexInitMax = Long(e, "DexInitMax");
  r.VitInitMin = Long(e, "VitInitMin");
  r.VitInitMax = Long(e, "VitInitMax");
  r.EngInitMin = Long(e, "EngInitMin");
  r.EngInitMax = Long(e, "EngInitMax");
  r.SkillID1 = Long(e, "SkillID1");
  r.SkillID2 = Long(e, "SkillID2");
  r.SkillID3 = Long(e, "SkillID3");
  r.SkillID4 = Long(e, "SkillID4");
  return r;
}

Medicine Medicine::Parse(const pugi::xml_node& e) {
  Medicine r;
  r.MagicName = Text(e, "MagicName");
  r.Value = Long(e, "Value");
  return r;
}

PropMagic PropMagic::Parse(const pugi::xml_node& e) {
  PropMagic r;
  r.MagicName = Text(e, "MagicName");
  r.MagicLevel = Text(e, "MagicLevel");
  r.IsActive = XmlAttributes::Optional<bool>(e, "IsActive", false);
  r.Index = XmlAttributes::Optional<std::uint8_t>(e, "Index", 0);
  return r;
}

RiderProp RiderProp::Parse(const pugi::xml_node& e) {
  RiderProp r;
  r.RidePropType = Text(e, "RidePropType");
  r.RidePropPA1Min = Long(e, "RidePropPA1Min");
  r.RidePropPA1Max = Long(e, "RidePropPA1Max");
  r.RidePropPA2Min = Long(e, "RidePropPA2Min");
  r.RidePropPA2Max = Long(e, "RidePropPA2Max");
  r.RidePropPA3Min = Long(e, "RidePropPA3Min");
  r.RidePropPA3Max = Long(e, "RidePropPA3Max");
  return r;
}

// ItemID is the one attribute read as required; the rest have fallbacks. Errors in the item's own
// attributes leave here as they are, and only those from child elements pass through Child.
ItemData ItemData::Parse(const pugi::xml_node& e) {
  using A = XmlAttributes;
  // Built once for the many lookups by name below. It serves attributes only, so child elements
  // are still taken from e.
  const XmlAttributeIndex a(e);
  ItemData r;
  r.ItemID = A::Required<std::int32_t>(a, "ItemID");
  r.ReqLevel = A::Optional<std::int32_t>(a, "ReqLevel", 0);
  r.Name = Text(a, "Name");
  r.IconBundleDir = Text(a, "IconBundleDir");
  r.IconAtlasName = Text(a, "IconAtlasName");
  r.MapSpriteBundleDir = Text(a, "MapSpriteBundleDir");
  r.MapSpriteAtlasName = Text(a, "MapSpriteAtlasName");
  r.Category = OptionalSignedByte(a, "Category", -1);
  r.Genre = OptionalSignedByte(a, "Genre", -1);
  r.DetailType = A::Optional<std::int16_t>(a, "DetailType", -1);
  r.ParticularType = A::Optional<std::int16_t>(a, "ParticularType", -1);
  // Level is unsigned, so its fallback is 0 where most of the numeric fields around it use -1 for
  // "not given".
  r.Level = A::Optional<std::uint8_t>(a, "Level", 0);
  r.SuiteID = OptionalSignedByte(a, "SuiteID", -1);
  r.Icon = Text(a, "Icon");
  r.View = Text(a, "View");
  r.Intro = Text(a, "Intro");
  r.BindType = OptionalSignedByte(a, "BindType", -1);
  r.Series = OptionalSignedByte(a, "Series", -1);
  r.Price = A::Optional<std::int32_t>(a, "Price", -1);
  r.ItemValue = A::Optional<std::int32_t>(a, "ItemValue", -1);
  r.MakeCost = A::Optional<std::int32_t>(a, "MakeCost", -1);
  r.ResMale = OptionalSignedByte(a, "ResMale", -1);
  r.ResFemale = OptionalSignedByte(a, "ResFemale", -1);
  r.ListBasicProp = Children<BasicProp>(e, "ListBasicProp");
  r.ListReqProp = Children<ReqProp>(e, "ListReqProp");
  r.ListEnhance = Children<ENH>(e, "ListEnhance");
  // child returns the first element of that name, or a null node that tests false. Further
  // BookAttr elements are ignored, and without one BookProperty is left unset.
  if (pugi::xml_node book = e.child("BookAttr")) r.BookProperty = Child<BookAttr>(e, book);
  r.MedicineProp = Children<Medicine>(e, "MedicineProp");
  r.GreenProp = Children<PropMagic>(e, "GreenProp");
  r.StoneProp = Children<PropMagic>(e, "StoneProp");
  r.HiddenProp = Children<PropMagic>(e, "HiddenProp");
  // The type needs its namespace here, because inside ItemData the bare name RiderProp means the
  // member.
  r.RiderProp = Children<game::RiderProp>(e, "RiderProp");
  r.FightPower = A::Optional<std::int16_t>(a, "FightPower", -1);
  r.IsArtifact = A::Optional<bool>(a, "IsArtifact", false);
  r.ScriptID = A::Optional<std::int32_t>(a, "ScriptID", -1);
  r.ZhenSkillID = A::Optional<std::int32_t>(a, "ZhenSkillID", -1);
  r.NearbyZhenSkill = A::Optional<std::int32_t>(a, "NearbyZhenSkill", -1);
  return r;
}

// The range matches item_equip_general to item_equip_green in KE_ITEM_GENRE. An item without a
// Genre has -1 and is not equipment.
bool ItemData::IsEquip() const { return Genre >= 1 && Genre <= 4; }

bool ItemData::IsMedicine() const { return !IsEquip() && Genre == 17; }

// Genre 18 alone is not enough. Parse leaves ScriptID at -1 when the attribute is missing, so such
// an item is not reported as a script item.
bool ItemData::IsScriptItem() const { return !IsEquip() && Genre == 18 && ScriptID != -1; }

// A one-line text for messages. An item whose ItemValue was not given shows "Value = -1".
std::string ItemData::ToString() const {
  return fmt::format("ID = {0}, Name = {1}, Value = {2}", ItemID, Name, ItemValue);
}

}  // namespace game

/*
 * Reads skill data from XML elements into the structures that SkillData.h declares. Values that
 * depend on a level take one path: their points are gathered in maps ordered by level, the levels
 * between are filled in by MakeChildLevel or LevelFill, and MakeProperties turns them into one
 * read-only PropertyDictionary per level. PropertyDefine has to be loaded before that, since
 * symbols without a definition are left out. The property lists have to be parsed before the
 * skills that name them. The level maps allocate from the caller's memory resource, which must
 * outlive them.
 */
#include "data/SkillData.h"

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>

#include <fmt/format.h>

#include "data/KMagicAttrib.h"
#include "data/MakeChildLevel.h"
#include "data/PropertyDefine.h"
#include "data/XmlAttributes.h"

namespace game {

namespace {

using X = XmlAttributes;

// The value index of a Value element; an index past the three values would write outside the
// attribute.
template <class Index>
Index ValueIndex(const pugi::xml_node& value) {
  // Both 0 and 4 are refused. The unary plus promotes a std::uint8_t index to int for the message.
  auto index = X::Required<Index>(value, "ID");
  if (index < 1 || index > 3) X::Fail(value, "ID", fmt::format("= \"{0}\" is not a value index (1 to 3)", +index));
  return index;
}

// True for point types with a Type member, such as those of enchanted skills; MakeProperties
// copies the type only for these.
template <class T>
constexpr bool kHasType = requires(T t) { t.Type; };

// A bag per level 1 to 99 with one attribute per catalogued symbol: value i of the attribute is
// the symbol's value of index i at that level (0 without one), as the filled list of points
// (MakeChildLevel) holds it; the lists may be filled already or not.
//
// Built level by level, each bag in one go and the map in order: every symbol's value lists are
// walked alongside the levels instead of searched for each. The 99 bags share one block (each
// pointer keeps it all), so that they cost a few allocations instead of one each.
template <class Level, class Symbols>
PropertiesByLevel<Level> MakeProperties(const Symbols* symbols, std::pmr::memory_resource* memory) {
  using Symbol = std::remove_cvref_t<decltype(symbols->begin()->second)>;
  using Points = typename decltype(Symbol::Values)::mapped_type;
  using Fill = LevelFill<typename Points::key_type, typename Points::mapped_type, typename Points::allocator_type>;
  // One catalogued symbol on its way through the levels: the property id and a walker for each
  // value index. A slot stays empty when the symbol has no list of that index.
  struct Source {
    std::int16_t id;
    std::array<std::optional<Fill>, 3> values;  // value indices 1 to 3
  };
  std::vector<Source> sources;
  // Without symbols there are no sources, and the loop below still makes a bag for every level,
  // each of them empty.
  if (symbols != nullptr) {
    for (const auto& [name, symbol] : *symbols) {
      // Looked up by the symbol's own name, not by its key in the table. A symbol the catalogue
      // does not know is left out without an error.
      auto definition = PropertyDefine::PropertiesBySymbolName.find(symbol.Name);
      if (definition == PropertyDefine::PropertiesBySymbolName.end()) continue;
      // The reference is good only until the next emplace_back, which may move the vector's
      // elements; it is not used past this turn of the loop.
      Source& source = sources.emplace_back();
      source.id = definition->second.ID;
      for (const auto& [index, values] : symbol.Values) {
        // Indices count from 1 and slots from 0, so index 3 goes to slot 2.
        if (index >= 1 && index <= 3) source.values[static_cast<std::size_t>(index - 1)].emplace(values);
      }
    }
  }
  PropertiesByLevel<Level> bags(memory);
  // A deque, since a bag neither moves nor copies.
  const auto block = std::make_shared<std::deque<PropertyDictionary>>();
  // Levels must be the outer loop and rise: each walker goes forward alongside them, and the hint
  // at the end of the map fits only ascending keys. With a std::uint8_t level, the bound of 99
  // also leaves room for the last increment.
  for (Level level = 1; level <= SkillDataEx::SystemMaxLevel; ++level) {
    // The entries as Set would store them, each symbol in turn, without a lock for each.
    PropertyDictionary::Entries entries;
    entries.reserve(sources.size());
    for (Source& source : sources) {
      KMagicAttrib attribute;
      // The attribute's type is the property id, the same number it is stored under.
      attribute.nAttribType = static_cast<MAGIC_ATTRIB>(source.id);
      for (std::size_t slot = 0; slot < 3; ++slot) {
        // A missing list or a level without a value leaves the slot as a new KMagicAttrib has it.
        if (!source.values[slot]) continue;
        const auto* entry = source.values[slot]->At(level);
        if (entry == nullptr) continue;
        attribute.nValue[slot] = TruncateToInt32(static_cast<double>(entry->Value));
        if constexpr (kHasType<decltype(*entry)>) attribute.nType[slot] = entry->Type;
      }
      // Two symbols may have definitions with the same id. The later one then replaces the earlier
      // in its place, as Set would; appending it would break the rule that the entries given to a
      // PropertyDictionary have unique ids.
      auto stored = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == source.id; });
      if (stored != entries.end()) {
        stored->second = attribute;
      } else {
        entries.emplace_back(source.id, attribute);
      }
    }
    // Adding at the end of a deque leaves references to its elements valid, and the pointers
    // handed out for earlier levels depend on that. A vector would have to move its bags when it
    // grows, which their mutex and deleted copy rule out.
    const PropertyDictionary& bag = block->emplace_back(std::move(entries));
    // The aliasing constructor: the pointer leads to this one bag but shares ownership of the
    // whole deque. Holding a single level therefore keeps all 99 bags alive.
    bags.emplace_hint(bags.end(), level, std::shared_ptr<const PropertyDictionary>(block, &bag));
  }
  return bags;
}

// "{level,value}" groups of a level text, each as its two digit runs; none when it has no group.
std::vector<std::pair<std::string_view, std::string_view>> LevelGroups(std::string_view text) {
  // Gives the index of the first character from `from` on that is not a digit, or the end of the
  // text. A result equal to `from` means there was no digit.
  auto digits = [&text](std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    return end;
  };
  // The pairs are views into the caller's text, which must outlive them. "{1,10}{20,200}" gives
  // ("1", "10") and ("20", "200"). Signs and spaces are not part of a group, so "{1,-5}" is none.
  std::vector<std::pair<std::string_view, std::string_view>> groups;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '{') continue;
    std::size_t levelEnd = digits(at + 1);
    // The length is compared before the character is read, so a text that ends in the middle of a
    // group, such as "{12", is not read past its end.
    if (levelEnd == at + 1 || levelEnd >= text.size() || text[levelEnd] != ',') continue;
    std::size_t valueEnd = digits(levelEnd + 1);
    if (valueEnd == levelEnd + 1 || valueEnd >= text.size() || text[valueEnd] != '}') continue;
    groups.emplace_back(text.substr(at + 1, levelEnd - at - 1), text.substr(levelEnd + 1, valueEnd - levelEnd - 1));
    // Continues at the closing brace; the loop's own increment then steps over it.
    at = valueEnd;
  }
  return groups;
}

// A list text of skill identifiers; -1 stands for none.
std::vector<std::int32_t> SkillList(const pugi::xml_node& element, const char* attribute) {
  // "12,-1,7" becomes 12 and 7, and a lone "-1" an empty list.
  std::vector<std::int32_t> skills = X::RequiredList<std::int32_t>(element, attribute, ',');
  std::erase(skills, -1);
  return skills;
}

}  // namespace

SkillConfigAttribute SkillConfigAttribute::Parse(const pugi::xml_node& element, std::pmr::memory_resource* memory) {
  SkillConfigAttribute r;
  r.PropertyName = X::Required<std::string>(element, "Name");
  for (pugi::xml_node s : element.children("Symbol")) {
    // The map gets its memory resource here because a polymorphic allocator is fixed at
    // construction: a later assignment would not bring another one along.
    Symbol symbol{.Name = X::Required<std::string>(s, "Name"), .Values = decltype(Symbol::Values)(memory)};
    for (pugi::xml_node v : s.children("Value")) {
      auto& levels = symbol.Values[ValueIndex<std::uint8_t>(v)];
      // A second Value element with the same index finds the first one's list here. Clearing it
      // makes the last element win instead of mixing the points of both.
      levels.clear();
      for (pugi::xml_node p : v.children("SkillLevelValue")) {
        ValueByLevel point;
        point.Level = X::Required<std::uint8_t>(p, "Level");
        point.Value = X::Required<std::int32_t>(p, "Value");
        // Of two points with the same level the later one stays.
        levels.insert_or_assign(point.Level, point);
      }
      // Only once all points are in, since the levels between them are derived from their
      // neighbours.
      MakeChildLevel(levels);
    }
    std::string name = symbol.Name;  // the symbol may be moved from before the key is read
    r.Symbols.Set(name, std::move(symbol));
  }
  return r;
}

SkillDataEx SkillDataEx::Parse(const pugi::xml_node& e, const Table<std::string, SkillConfigAttribute>& lists,
                               std::pmr::memory_resource* memory) {
  // One index over the element's attributes serves the many lookups below.
  const XmlAttributeIndex a(e);
  SkillDataEx r(memory);
  r.ID = X::Required<std::int32_t>(a, "ID");
  r.Name = X::Required<std::string>(a, "Name");
  r.ShortDesc = X::Required<std::string>(a, "ShortDesc");
  r.FullDesc = X::Required<std::string>(a, "FullDesc");
  r.Type = static_cast<Enum::SkillType>(X::Required<std::int32_t>(a, "Type"));
  r.FactionID = X::Required<std::int32_t>(a, "FactionID");
  r.SubID = X::Required<std::int32_t>(a, "SubID");
  r.IconBundleDir = X::Required<std::string>(a, "IconBundleDir");
  r.IconAtlasName = X::Required<std::string>(a, "IconAtlasName");
  r.Icon = X::Required<std::string>(a, "Icon");
  r.CastEffectID = X::Required<std::int32_t>(a, "CastEffectID");
  r.MaleCastSound = X::Required<std::string>(a, "MaleCastSound");
  r.FemaleCastSound = X::Required<std::string>(a, "FemaleCastSound");
  r.StateEffectID = X::Required<std::int32_t>(a, "StateEffectID");
  r.IsArua = X::Required<bool>(a, "IsArua");
  r.AttackRadius = X::Required<std::int32_t>(a, "AttackRadius");
  r.CastActionID = X::Required<std::int32_t>(a, "CastActionID");
  r.IsPhysical = X::Required<bool>(a, "IsPhysical");
  r.TargetType = X::Required<std::string>(a, "TargetType");
  r.StartSkillID = X::Required<std::int32_t>(a, "StartSkillID");
  r.FinishSkillID = X::Required<std::int32_t>(a, "FinishSkillID");
  r.VanishSkillID = X::Required<std::int32_t>(a, "VanishSkillID");
  r.RequireLevel = X::Required<std::int32_t>(a, "RequireLevel");
  r.MaxSkillLevel = X::Required<std::int32_t>(a, "MaxSkillLevel");
  r.WeaponLimit = X::Required<std::int32_t>(a, "WeaponLimit");
  r.HorseLimit = X::Required<bool>(a, "HorseLimit");
  // The name of a property list, not the properties themselves; it is looked up in `lists` further
  // down.
  r.RawPropertiesConfig = X::Required<std::string>(a, "Properties");
  r.FixedAttackActionCount = X::Required<std::int32_t>(a, "FixedAttackActionCount");
  r.IsSkillNoTarget = X::Required<bool>(a, "IsSkillNoTarget");
  r.SkillCostType = X::Required<std::int32_t>(a, "SkillCostType");
  r.IsSkillNoAddAttackSpeedCooldown = X::Required<bool>(a, "IsSkillNoAddAttackSpeedCooldown");
  // A name without a list is no error: Find gives null, and the skill gets an empty bag for each
  // level.
  const SkillConfigAttribute* list = lists.Find(r.RawPropertiesConfig);
  r.Properties = MakeProperties<std::uint8_t>(list != nullptr ? &list->Symbols : nullptr, memory);
  return r;
}

namespace {

// An enchanted skill's symbols with each value list as its points, filled when `fill`.
EnchantSkillAttribute ReadEnchantSkillAttribute(const pugi::xml_node& element, bool fill,
                                                std::pmr::memory_resource* memory) {
  using Symbol = EnchantSkillAttribute::Symbol;
  using ValueByLevel = EnchantSkillAttribute::ValueByLevel;
  // The same reading as for a SkillConfigAttribute, except that levels are 16-bit and points carry
  // a type. `fill` decides whether the lists leave here with every level filled or only with the
  // points written in the XML.
  EnchantSkillAttribute r;
  r.ID = X::Required<std::int32_t>(element, "ID");
  for (pugi::xml_node s : element.children("Symbol")) {
    Symbol symbol{.Name = X::Required<std::string>(s, "Name"), .Values = decltype(Symbol::Values)(memory)};
    for (pugi::xml_node v : s.children("Value")) {
      auto& levels = symbol.Values[ValueIndex<std::int32_t>(v)];
      levels.clear();
      // The type stands once on the Value element and is copied into each of its points, from
      // where MakeProperties puts it into the attribute's nType.
      const auto type = X::Required<std::int16_t>(v, "Type");
      for (pugi::xml_node p : v.children("SkillLevelValue")) {
        ValueByLevel point;
        point.Level = X::Required<std::int16_t>(p, "Level");
        point.Value = X::Required<std::int32_t>(p, "Value");
        point.Type = type;
        levels.insert_or_assign(point.Level, point);
      }
      // Without this step MakeProperties still gives the same bags, because its walkers work out
      // the levels between the points themselves.
      if (fill) MakeChildLevel(levels);
    }
    std::string name = symbol.Name;  // the symbol may be moved from before the key is read
    r.Symbols.Set(name, std::move(symbol));
  }
  return r;
}

}  // namespace

// Callers get the lists themselves here, so they are filled.
EnchantSkillAttribute EnchantSkillAttribute::Parse(const pugi::xml_node& element, std::pmr::memory_resource* memory) {
  return ReadEnchantSkillAttribute(element, true, memory);
}

// The bags read the points as filled, so the filled lists are never made.
RelatedSkill RelatedSkill::Parse(const pugi::xml_node& element, std::pmr::memory_resource* memory) {
  // Needed only until the bags are built: they hold their values as copies, so the symbols can go
  // when this function returns.
  EnchantSkillAttribute attribute = ReadEnchantSkillAttribute(element, false, memory);
  return RelatedSkill{.ID = attribute.ID, .Properties = MakeProperties<std::int32_t>(&attribute.Symbols, memory)};
}

EnchantSkill EnchantSkill::Parse(const pugi::xml_node& element, std::pmr::memory_resource* memory) {
  EnchantSkill r;
  r.ID = X::Required<std::int32_t>(element, "ID");
  r.Name = X::Required<std::string>(element, "Name");
  for (pugi::xml_node related : element.children("RelatedSkill")) {
    RelatedSkill skill = RelatedSkill::Parse(related, memory);
    // Taken before the move, so that the key does not depend on whether the skill has been moved
    // from when Set is called.
    const std::int32_t id = skill.ID;
    r.RelatedSkills.Set(id, std::move(skill));
  }
  return r;
}

// Accepts two forms. A plain integer such as "20" holds for each level from 1 to 99; groups such
// as "{1,10}{20,200}" are points, and the levels between them are filled in.
AutoSkill::Levels AutoSkill::AnalysisValueByLevel(const pugi::xml_node& element, const char* attribute,
                                                  std::pmr::memory_resource* memory) {
  // The groups below are views into this string, so it has to stay alive and unchanged until the
  // last of them is read.
  const auto text = X::Required<std::string>(element, attribute);
  Levels levels(memory);
  const auto groups = LevelGroups(text);
  // A text with braces but no complete group, such as "{1,-5}", also comes here and fails as an
  // integer. A negative number is therefore possible only in the plain form.
  if (groups.empty()) {
    std::optional<std::int32_t> value = X::Parse<std::int32_t>(text);
    // Fail must not return: the value is dereferenced right below, and the same holds for the two
    // checks in the loop over the groups.
    if (!value) X::Fail(element, attribute, fmt::format("= \"{0}\" is neither \"{{level,value}}\" groups nor an integer", text));
    // Ascending levels with the end as hint make each insertion constant in time.
    for (std::uint8_t level = 1; level <= SkillDataEx::SystemMaxLevel; ++level)
      levels.emplace_hint(levels.end(), level, ValueByLevel{level, *value});
    return levels;
  }
  for (const auto& [levelText, valueText] : groups) {
    // An unchecked level would have the filling emit every level up to it.
    std::optional<std::uint8_t> level = X::Parse<std::uint8_t>(levelText);
    if (!level) X::Fail(element, attribute, fmt::format("= \"{0}\" has the level {1}, not 0 to 255", text, levelText));
    // The group has digits only, but they may still be too many: 2147483648 does not fit and is
    // refused.
    std::optional<std::int32_t> value = X::Parse<std::int32_t>(valueText);
    if (!value)
      X::Fail(element, attribute, fmt::format("= \"{0}\" has the value {1}, not a 32-bit integer", text, valueText));
    // Groups may come in any order, as the map sorts them; a repeated level keeps the last value.
    levels.insert_or_assign(*level, ValueByLevel{*level, *value});
  }
  MakeChildLevel(levels);
  return levels;
}

AutoSkill AutoSkill::Parse(const pugi::xml_node& e, std::pmr::memory_resource* memory) {
  // The level lists on `memory` from the start, so that the assignments below take theirs over.
  AutoSkill r(memory);
  r.ID = X::Required<std::int32_t>(e, "ID");
  r.Name = X::Required<std::string>(e, "Name");
  r.Type = X::Required<std::int32_t>(e, "Type");
  // This and the three other level lists each take either form that AnalysisValueByLevel accepts,
  // independently of one another.
  r.CastPercentByLevel = AnalysisValueByLevel(e, "CastPercent", memory);
  r.CastSkillID = X::Required<std::int32_t>(e, "CastSkillID");
  r.CastSkillLevelByLevel = AnalysisValueByLevel(e, "CastSkillLevel", memory);
  r.ParentSkillID = X::Required<std::int32_t>(e, "ParentSkillID");
  r.DelayPerCastByLevel = AnalysisValueByLevel(e, "DelayPerCast", memory);
  r.MaxCastCountByLevel = AnalysisValueByLevel(e, "MaxCastCount", memory);
  r.ActivateIfLostBuff = X::Required<std::int32_t>(e, "ActivateIfLostBuff");
  r.ActivateIfHitTarget = X::Required<bool>(e, "ActivateIfHitTarget");
  r.ActivateWhenHPPercentDropBelow = X::Required<std::int32_t>(e, "ActivateWhenHPPercentDropBelow");
  r.ActivateWhenBeHit = X::Required<bool>(e, "ActivateWhenBeHit");
  r.ActivateWhenDoCritHit = X::Required<bool>(e, "ActivateWhenDoCritHit");
  r.ActivateAfterDie = X::Required<bool>(e, "ActivateAfterDie");
  r.ActivateAfterDoTotalCritHit = X::Required<std::int32_t>(e, "ActivateAfterDoTotalCritHit");
  // Both skill lists come out without the -1 entries, so "no skill" is an empty vector and not a
  // list holding -1.
  r.ActivateWhenBeHitBySkills = SkillList(e, "ActivateWhenBeHitBySkills");
  r.ActivateWhenHitWithSkills = SkillList(e, "ActivateWhenHitWithSkills");
  r.ActivateIfNoUseSkillForFrame = X::Required<std::int32_t>(e, "ActivateIfNoUseSkillForFrame");
  r.ActivateIfNoUseSkillCauseLostInvisibilityForFrame =
      X::Required<std::int32_t>(e, "ActivateIfNoUseSkillCauseLostInvisibilityForFrame");
  r.ActivateEachFrame = X::Required<std::int32_t>(e, "ActivateEachFrame");
  return r;
}

// Some members have other names in the XML: ID is read from "Id", IsBuff from "Buff" and
// Description from "Tip". Renaming a member must leave these strings alone.
StateEffectXML StateEffectXML::Parse(const pugi::xml_node& e) {
  StateEffectXML r;
  r.ID = X::Required<std::int32_t>(e, "Id");
  r.PosType = X::Required<std::string>(e, "PosType");
  r.Layer = X::Required<std::int32_t>(e, "Layer");
  r.EffectBundle = X::Required<std::string>(e, "EffectBundle");
  r.IconBundle = X::Required<std::string>(e, "IconBundle");
  r.IconName = X::Required<std::string>(e, "IconName");
  r.Loop = X::Required<bool>(e, "Loop");
  r.IsBuff = X::Required<bool>(e, "Buff");
  r.Description = X::Required<std::string>(e, "Tip");
  r.PosX = X::Required<std::int32_t>(e, "PosX");
  r.PosY = X::Required<std::int32_t>(e, "PosY");
  return r;
}

// Every attribute is required, so a bullet has no defaults to fall back on; a new member read the
// same way has to be present in each element.
BulletConfig BulletConfig::Parse(const pugi::xml_node& e) {
  BulletConfig r;
  r.ID = X::Required<std::int32_t>(e, "ID");
  r.Name = X::Required<std::string>(e, "Name");
  r.MoveKind = X::Required<std::int32_t>(e, "MoveKind");
  r.IsFollowTarget = X::Required<bool>(e, "IsFollowTarget");
  r.StartHeight = X::Required<std::int32_t>(e, "StartHeight");
  r.ExplodeRadius = X::Required<std::int32_t>(e, "ExplodeRadius");
  r.DamageInterval = X::Required<std::int32_t>(e, "DamageInterval");
  r.LifeTime = X::Required<std::int32_t>(e, "LifeTime");
  r.MoveSpeed = X::Required<std::int32_t>(e, "MoveSpeed");
  r.LoopAnimation = X::Required<bool>(e, "LoopAnimation");
  r.ExplodeRadiusAddTimes = X::Required<std::int32_t>(e, "ExplodeRadiusAddTimes");
  return r;
}

}  // namespace game

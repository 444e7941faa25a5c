/*
 * Turns the loaded game-data tables into hashes and lists of named values that two loads can be
 * compared by. Tables() passes the tables one by one to Of, which runs a fresh Digest over each;
 * Digest::Add picks a treatment by type and recurses through lists, pointers and pairs. A record
 * goes to its Fields overload, whose macro hands the members and their spelling back to
 * Digest::Named, and so to Add again. The path built up on the way names the values but does not
 * enter the hash, while the order of fields and elements does. A record type without a Fields
 * overload does not compile, and the tables must be loaded before Tables() is called.
 */
#pragma once

// A digest of every table of the game-data registry, record by record in their order, so that a
// test can show a change to the load leaves what it loads as it was. Every field of every record
// goes in; pictures by name, shared records by their contents. Beside it, each value with the
// record and field it is in, so that a test can say which value of a table changed.

#include <array>
#include <bit>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "data/ActionSets.h"
#include "data/ContentRecords.h"
#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "data/MapRecords.h"
#include "data/PropertyDefine.h"
#include "data/PropertyDictionary.h"
#include "data/SkillData.h"
#include "engine/Sprite.h"
#include "world/objects/BulletAnimationManager.h"
#include "world/objects/CharacterAnimationManager.h"
#include "world/objects/MonsterAnimationManager.h"

namespace game::digest {

// These traits match a type without const or reference. Add deduces T from a const T& parameter,
// which strips both, so it can pass T on directly.
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
// The element of a map is a pair with a const key; it matches here as well, with A deduced as the
// const type.
template <class T>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {};
template <class T>
struct IsVariant : std::false_type {};
template <class... T>
struct IsVariant<std::variant<T...>> : std::true_type {};

// Asks for begin and end on a const object and nothing more, so a container of the game's own such
// as Loader::Items qualifies without size(). A std::string would qualify too, which is why Add
// tests for texts earlier.
template <class T>
concept Range = requires(const T& t) {
  t.begin();
  t.end();
};

// One value of a table: its record (the key or place of the table's element, "[1002]"; empty for
// a table that is one record), its field within it (".ListBasicProp[0].BasicPropType") and the
// value as text (a text quoted, an absent value "none", an empty list "{}").
struct Value {
  std::string record;
  std::string field;
  std::string text;

  // Joins the parts without a separator, since the field brings its own dot or bracket: "[1002]",
  // ".ReqLevel" and "10" give "[1002].ReqLevel = 10".
  std::string Line() const { return record + field + " = " + text; }
};

// 64-bit FNV-1a over a fixed encoding: numbers as 8 bytes, reals by their bits, texts and lists
// with their lengths, absent values marked. Given a list, it also adds each value it reads there:
// a list's element named by its key or place, a record's field by its name.
class Digest {
 public:
  // A null list means hash only: Put then does nothing, and the hash comes out the same as with a
  // list. The list is not owned and must outlive the digest.
  explicit Digest(std::vector<Value>* values = nullptr) : values_(values) {}

  // The running state, with no closing step, so it covers whatever has been added by the time of
  // the call.
  std::uint64_t value() const { return hash_; }

  // Adds the arguments from left to right without a name, leaving the path empty. The outermost
  // list relies on that empty path to recognise its elements as records.
  template <class... T>
  void operator()(const T&... fields) {
    (Add(fields), ...);
  }

  // The fields of a record, each named by the expression that reads it ("r.Name" is "Name");
  // DIGEST_FIELDS passes the expressions' text.
  template <class... T>
  void Named(std::string_view names, const T&... fields) {
    (Field(NextName(names), fields), ...);
  }

  // The order of the branches matters, because some types satisfy several tests and the first
  // match wins. Each scalar branch feeds the hash and then the value list, so the two cover the
  // same data.
  template <class T>
  void Add(const T& v) {
    // Tested before the integers because bool is an integral type and would otherwise be listed as
    // 1 or 0 instead of true or false.
    if constexpr (std::is_same_v<T, bool>) {
      Number(v ? 1 : 0);
      Put(v ? "true" : "false");
    } else if constexpr (std::is_enum_v<T>) {
      // An enum counts by its number: renaming an enumerator leaves the digest alone, renumbering
      // it does not.
      Number(static_cast<std::int64_t>(v));
      Put(std::to_string(static_cast<std::int64_t>(v)));
    } else if constexpr (std::is_same_v<T, float>) {
      // The bit pattern takes part, not the printed text, so 0.0f and -0.0f differ. The type
      // matters as well: 1.0f gives 0x3F800000, whereas a double 1.0 gives 0x3FF0000000000000.
      Number(std::bit_cast<std::uint32_t>(v));
      Put(fmt::format("{}", v));
    } else if constexpr (std::is_same_v<T, double>) {
      Number(static_cast<std::int64_t>(std::bit_cast<std::uint64_t>(v)));
      Put(fmt::format("{}", v));
    } else if constexpr (std::is_integral_v<T>) {
      // Widening to 64 bits makes the digest independent of a field's integer width: 5 as an 8-bit
      // and as a 32-bit member hash alike. An unsigned 64-bit value above the signed maximum is
      // listed as a negative number, though its bits are hashed unchanged.
      Number(static_cast<std::int64_t>(v));
      Put(std::to_string(static_cast<std::int64_t>(v)));
    } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
      // The length in bytes goes first, so that "ab" followed by "c" and "a" followed by "bc" give
      // different input although their letters run together the same way.
      Number(static_cast<std::int64_t>(v.size()));
      // The cast makes a byte above 127, as in accented UTF-8 text, the same number whether char
      // is signed or not.
      for (char c : v) Byte(static_cast<std::uint8_t>(c));
      Put(Quoted(v));
    } else if constexpr (IsSharedPtr<T>::value || IsOptional<T>::value) {
      // The marker separates an absent value from a present zero: absent adds 0, an optional
      // holding 0 adds 1 and then 0. For pointers the address stays out, as it would differ
      // between runs; the object behind is read anew at each pointer to it, so a cycle of pointers
      // would recurse without end.
      Number(v ? 1 : 0);
      if (v)
        Add(*v);
      else
        Put("none");
    } else if constexpr (IsPair<T>::value) {
      // A pair that is not itself a list element adds nothing to the path, so both halves are
      // listed under the same name.
      Add(v.first);
      Add(v.second);
    } else if constexpr (IsVariant<T>::value) {
      // The index tells alternatives apart whose contents would hash alike, such as two integer
      // types holding 5.
      Number(static_cast<std::int64_t>(v.index()));
      std::visit([this](const auto& alternative) { Add(alternative); }, v);
    } else if constexpr (Range<T>) {
      // Counted while walking, because Range does not promise a size().
      std::int64_t count = 0;
      for (const auto& element : v) {
        // The length to cut the path back to after the element. Zero means that no name or bracket
        // has been added yet, so this is the table's own list and its elements are the records.
        const std::size_t mark = path_.size();
        if constexpr (IsPair<std::remove_cvref_t<decltype(element)>>::value) {
          // A keyed element: the key goes into the digest and names the place of the value.
          path_ += "[" + KeyText(element.first) + "]";
          // Marks everything up to here as the record's part. For key 1002 the path is "[1002]"
          // and record_ is 6; what nested fields and lists append after that falls into the field
          // part. Lists further down see a mark above zero and leave record_ alone.
          if (mark == 0) record_ = path_.size();
          // With the list detached, the key still enters the hash but gets no entry of its own,
          // since it already stands in the path. The pointer has to come back before the mapped
          // value is added, or that value would be missing from the list.
          std::vector<Value>* values = std::exchange(values_, nullptr);
          Add(element.first);
          values_ = values;
          Add(element.second);
        } else {
          path_ += "[" + std::to_string(count) + "]";
          if (mark == 0) record_ = path_.size();
          Add(element);
        }
        // Cuts off the bracket and anything behind it, so the next element starts from the same
        // prefix.
        path_.resize(mark);
        if (mark == 0) record_ = 0;
        ++count;
      }
      // Closes the list in the hash, which keeps boundaries visible: the lists 1 and 2, 3 add 1,
      // 1, 2, 3, 2, while 1, 2 and 3 add 1, 2, 2, 3, 1.
      Number(count);
      // With no elements nothing else would be listed, and a list that became empty would vanish
      // from the values without a trace.
      if (count == 0) Put("{}");
    } else {
      // The overloads are declared after this class, yet are found: the call depends on T, and the
      // Digest argument makes the compiler search this namespace when the template is
      // instantiated. An overload in an unrelated namespace would not be seen.
      Fields(*this, v);  // a record: its own overload below
    }
  }

 private:
  template <class T>
  void Field(std::string_view name, const T& v) {
    // Like the list branch, remembers the length and restores it, so sibling fields do not pile up
    // in the path.
    const std::size_t mark = path_.size();
    path_ += ".";
    path_ += name;
    Add(v);
    path_.resize(mark);
  }
  // The next of the comma-separated expressions, without "r.".
  static std::string_view NextName(std::string_view& names) {
    // Takes one name off the front of the caller's view. "r.MagicName, r.Index" yields MagicName
    // and leaves " r.Index" for the next call. An expression that itself contained a comma would
    // be split in two and shift the names after it.
    const std::size_t comma = names.find(',');
    std::string_view name = names.substr(0, comma);
    // The last name has no comma behind it; npos + 1 would wrap to 0 and remove nothing, hence the
    // separate case.
    names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    // Drops one leading "r." and no more, so the colour member r.r becomes "r" and r.name()
    // becomes "name()".
    if (name.starts_with("r.")) name.remove_prefix(2);
    return name;
  }
  static std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
      // Escapes the quote and the backslash so that the end of a quoted text stays unambiguous,
      // and the newline below so that a value keeps to one line.
      if (c == '"' || c == '\\') out += '\\';
      if (c == '\n') {
        out += "\\n";
        continue;
      }
      out += c;
    }
    return out + "\"";
  }
  template <class K>
  static std::string KeyText(const K& key) {
    // Text keys are quoted, which keeps the key "7" apart from the number 7. Other keys must
    // convert to a 64-bit integer, as numbers and enums do; another key type does not compile.
    if constexpr (std::is_same_v<K, std::string>) {
      return Quoted(key);
    } else {
      return std::to_string(static_cast<std::int64_t>(key));
    }
  }
  void Put(std::string text) {
    // Splits the path at record_. For a table that is a single record record_ stays 0, which
    // leaves the record part empty and puts the whole path into the field.
    if (values_) values_->push_back({path_.substr(0, record_), path_.substr(record_), std::move(text)});
  }
  // The xor comes before the multiplication, the order that makes this FNV-1a rather than FNV-1.
  // The product is meant to wrap at 64 bits, which unsigned arithmetic defines.
  void Byte(std::uint8_t b) {
    hash_ ^= b;
    hash_ *= 0x100000001b3ull;
  }
  // Feeds the low byte first by shifting instead of reading memory, so the digest does not depend
  // on the machine's byte order. 1 becomes 01 and seven 00 bytes, -1 becomes eight FF bytes.
  void Number(std::int64_t n) {
    for (int i = 0; i < 8; ++i) Byte(static_cast<std::uint8_t>(static_cast<std::uint64_t>(n) >> (8 * i)));
  }

  // The start value of the hash; a digest to which nothing was added returns it.
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
  std::vector<Value>* values_;
  // Where the walk currently is, from the table inwards. Whoever appends to it cuts it back before
  // returning.
  std::string path_;
  std::size_t record_ = 0;  // where the record's part of the path ends
};

// Spells the member list once and uses it twice, as text for the names and as values. It expects
// the parameters to be called d and r. Line breaks in a long list turn into single spaces in the
// text. Moving a member within the list changes the digest, whereas renaming it changes the field
// name in the values alone.
#define DIGEST_FIELDS(...) d.Named(#__VA_ARGS__, __VA_ARGS__)

// A sprite is reduced to its name, so different pixels under the same name do not show up.
inline void Fields(Digest& d, const engine::Sprite& r) { DIGEST_FIELDS(r.name()); }
inline void Fields(Digest& d, const KMagicAttrib& r) { DIGEST_FIELDS(r.nAttribType, r.nValue, r.nType); }
// The path keeps the call as written, so the entries are listed below ".GetDictionary()".
inline void Fields(Digest& d, const PropertyDictionary& r) { DIGEST_FIELDS(r.GetDictionary()); }
inline void Fields(Digest& d, const Property& r) { DIGEST_FIELDS(r.ID, r.Name, r.SymbolName, r.Description, r.Type, r.IsPercent); }
inline void Fields(Digest& d, const MonsterDataXML& r) { DIGEST_FIELDS(r.ID, r.ResID, r.Name, r.ThuPhuc); }

// ---- items
inline void Fields(Digest& d, const BasicProp& r) {
  // A member missing from such a list still compiles but drops out of both the hash and the
  // values, so a field added to the struct has to be added here as well.
  DIGEST_FIELDS(r.BasicPropType, r.BasicPropPA1Min, r.BasicPropPA1Max, r.BasicPropPA2Min, r.BasicPropPA2Max, r.BasicPropPA3Min,
    r.BasicPropPA3Max, r.Index);
}
inline void Fields(Digest& d, const ReqProp& r) { DIGEST_FIELDS(r.ReqPropType, r.ReqPropValue); }
inline void Fields(Digest& d, const ENH& r) {
  DIGEST_FIELDS(r.EnhTimes, r.EnhMAName, r.EnhMAPA1Min, r.EnhMAPA1Max, r.EnhMAPA2Min, r.EnhMAPA2Max, r.EnhMAPA3Min, r.EnhMAPA3Max);
}
inline void Fields(Digest& d, const BookAttr& r) {
  DIGEST_FIELDS(r.StrInitMin, r.StrInitMax, r.DexInitMin, r.DexInitMax, r.VitInitMin, r.VitInitMax, r.EngInitMin, r.EngInitMax,
    r.SkillID1, r.SkillID2, r.SkillID3, r.SkillID4);
}
inline void Fields(Digest& d, const Medicine& r) { DIGEST_FIELDS(r.MagicName, r.Value); }
inline void Fields(Digest& d, const PropMagic& r) { DIGEST_FIELDS(r.MagicName, r.MagicLevel, r.IsActive, r.Index); }
inline void Fields(Digest& d, const RiderProp& r) {
  DIGEST_FIELDS(r.RidePropType, r.RidePropPA1Min, r.RidePropPA1Max, r.RidePropPA2Min, r.RidePropPA2Max, r.RidePropPA3Min,
    r.RidePropPA3Max);
}
inline void Fields(Digest& d, const ItemData& r) {
  // Several members are optional lists, ListBasicProp among them. An absent one adds 0 and is
  // listed as none; an empty one adds 1 and a count of 0 and is listed as {}. An item that goes
  // from one to the other therefore changes its digest.
  DIGEST_FIELDS(r.ItemID, r.ReqLevel, r.Name, r.IconBundleDir, r.IconAtlasName, r.MapSpriteBundleDir, r.MapSpriteAtlasName,
    r.Category, r.Genre, r.DetailType, r.ParticularType, r.Level, r.SuiteID, r.Icon, r.View, r.Intro, r.BindType,
    r.Series, r.Price, r.ItemValue, r.MakeCost, r.ResMale, r.ResFemale, r.ListBasicProp, r.ListReqProp, r.ListEnhance,
    r.BookProperty, r.MedicineProp, r.GreenProp, r.StoneProp, r.HiddenProp, r.RiderProp, r.FightPower, r.IsArtifact,
    r.ScriptID, r.ZhenSkillID, r.NearbyZhenSkill);
}
inline void Fields(Digest& d, const MagicAttribLevel& r) {
  DIGEST_FIELDS(r.Name, r.Level, r.MagicName, r.MAGIC_ID, r.MA1Min, r.MA1Max, r.MA2Min, r.MA2Max, r.MA3Min, r.MA3Max, r.ReqLevel,
    r.ItemValue, r.Series, r.Suffix, r.IsDarkness, r.MA4Min, r.MA4Max, r.MA5Min, r.MA5Max);
  // A second call continues the same record: Named adds no marker of its own and leaves the path
  // as it found it, so the hash equals that of one longer list.
  DIGEST_FIELDS(r.SWORD, r.BLADE, r.WAND, r.SPEAR, r.HAMMER, r.DUALBLADES, r.DARTS, r.KNIFE, r.CROSSBOW, r.ARMOR, r.RING,
    r.NECKLACE, r.AMULET, r.BOOT, r.BELT, r.HELM, r.CUFF, r.SACHET, r.PENDANT, r.METAL, r.WOOD, r.WATER, r.FIRE,
    r.EARTH, r.PET_HELM, r.PET_ARMOR, r.PET_AMULET, r.PET_BELT, r.PET_WEAPON, r.PET_BOOT, r.PET_CUFF, r.PET_NECK,
    r.PET_RING);
}
inline void Fields(Digest& d, const SuiteActive& r) { DIGEST_FIELDS(r.SuiteName, r.SuiteMAPA1, r.SuiteMAPA2, r.SuiteMAPA3); }
inline void Fields(Digest& d, const SuiteActiveProp& r) {
  // In the sample, the first suite's pendant is listed with record "[0]" and field ".Pendant".
  DIGEST_FIELDS(r.SuiteID, r.Name, r.Head, r.Body, r.Belt, r.Weapon, r.Foot, r.Cuff, r.Amulet, r.Ring, r.Necklace, r.Pendant,
    r.ListActive);
}
inline void Fields(Digest& d, const ActiveByItem& r) { DIGEST_FIELDS(r.Pos1, r.Pos2); }
inline void Fields(Digest& d, const MagicSource& r) { DIGEST_FIELDS(r.MagicName, r.Index); }
inline void Fields(Digest& d, const MagicDesc& r) { DIGEST_FIELDS(r.MagicName, r.ListValue); }
inline void Fields(Digest& d, const MagicCombine& r) { DIGEST_FIELDS(r.MagicSourceDef, r.MagicDescDef); }
inline void Fields(Digest& d, const Equip_Type_Rate& r) { DIGEST_FIELDS(r.EquipType, r.Value); }
inline void Fields(Digest& d, const Enhance_Value& r) { DIGEST_FIELDS(r.EnhanceTimes, r.Value); }
inline void Fields(Digest& d, const Strengthen_Value& r) { DIGEST_FIELDS(r.StrengthenTimes, r.Value); }
inline void Fields(Digest& d, const Equip_StarLevel& r) {
  // The sixteen columns are separate members, so a difference is reported by column name and not
  // by an index.
  DIGEST_FIELDS(r.EQUIP_DETAIL_TYPE, r.STAR_LEVEL, r.EQUIP_LEVEL_1, r.EQUIP_LEVEL_2, r.EQUIP_LEVEL_3, r.EQUIP_LEVEL_4,
    r.EQUIP_LEVEL_5, r.EQUIP_LEVEL_6, r.EQUIP_LEVEL_7, r.EQUIP_LEVEL_8, r.EQUIP_LEVEL_9, r.EQUIP_LEVEL_10,
    r.EQUIP_LEVEL_11, r.EQUIP_LEVEL_12, r.EQUIP_LEVEL_13, r.EQUIP_LEVEL_14, r.EQUIP_LEVEL_15, r.EQUIP_LEVEL_16);
}
inline void Fields(Digest& d, const Equip_Random_Pos& r) { DIGEST_FIELDS(r.MAGIC_POS, r.Value); }
inline void Fields(Digest& d, const Equip_Level& r) { DIGEST_FIELDS(r.Level, r.Value); }
inline void Fields(Digest& d, const StarLevelStruct& r) {
  DIGEST_FIELDS(r.Value, r.StarLevel, r.NameColor, r.EmptyStar, r.FillStar);
}
inline void Fields(Digest& d, const ItemValueCaculation& r) {
  // The lists follow one another, and the count at the end of each keeps an entry that moved to a
  // neighbouring list from going unnoticed.
  DIGEST_FIELDS(r.Magic_Combine_Def, r.List_Equip_Type_Rate, r.List_Enhance_Value, r.List_Strengthen_Value, r.List_Equip_StarLevel,
    r.List_Equip_Random_Pos, r.List_Equip_Level, r.List_StarLevelStruct);
}
inline void Fields(Digest& d, const SingNetExp& r) { DIGEST_FIELDS(r.Level, r.UpgardeExp, r.Value); }
inline void Fields(Digest& d, const EquipRefineXML& r) { DIGEST_FIELDS(r.RecipeItemID, r.SourceEquipID, r.ProductEquipID, r.Fee); }
inline void Fields(Digest& d, const EquipRefineStoneXML& r) {
  DIGEST_FIELDS(r.SourceEquipID, r.SourceEquipID1, r.SourceEquipID2, r.SourceEquipID3, r.ProductEquipID, r.Fee);
}
inline void Fields(Digest& d, const LifeSkillData& r) { DIGEST_FIELDS(r.Name, r.Gene, r.Belong); }
inline void Fields(Digest& d, const RecipeDesc& r) { DIGEST_FIELDS(r.KindId, r.Name); }
inline void Fields(Digest& d, const ItemCraf& r) { DIGEST_FIELDS(r.Rate, r.ItemTemplateID); }
inline void Fields(Digest& d, const ItemStuff& r) { DIGEST_FIELDS(r.Number, r.ItemTemplateID); }
inline void Fields(Digest& d, const Recipe& r) {
  // ListProduceOut and ListStuffRequest hold the recipe's two sides; their element types ItemCraf
  // and ItemStuff have separate overloads because their first members differ.
  DIGEST_FIELDS(r.ID, r.Category, r.Kind, r.Belong, r.SkillLevel, r.Cost, r.ExpGain, r.MakeTime, r.ListProduceOut,
    r.ListStuffRequest);
}
inline void Fields(Digest& d, const LifeSkillExp& r) { DIGEST_FIELDS(r.Level, r.Exp); }
inline void Fields(Digest& d, const LifeSkill& r) { DIGEST_FIELDS(r.TotalSkill, r.TotalRecipeDesc, r.TotalRecipe, r.TotalExp); }

// ---- skills
inline void Fields(Digest& d, const SkillConfigAttribute::ValueByLevel& r) { DIGEST_FIELDS(r.Level, r.Value); }
inline void Fields(Digest& d, const SkillConfigAttribute::Symbol& r) { DIGEST_FIELDS(r.Name, r.Values); }
inline void Fields(Digest& d, const SkillConfigAttribute& r) { DIGEST_FIELDS(r.PropertyName, r.Symbols); }
inline void Fields(Digest& d, const SkillDataEx& r) {
  // RawPropertiesConfig and Properties both take part, so a change in either one is noticed even
  // when the other stays the same.
  DIGEST_FIELDS(r.ID, r.Name, r.ShortDesc, r.FullDesc, r.Type, r.FactionID, r.SubID, r.IconBundleDir, r.IconAtlasName, r.Icon,
    r.CastEffectID, r.MaleCastSound, r.FemaleCastSound, r.StateEffectID, r.IsArua, r.AttackRadius, r.CastActionID,
    r.IsPhysical, r.TargetType, r.StartSkillID, r.FinishSkillID, r.VanishSkillID, r.RequireLevel, r.MaxSkillLevel,
    r.WeaponLimit, r.HorseLimit, r.RawPropertiesConfig, r.Properties, r.ElementalSeries, r.FixedAttackActionCount,
    r.IsSkillNoTarget, r.SkillCostType, r.AutoIndex, r.IsSkillNoAddAttackSpeedCooldown);
}
inline void Fields(Digest& d, const RelatedSkill& r) { DIGEST_FIELDS(r.ID, r.Properties); }
inline void Fields(Digest& d, const EnchantSkill& r) { DIGEST_FIELDS(r.ID, r.Name, r.RelatedSkills); }
// A nested type with the same short name as the one in SkillConfigAttribute, but unrelated to it
// in C++, so it needs an overload of its own.
inline void Fields(Digest& d, const AutoSkill::ValueByLevel& r) { DIGEST_FIELDS(r.Level, r.Value); }
inline void Fields(Digest& d, const AutoSkill& r) {
  DIGEST_FIELDS(r.StackCount, r.ID, r.Name, r.Type, r.CastPercentByLevel, r.CastSkillID, r.CastSkillLevelByLevel, r.ParentSkillID,
    r.DelayPerCastByLevel, r.MaxCastCountByLevel, r.ActivateIfLostBuff, r.ActivateIfHitTarget,
    r.ActivateWhenHPPercentDropBelow, r.ActivateWhenBeHit, r.ActivateWhenDoCritHit, r.ActivateAfterDie,
    r.ActivateAfterDoTotalCritHit, r.ActivateWhenBeHitBySkills, r.ActivateWhenHitWithSkills,
    r.ActivateIfNoUseSkillForFrame, r.ActivateIfNoUseSkillCauseLostInvisibilityForFrame, r.ActivateEachFrame);
}
inline void Fields(Digest& d, const StateEffectXML& r) {
  DIGEST_FIELDS(r.ID, r.PosType, r.Layer, r.EffectBundle, r.IconBundle, r.IconName, r.Loop, r.IsBuff, r.Description, r.PosX,
    r.PosY);
}
inline void Fields(Digest& d, const BulletConfig& r) {
  DIGEST_FIELDS(r.ID, r.Name, r.MoveKind, r.IsFollowTarget, r.StartHeight, r.ExplodeRadius, r.DamageInterval, r.LifeTime,
    r.MoveSpeed, r.LoopAnimation, r.ExplodeRadiusAddTimes);
}

// ---- action sets and the binary tables
inline void Fields(Digest& d, const RgbaColor& r) { DIGEST_FIELDS(r.r, r.g, r.b, r.a); }
inline void Fields(Digest& d, const CharacterActionSetXML::Component& r) { DIGEST_FIELDS(r.Code, r.ID, r.BundleDir); }
inline void Fields(Digest& d, const CharacterActionSetXML& r) {
  // The parts go in both as the plain member and as its ByCode counterpart. The same component may
  // thus be read twice, and an entry missing from just one of the two still changes the digest.
  DIGEST_FIELDS(r.MaleWind, r.MaleWindByCode, r.MaleTrangSuc, r.MaleTrangSucByCode, r.MaleGarment, r.MaleGarmentByCode,
    r.MaleOuthat, r.MaleOuthatByCode, r.MaleArmor, r.MaleArmorByCode, r.MaleHead, r.MaleHeadByCode, r.MaleMantle,
    r.MaleMantleByCode, r.MaleWeapon, r.MaleWeaponByCode, r.FemaleTrangSuc, r.FemaleTrangSucByCode, r.FemaleWind,
    r.FemaleWindByCode, r.FemaleGarment, r.FemaleGarmentByCode, r.FemaleOuthat, r.FemaleOuthatByCode, r.FemaleArmor,
    r.FemaleArmorByCode, r.FemaleHead, r.FemaleHeadByCode, r.FemaleMantle, r.FemaleMantleByCode, r.FemaleWeapon,
    r.FemaleWeaponByCode, r.Rider, r.RiderByCode);
}
inline void Fields(Digest& d, const CharacterActionSetLayerSort::ActionInfo& r) { DIGEST_FIELDS(r.Name, r.Dirs, r.Layers); }
inline void Fields(Digest& d, const CharacterActionSetLayerSort& r) { DIGEST_FIELDS(r.MaleActions, r.FemaleActions); }
inline void Fields(Digest& d, const MonsterActionSetXML::Component& r) {
  DIGEST_FIELDS(r.ID, r.Use8Dir, r.BundleDir, r.PosX, r.PosY, r.Height, r.AutoFlip);
}
inline void Fields(Digest& d, const MonsterActionSetXML& r) { DIGEST_FIELDS(r.Monsters); }
inline void Fields(Digest& d, const BulletResData& r) {
  DIGEST_FIELDS(r.ResID, r.Name, r.BundleDir, r.PosX, r.PosY, r.ExplodePosX, r.ExplodePosY, r.HasFlyAction, r.HasFadeOutAction,
    r.HasExplodeAction, r.FlyAnimDuration, r.FadeOutAnimDuration, r.ExplodeAnimDuration, r.Use8Dir, r.Use16Dir,
    r.Use32Dir, r.AutoRotate, r.UseTrailEffect, r.TrailDuration, r.TrailPeriod);
}
inline void Fields(Digest& d, const BulletActionSetXML& r) { DIGEST_FIELDS(r.SoundBundleDir, r.ResDatas); }
inline void Fields(Digest& d, const WeaponEnhanceConfigXML::EffectDetails& r) {
  // The colours are records too and extend the path, giving fields such as ".StarColor.r".
  DIGEST_FIELDS(r.Level, r.BodyGlowColorFrom, r.BodyGlowColorTo, r.BodyGlowThreshold, r.BodyAlpha, r.StarColor, r.StarAlpha);
}
inline void Fields(Digest& d, const WeaponEnhanceConfigXML::EffectBySeries& r) { DIGEST_FIELDS(r.Series, r.EffectsByLevel); }
inline void Fields(Digest& d, const WeaponEnhanceConfigXML& r) { DIGEST_FIELDS(r.Category, r.EffectsBySeries); }
inline void Fields(Digest& d, const CharacterAnimationManager::PlayerAction& r) { DIGEST_FIELDS(r.Type, r.Ride, r.Normal); }
inline void Fields(Digest& d, const CharacterAnimationManager::ActionByWeapon& r) { DIGEST_FIELDS(r.WeaponID, r.Actions); }
inline void Fields(Digest& d, const CharacterAnimationManager::SoundByAction& r) { DIGEST_FIELDS(r.ActionName, r.SoundName); }
inline void Fields(Digest& d, const MonsterActionSetSound& r) {
  DIGEST_FIELDS(r.ResID, r.FightStand, r.NormalStand, r.Run, r.Wound, r.Die, r.NormalAttack, r.CritAttack);
}
inline void Fields(Digest& d, const BulletAnimationManager::SoundInfo& r) {
  DIGEST_FIELDS(r.ID, r.SoundFly, r.SoundFadeOut, r.SoundExplode);
}

// ---- maps
inline void Fields(Digest& d, const Config::Map& r) {
  // Covers the map's own record, including the names of its parts such as Obstruction and NPCList,
  // as they stand in the members; no file is opened here.
  DIGEST_FIELDS(r.ID, r.Name, r.Code, r.Width, r.Height, r.MusicBundle, r.ImageFolder, r.PartWidth, r.PartHeight, r.HorizontalCount,
    r.VerticalCount, r.Obstruction, r.Teleport, r.Zone, r.NPCList, r.MonsterList, r.GrowPointList, r.MapSetting,
    r.Level, r.MapType, r.ShowMiniMap);
}
inline void Fields(Digest& d, const AutoPathXML::MapGroup& r) { DIGEST_FIELDS(r.ID, r.Name, r.Maps); }
inline void Fields(Digest& d, const AutoPathXML::Node& r) {
  DIGEST_FIELDS(r.FromMapCode, r.ToMapCode, r.PosX, r.PosY, r.ToX, r.ToY, r.Weight);
}
inline void Fields(Digest& d, const AutoPathXML& r) { DIGEST_FIELDS(r.MapGroups, r.TeleportItems, r.TransferNPCs, r.Teleports); }
inline void Fields(Digest& d, const WorldMapXML::Place& r) { DIGEST_FIELDS(r.MapCode, r.IconName, r.IconPosX, r.IconPosY, r.Type); }
inline void Fields(Digest& d, const WorldMapXML::WayPort& r) { DIGEST_FIELDS(r.MapCode, r.IconPosX, r.IconPosY); }
// World::Area and WorldMapXML::Area are two types with different members, so both have an
// overload, and the argument's type selects the right one.
inline void Fields(Digest& d, const WorldMapXML::World::Area& r) { DIGEST_FIELDS(r.ID, r.Name, r.PosX, r.PosY); }
inline void Fields(Digest& d, const WorldMapXML::World& r) { DIGEST_FIELDS(r.ImageFileName, r.Areas, r.Places); }
inline void Fields(Digest& d, const WorldMapXML::Area& r) { DIGEST_FIELDS(r.ID, r.ImageFileName, r.Places, r.WayPorts); }
inline void Fields(Digest& d, const WorldMapXML& r) { DIGEST_FIELDS(r.WorldMap, r.Areas); }
inline void Fields(Digest& d, const CrossServerMapXML::MapInfo& r) {
  DIGEST_FIELDS(r.MapName, r.IconName, r.IconPosX, r.IconPosY, r.Type, r.NPCMapCode, r.NPCID);
}
inline void Fields(Digest& d, const CrossServerMapXML& r) { DIGEST_FIELDS(r.Maps); }
inline void Fields(Digest& d, const ColonyMapXML& r) { DIGEST_FIELDS(r.MapID, r.Type, r.MapFightID, r.PosX, r.PosY, r.Star); }

// ---- content
inline void Fields(Digest& d, const TaskDataXML& r) {
  // The order follows this list and not the struct's layout, so reordering the members in the
  // struct leaves the digest as it is.
  DIGEST_FIELDS(r.ID, r.TaskClass, r.Title, r.PrevTask, r.NextTask, r.MinLevel, r.MaxLevel, r.SexCondition, r.OccupCondition,
    r.AcceptTalk, r.DoingTalk, r.QuestionTable, r.CompleteTalk, r.SourceNPC, r.SourceMapCode, r.DestMapCode, r.DestNPC,
    r.TargetNPC, r.TargetMapCode, r.TargetType, r.PropsName, r.FallPercent, r.TargetNum, r.TargetPos, r.Taskaward,
    r.OtherTaskaward, r.RandomTaskaward, r.BacKhoa, r.Bac, r.DongKhoa, r.Experienceaward, r.Point1, r.Point2, r.Point3,
    r.Point4, r.Point5, r.GoodsEndTime, r.BuffID, r.Teleports);
}
inline void Fields(Digest& d, const FactionXML::Sub& r) { DIGEST_FIELDS(r.ID, r.Name, r.IsPhysical, r.SkillIDs); }
inline void Fields(Digest& d, const FactionXML& r) { DIGEST_FIELDS(r.ID, r.Name, r.Elemental, r.Gender, r.Subs); }
inline void Fields(Digest& d, const FactionIntroXML& r) {
  DIGEST_FIELDS(r.ID, r.Description, r.TypeDesc, r.DiffRate, r.Icon, r.ActiveIcon, r.Logo, r.BG, r.BG1, r.BG2, r.BGG, r.BG11,
    r.BG22, r.VideoBundle, r.Video);
}
inline void Fields(Digest& d, const RoleAvartaXML& r) {
  DIGEST_FIELDS(r.ID, r.Name, r.Sex, r.IsDefaultTake, r.BundleDir, r.AtlasName, r.SpriteName);
}
inline void Fields(Digest& d, const PetConfigXML::FeedItem& r) { DIGEST_FIELDS(r.ItemID, r.Point); }
inline void Fields(Digest& d, const PetConfigXML::SkillScroll& r) { DIGEST_FIELDS(r.ItemID, r.SkillID); }
inline void Fields(Digest& d, const PetConfigXML::SkillLevelUpData& r) { DIGEST_FIELDS(r.Rate, r.RequireEnlightenment); }
inline void Fields(Digest& d, const PetConfigXML& r) {
  // CallFightRequịreJoyOver and CallFightRequịreLifeOver are spelt with the letter ị in the struct
  // and must be written the same way here. Their UTF-8 bytes reach the field names intact, because
  // NextName cuts at commas and trims spaces alone.
  DIGEST_FIELDS(r.MaxCanTake, r.MaxLevel, r.MaxSkill, r.MaxJoy, r.MaxLife, r.BaseAttackSkillID, r.LevelUpRemainPoints,
    r.DieLoseLife, r.CallFightRequịreJoyOver, r.CallFightRequịreLifeOver, r.CallFightCostJoy, r.SubJoyInterval,
    r.OwnerExpP, r.ResetAttributesItemID, r.SkillStudyMedicineItemID, r.FeedJoyItems, r.FeedLifeItems,
    r.FeedEnlightenmentItems, r.LevelUpExps, r.SkillScrolls, r.SkillLevelUps, r.SkillStudyRates);
}
inline void Fields(Digest& d, const PetDataXML& r) {
  DIGEST_FIELDS(r.ID, r.ResID, r.Name, r.TypeDesc, r.HP, r.Str, r.Dex, r.Sta, r.Int, r.StrToPAtk, r.DexToHit, r.DexToDodge,
    r.StaToHP, r.IntToMAtk, r.StrPerLevel, r.DexPerLevel, r.StaPerLevel, r.IntPerLevel, r.Skills);
}
inline void Fields(Digest& d, const KTitleXML& r) { DIGEST_FIELDS(r.ID, r.Text, r.Description, r.Duration); }
inline void Fields(Digest& d, const KSpecialTitleXML& r) {
  // SpriteNames comes last and, as a list, closes with its count, so frames added, dropped or
  // swapped all alter the digest.
  DIGEST_FIELDS(r.ID, r.Duration, r.EffectID, r.BundleDir, r.AtlasName, r.AnimationSpeed, r.SpriteNames);
}
inline void Fields(Digest& d, const MantleTitleXML& r) {
  DIGEST_FIELDS(r.RoleValue, r.AnimationSpeed, r.Scale, r.BundleDir, r.AtlasName, r.SpriteNames);
}
inline void Fields(Digest& d, const OfficeTitleXML& r) {
  DIGEST_FIELDS(r.ID, r.AnimationSpeed, r.Scale, r.BundleDir, r.AtlasName, r.EffectID, r.SpriteNames);
}
inline void Fields(Digest& d, const ActivityXML::ActivityTime& r) { DIGEST_FIELDS(r.Hour, r.Minute); }
inline void Fields(Digest& d, const ActivityXML& r) {
  // Time refers to ActivityTime's hour and minute, which are hashed as two numbers; 1:23 and 12:3
  // therefore stay distinct.
  DIGEST_FIELDS(r.ID, r.ActivityName, r.MapCode, r.NPCID, r.LevelJoin, r.MsgTips, r.State, r.DayOfWeek, r.ItemReward, r.Time);
}
inline void Fields(Digest& d, const ReputeLevel& r) { DIGEST_FIELDS(r.Id, r.Name, r.LevelUp, r.RequireLevel); }
inline void Fields(Digest& d, const ReputeClass& r) { DIGEST_FIELDS(r.Id, r.Name, r.DefaultLevel, r.DailyLimit, r.Tips, r.Level); }
inline void Fields(Digest& d, const ReputeCamp& r) { DIGEST_FIELDS(r.Id, r.Name, r.Class); }
inline void Fields(Digest& d, const Repute& r) { DIGEST_FIELDS(r.Camp); }
inline void Fields(Digest& d, const PlayerPrayXML& r) {
  DIGEST_FIELDS(r.Result, r.Repute, r.PrayWord, r.PrayThing, r.Items, r.Buffs);
}
inline void Fields(Digest& d, const RBSeashellCircle::BetRate& r) { DIGEST_FIELDS(r.Bet_2, r.Bet_10, r.Bet_50); }
inline void Fields(Digest& d, const RBSeashellCircle::Cell& r) {
  DIGEST_FIELDS(r.Type, r.Name, r.ValuesByStage, r.Position_1, r.Position_2, r.Position_3);
}
inline void Fields(Digest& d, const RBSeashellCircle::ExchangeSeashellStage& r) { DIGEST_FIELDS(r.Stage, r.Value); }
inline void Fields(Digest& d, const RBSeashellCircle::TurnRateByStage& r) {
  DIGEST_FIELDS(r.Stage, r.RateToSameType, r.RateToPosition_1, r.RateToPosition_2, r.RateToPosition_3);
}
inline void Fields(Digest& d, const RBSeashellCircle& r) {
  // The rate and cell lists keep their file or container order in the hash, so the same entries in
  // another order count as a change.
  DIGEST_FIELDS(r.MinTimeTick, r.MaxTimeTick, r.MinRound, r.MaxRound, r.RateToTreasure, r.TreasurePosition, r.BetRates, r.Cells,
    r.ExchangeSeashells, r.TurnRateByStages);
}
inline void Fields(Digest& d, const ElementDataXML& r) { DIGEST_FIELDS(r.ID, r.Name, r.SmallImage, r.NormalImage, r.BigImage); }
inline void Fields(Digest& d, const ElementXML& r) {
  DIGEST_FIELDS(r.BundleDir, r.AtlasName, r.Metal, r.Wood, r.Earth, r.Water, r.Fire);
}
inline void Fields(Digest& d, const ElementData& r) {
  // The built counterpart of the two XML records above: those hold image names as read, this one
  // the resulting sprites.
  DIGEST_FIELDS(r.ElementType, r.Name, r.SmallSprite, r.NormalSprite, r.BigSprite);
}

// One table: its digest and its values.
struct TableDump {
  std::string name;
  // Zero until Of fills it in; a table that was digested does not keep this placeholder, since
  // even an empty list adds its count to the hash.
  std::uint64_t digest = 0;
  std::vector<Value> values;
};

// A new Digest per table confines a change to that table's hash. The values are kept as text, so a
// dump stays usable after the registry is reset or loaded again, and a temporary may be passed as
// the table.
template <class T>
TableDump Of(std::string name, const T& table) {
  TableDump dump;
  dump.name = std::move(name);
  // Writes into dump.values while the table is walked, so dump has to exist first and the hash is
  // read after the walk.
  Digest d(&dump.values);
  d(table);
  dump.digest = d.value();
  return dump;
}

// Every table of the registry, in the registry's order.
inline std::vector<TableDump> Tables() {
  // Some tables belong to the animation managers and not to Loader. Single arrays and strings are
  // gathered into a vector below, which makes them records by position: the four series arrays
  // become "[0]" to "[3]", the three sound folders "[0]" to "[2]". Reordering them there would
  // change that digest.
  const auto& character = CharacterAnimationManager::Instance();
  return {
      Of("PropertiesBySymbolName", PropertyDefine::PropertiesBySymbolName),
      Of("PropertiesByID", PropertyDefine::PropertiesByID),
      Of("ListMonsters", Loader::ListMonsters),
      Of("Items", Loader::Items),
      Of("MagicAttribLevels", Loader::MagicAttribLevels),
      Of("SuiteActiveProps", Loader::SuiteActiveProps),
      Of("g_anEquipActive", Loader::g_anEquipActive),
      Of("ItemValues", Loader::ItemValues),
      Of("SignetExps", Loader::SignetExps),
      Of("EquipRefineRecipesStone", Loader::EquipRefineRecipesStone),
      Of("EquipRefineRecipes", Loader::EquipRefineRecipes),
      Of("LifeSkills", Loader::LifeSkills),
      Of("Series", std::vector<std::array<std::int32_t, 6>>{Loader::g_nAccrueSeries, Loader::g_nConquerSeries,
                                                           Loader::g_nAccruedSeries, Loader::g_nConqueredSeries}),
      Of("Skills", Loader::Skills),
      Of("SkillAttributeLists", Loader::SkillAttributeLists),
      Of("EnchantSkills", Loader::EnchantSkills),
      Of("AutoSkills", Loader::AutoSkills),
      Of("ListEffects", Loader::ListEffects),
      Of("BulletConfigs", Loader::BulletConfigs),
      Of("CharacterActionSetXML", Loader::CharacterActionSetXML),
      Of("CharacterActionSetLayerSort", Loader::CharacterActionSetLayerSort),
      Of("MonsterActionSetXML", Loader::MonsterActionSetXML),
      Of("BulletActionSetXML", Loader::BulletActionSetXML),
      Of("WeaponEnhanceConfigXMLs", Loader::WeaponEnhanceConfigXMLs),
      Of("ActionNames", character.ActionNames),
      Of("MaleSounds", character.MaleSounds),
      Of("FemaleSounds", character.FemaleSounds),
      Of("MonsterSounds", MonsterAnimationManager::Instance().Sounds),
      Of("BulletSounds", BulletAnimationManager::Instance().Sounds),
      Of("Maps", Loader::Maps),
      Of("AutoPaths", Loader::AutoPaths),
      Of("WorldMap", Loader::WorldMap),
      Of("CrossServerMap", Loader::CrossServerMap),
      Of("ColonyMaps", Loader::ColonyMaps),
      Of("Tasks", Loader::Tasks),
      Of("Factions", Loader::Factions),
      Of("FactionIntros", Loader::FactionIntros),
      Of("RoleAvartas", Loader::RoleAvartas),
      Of("PetConfig", Loader::PetConfig),
      Of("ListPets", Loader::ListPets),
      Of("RoleTitles", Loader::RoleTitles),
      Of("SpecialTitles", Loader::SpecialTitles),
      Of("MantleTitles", Loader::MantleTitles),
      Of("OfficeTitles", Loader::OfficeTitles),
      Of("Activities", Loader::Activities),
      Of("Reputes", Loader::Reputes),
      Of("PlayerPrays", Loader::PlayerPrays),
      Of("SeashellCircleInfo", Loader::SeashellCircleInfo),
      Of("ElementXML", Loader::ElementXML),
      Of("Elements", Loader::Elements),
      Of("SoundBundleDirs",
         std::vector<std::string>{Loader::CharacterActionSetSoundBundleDir, Loader::MonsterActionSetSoundBundleDir,
                                  Loader::SkillCastSoundBundleDir}),
  };
}

}  // namespace game::digest

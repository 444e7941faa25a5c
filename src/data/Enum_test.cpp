/*
 * Checks the enumeration tables in two stages. While compiling, Shape compares each table's
 * length, ends and order with numbers written out by hand, so a changed list stops the build. At
 * run time, two table-driven tests call FromName and NameOf through small adapters that replace
 * the enumeration type with a plain number, which lets one array of cases cover many enumerations.
 * The expected numbers are literals on purpose: taking them from the members would make the checks
 * agree with any mistake.
 */
#include "data/Enum.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {
namespace {

using namespace Enum;

// Member count, first and last value of each list. Every list is given in ascending value order,
// so a mistyped number usually breaks the order.
template <class E>
constexpr bool Shape(std::size_t count, std::int32_t first, std::int32_t last) {
  // A reference to the constexpr table, so all of Shape can be evaluated inside static_assert.
  const auto& entries = Names<E>::kEntries;
  // Starts at 1 because each step looks back at the row before. A table with a single row, as for
  // BuffEffectType, skips the loop and counts as ordered.
  for (std::size_t i = 1; i < entries.size(); ++i) {
    // Equal neighbours are accepted, since some lists give two members the same number, such as
    // equip_nonpet and equip_detailnum at 32. Only a falling value fails. A wrong number that
    // still lies between its neighbours passes here, so the lookup cases below are needed as well.
    if (entries[i - 1].value > entries[i].value) return false;
  }
  // The length catches a member added or dropped in the middle, which the two ends would not show.
  // The casts are needed because a scoped enumeration does not compare with an integer.
  return entries.size() == count && static_cast<std::int32_t>(entries.front().value) == first &&
         static_cast<std::int32_t>(entries.back().value) == last;
}

// Ten rows: NONE, the eight directions and Count. Adding a member on purpose means updating the
// matching line here.
static_assert(Shape<Direction>(10, -1, 8));
static_assert(Shape<Direction16>(18, -1, 16));
static_assert(Shape<ObjectBaseID>(10, 0, 0x7F500000));
static_assert(Shape<KE_NPC_DOING>(28, 0, 27));
static_assert(Shape<PlayerActionType>(13, 0, 12));
static_assert(Shape<MonsterActionType>(9, 0, 8));
static_assert(Shape<MapType>(4, 0, 3));
static_assert(Shape<Sex>(3, -1, 1));
static_assert(Shape<Elemental>(7, 0, 6));
static_assert(Shape<ElementState>(10, 0, 9));
// From -1 to 26 there are 28 numbers and 28 rows, so this list has no gaps.
static_assert(Shape<KE_STATE>(28, -1, 26));
static_assert(Shape<PKMode>(8, 0, 7));
static_assert(Shape<GuildRank>(6, 0, 5));
static_assert(Shape<FamilyRank>(4, 0, 3));
static_assert(Shape<MoneyType>(4, 0, 3));
// Seventeen rows over the 23 numbers from 0 to 22, which leaves room for the six unused values.
static_assert(Shape<RankMode>(17, 0, 22));
static_assert(Shape<SkillType>(3, 0, 2));
// The qualified name keeps pointing at this enumeration even if namespace game has a SkillResult
// of its own; the using directive would make the bare name ambiguous then.
static_assert(Shape<Enum::SkillResult>(6, 0, 5));
static_assert(Shape<DamageType>(8, 0, 7));
static_assert(Shape<UseSkillResult>(22, 0, 21));
static_assert(Shape<WeaponType>(7, 0, 6));
static_assert(Shape<EffectType>(3, 0, 2));
static_assert(Shape<BuffTargetType>(6, 0, 5));
static_assert(Shape<BuffEffectType>(1, 0, 0));
static_assert(Shape<KE_ITEM_GENRE>(12, 1, 23));
// Thirty-three rows for the 32 numbers from 1 to 32, because the last number is listed twice.
static_assert(Shape<KE_ITEM_EQUIP_DETAILTYPE>(33, 1, 32));
static_assert(Shape<KE_EQUIP_POSITION>(32, 0, 31));
static_assert(Shape<KE_EQUIP_PET_POSTION>(11, 200, 210));
static_assert(Shape<PetEquipSlot>(10, 0, 9));
// Fourteen rows but thirteen different numbers, as ALL and UNLIMITED are both 0.
static_assert(Shape<KE_EQUIP_WEAPON_CATEGORY>(14, 0, 30));
static_assert(Shape<KE_ITEM_REQUIREMENT>(6, 0, 8));
static_assert(Shape<ItemPramenter>(5, 0, 4));
static_assert(Shape<ChatChannel>(13, -1, 11));
static_assert(Shape<FunctionButtonType>(17, 0, 16));
static_assert(Shape<FunctionButtonAction>(5, 0, 4));
static_assert(Shape<BottomTextDecorationType>(7, 0, 6));
static_assert(Shape<YueKaError>(9, 0, 8));

// The loaders look names up while reading; the lookups work in constant expressions too.
static_assert(FromName<KE_EQUIP_WEAPON_CATEGORY>("emKEQUIP_WEAPON_CATEGORY_UNLIMITED") ==
              KE_EQUIP_WEAPON_CATEGORY::emKEQUIP_WEAPON_CATEGORY_ALL);

// Hides the enumeration type behind a plain number, so that Lookup<Direction> and Lookup<Sex> have
// the same function type and fit in one array of cases.
template <class E>
std::optional<std::int32_t> Lookup(std::string_view name) {
  auto value = FromName<E>(name);
  // The missing result has to be passed on before the value is read, since an empty optional must
  // not be dereferenced.
  if (!value) return std::nullopt;
  return static_cast<std::int32_t>(*value);
}

// The reverse adapter. The cast is well defined for any 32-bit number, with or without a member,
// because the enumerations fix their underlying type. That is what allows cases such as 2 for
// RankMode.
template <class E>
std::string_view Name(std::int32_t value) {
  return NameOf(static_cast<E>(value));
}

// Turns a result into text so that a failure reads as "none" against "8". No number prints as
// "none", so comparing the texts is as strict as comparing the optionals.
std::string Show(const std::optional<std::int32_t>& value) {
  return value ? std::to_string(*value) : "none";
}

// Covers ordinary members, the count and unset markers, and names that must fail: those of a
// sibling enumeration, wrong letter case, cut or extended names, and added spaces.
TEST(Enum, FromNameFindsExactMemberNamesOfItsOwnEnumeration) {
  constexpr std::nullopt_t none = std::nullopt;
  struct Case {
    const char* enumeration;
    // Points to one instantiation of Lookup, which ties the row to its enumeration. The
    // enumeration field is just a label for messages, so the two have to be kept in step by hand.
    std::optional<std::int32_t> (*lookup)(std::string_view);
    const char* name;
    std::optional<std::int32_t> expected;
  };
  // Neighbouring rows often ask for the same word in two enumerations: "Down" is missing from
  // Direction but is 0 in Direction16, and "DOWN" is the other way round. This would expose a
  // lookup that searched the wrong table or ignored letter case.
  const Case cases[] = {
      {"Direction", Lookup<Direction>, "NONE", -1},
      {"Direction", Lookup<Direction>, "DOWN", 0},
      {"Direction", Lookup<Direction>, "Count", 8},
      {"Direction", Lookup<Direction>, "Down", none},
      {"Direction16", Lookup<Direction16>, "Down", 0},
      {"Direction16", Lookup<Direction16>, "None", -1},
      {"Direction16", Lookup<Direction16>, "Down_Down_Right", 15},
      {"Direction16", Lookup<Direction16>, "DOWN", none},
      {"ObjectBaseID", Lookup<ObjectBaseID>, "Role", 0},
      {"ObjectBaseID", Lookup<ObjectBaseID>, "Pet", 0x7F460000},
      {"ObjectBaseID", Lookup<ObjectBaseID>, "Max", 0x7F500000},
      {"KE_NPC_DOING", Lookup<KE_NPC_DOING>, "do_runattackmany", 26},
      {"KE_NPC_DOING", Lookup<KE_NPC_DOING>, "do_num", 27},
      // The same name means a different number in each enumeration.
      {"PlayerActionType", Lookup<PlayerActionType>, "Die", 6},
      {"MonsterActionType", Lookup<MonsterActionType>, "Die", 7},
      {"MonsterActionType", Lookup<MonsterActionType>, "Walk", none},
      {"MapType", Lookup<MapType>, "Fight", 3},
      {"MapType", Lookup<MapType>, "city", none},
      {"Sex", Lookup<Sex>, "NONE", -1},
      {"Elemental", Lookup<Elemental>, "COUNT", 6},
      {"Elemental", Lookup<Elemental>, "Count", none},
      {"ElementState", Lookup<ElementState>, "Blind", 9},
      {"KE_STATE", Lookup<KE_STATE>, "emSTATE_INVALID", -1},
      {"KE_STATE", Lookup<KE_STATE>, "emSTATE_NUM", 20},
      {"KE_STATE", Lookup<KE_STATE>, "emSTATE_ALLNUM", 26},
      {"PKMode", Lookup<PKMode>, "Count", 7},
      {"GuildRank", Lookup<GuildRank>, "Elite", 4},
      {"FamilyRank", Lookup<FamilyRank>, "Elite", none},
      {"MoneyType", Lookup<MoneyType>, "DongKhoa", 3},
      {"RankMode", Lookup<RankMode>, "Sorvel", 3},
      {"RankMode", Lookup<RankMode>, "ThieuLam", 11},
      {"RankMode", Lookup<RankMode>, "DoanThi", 22},
      {"SkillResult", Lookup<Enum::SkillResult>, "Crit", 5},
      {"DamageType", Lookup<DamageType>, "IMMUNE", 7},
      {"UseSkillResult", Lookup<UseSkillResult>, "Success", 21},
      {"WeaponType", Lookup<WeaponType>, "STAFF", 6},
      {"BuffTargetType", Lookup<BuffTargetType>, "EnemyPlayer", 5},
      {"BuffEffectType", Lookup<BuffEffectType>, "AddProperties", 0},
      {"KE_ITEM_GENRE", Lookup<KE_ITEM_GENRE>, "item_equip_general", 1},
      {"KE_ITEM_GENRE", Lookup<KE_ITEM_GENRE>, "item_pet_equip", 7},
      {"KE_ITEM_GENRE", Lookup<KE_ITEM_GENRE>, "item_plan", 23},
      {"KE_ITEM_EQUIP_DETAILTYPE", Lookup<KE_ITEM_EQUIP_DETAILTYPE>, "equip_meleeweapon", 1},
      {"KE_ITEM_EQUIP_DETAILTYPE", Lookup<KE_ITEM_EQUIP_DETAILTYPE>, "equip_nonpet", 32},
      {"KE_ITEM_EQUIP_DETAILTYPE", Lookup<KE_ITEM_EQUIP_DETAILTYPE>, "equip_detailnum", 32},
      {"KE_ITEM_EQUIP_DETAILTYPE", Lookup<KE_ITEM_EQUIP_DETAILTYPE>, "Equip_Armor", none},
      {"KE_EQUIP_POSITION", Lookup<KE_EQUIP_POSITION>, "emEQUIPPOS_HEAD", 0},
      {"KE_EQUIP_POSITION", Lookup<KE_EQUIP_POSITION>, "emEQUIPPOS_NUM", 31},
      {"KE_EQUIP_PET_POSTION", Lookup<KE_EQUIP_PET_POSTION>, "emEQUIPPOS_HEAD", 200},
      {"KE_EQUIP_PET_POSTION", Lookup<KE_EQUIP_PET_POSTION>, "emEQUIPPOS_NUM", 210},
      {"KE_EQUIP_PET_POSTION", Lookup<KE_EQUIP_PET_POSTION>, "emEQUIPPOS_HORSE", none},
      {"PetEquipSlot", Lookup<PetEquipSlot>, "Pendant", 9},
      {"KE_EQUIP_WEAPON_CATEGORY", Lookup<KE_EQUIP_WEAPON_CATEGORY>,
       "emKEQUIP_WEAPON_CATEGORY_ALL", 0},
      {"KE_EQUIP_WEAPON_CATEGORY", Lookup<KE_EQUIP_WEAPON_CATEGORY>,
       "emKEQUIP_WEAPON_CATEGORY_UNLIMITED", 0},
      {"KE_EQUIP_WEAPON_CATEGORY", Lookup<KE_EQUIP_WEAPON_CATEGORY>,
       "emKEQUIP_WEAPON_CATEGORY_NUM", 30},
      {"KE_ITEM_REQUIREMENT", Lookup<KE_ITEM_REQUIREMENT>, "emEQUIP_REQ_LEVEL", 5},
      {"ItemPramenter", Lookup<ItemPramenter>, "Max", 4},
      {"ChatChannel", Lookup<ChatChannel>, "Default", -1},
      {"ChatChannel", Lookup<ChatChannel>, "All", 11},
      {"FunctionButtonType", Lookup<FunctionButtonType>, "OpenLuckyCircle", 16},
      {"FunctionButtonAction", Lookup<FunctionButtonAction>, "Hint", 4},
      {"BottomTextDecorationType", Lookup<BottomTextDecorationType>, "Make", 6},
      {"YueKaError", Lookup<YueKaError>, "YK_CannotAward_DBError", 8},
      // Only the whole name, exactly as written, is a match.
      {"Direction", Lookup<Direction>, "", none},
      {"Direction", Lookup<Direction>, "DOWN_", none},
      {"Direction", Lookup<Direction>, "DOW", none},
      {"Direction", Lookup<Direction>, " DOWN", none},
      {"Direction", Lookup<Direction>, "DOWN ", none},
      {"RankMode", Lookup<RankMode>, "thieulam", none},
      {"YueKaError", Lookup<YueKaError>, "YK_Unknown", none},
  };
  for (const Case& c : cases) {
    // Adds the enumeration and the name to any failure in this pass. Without it, each failure
    // would point at the same line of the loop.
    SCOPED_TRACE(std::string(c.enumeration) + " \"" + c.name + "\"");
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports all the wrong rows.
    EXPECT_EQ(Show(c.lookup(c.name)), Show(c.expected));
  }
}

// Concentrates on what the reverse lookup has to decide: which name wins for a shared number, and
// what happens for a number that no member has.
TEST(Enum, NameOfGivesTheFirstMemberWithTheValue) {
  struct Case {
    const char* enumeration;
    std::string_view (*name_of)(std::int32_t);
    std::int32_t value;
    std::string_view expected;
  };
  // 0x7F010000 is the start of the Monster range and has a name, while 0x7F010001 lies inside the
  // range and has none. The value 0 is the head for KE_EQUIP_POSITION and nothing for the
  // companion's positions, which begin at 200.
  const Case cases[] = {
      {"KE_EQUIP_WEAPON_CATEGORY", Name<KE_EQUIP_WEAPON_CATEGORY>, 0,
       "emKEQUIP_WEAPON_CATEGORY_ALL"},
      {"KE_ITEM_EQUIP_DETAILTYPE", Name<KE_ITEM_EQUIP_DETAILTYPE>, 32, "equip_nonpet"},
      {"Direction", Name<Direction>, -1, "NONE"},
      {"Direction16", Name<Direction16>, 16, "Count"},
      {"ObjectBaseID", Name<ObjectBaseID>, 0x7F010000, "Monster"},
      {"ObjectBaseID", Name<ObjectBaseID>, 0x7F010001, ""},
      {"RankMode", Name<RankMode>, 11, "ThieuLam"},
      {"RankMode", Name<RankMode>, 2, ""},
      {"KE_EQUIP_POSITION", Name<KE_EQUIP_POSITION>, 0, "emEQUIPPOS_HEAD"},
      {"KE_EQUIP_PET_POSTION", Name<KE_EQUIP_PET_POSTION>, 200, "emEQUIPPOS_HEAD"},
      {"KE_EQUIP_PET_POSTION", Name<KE_EQUIP_PET_POSTION>, 0, ""},
      {"KE_STATE", Name<KE_STATE>, -1, "emSTATE_INVALID"},
      {"ChatChannel", Name<ChatChannel>, -2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.enumeration) + " " + std::to_string(c.value));
    // string_view compares contents, so the empty view returned for a missing member equals ""
    // even though the two do not point to the same place.
    EXPECT_EQ(c.name_of(c.value), c.expected);
  }
}

}  // namespace
}  // namespace game

/*
 * Checks the list of attribute names and the arithmetic, equality and text of KMagicAttrib, mostly
 * from tables of cases. The first two tests go between names and enum members in both directions,
 * including numbers that two names share. The arithmetic test builds its operands with Attr,
 * evaluates each expression while its table is being filled and then compares all the optional
 * results in one loop.
 */
#include "data/KMagicAttrib.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "data/MAGIC_ATTRIB.h"

namespace game {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// The nType codes are set to nonzero values so that a result which copied them from an operand
// would be noticed.
KMagicAttrib Attr(MAGIC_ATTRIB type, std::int32_t a, std::int32_t b, std::int32_t c) {
  KMagicAttrib attribute;
  attribute.nAttribType = type;
  attribute.nValue = {a, b, c};
  attribute.nType = {7, 8, 9};  // never part of a result
  return attribute;
}

TEST(MagicAttrib, MembersAndValues) {
  std::span<const MagicAttribMember> members = MagicAttribMembers();
  // An ASSERT, because front() and back() are undefined on an empty span.
  ASSERT_EQ(members.size(), 523u);
  EXPECT_EQ(members.front().name, "magic_item_begin");
  EXPECT_EQ(members.back().name, "magic_end");

  // Counted by hand from the member list; 775 and 1301 are also named as such by the item and
  // skill texts.
  struct Case {
    std::string_view name;
    MAGIC_ATTRIB member;
    std::int32_t value;
  };
  // The numbers are written out instead of taken from the enum, so a member inserted or removed
  // between two of these shifts the later values and fails the test.
  const Case cases[] = {
      {"magic_item_begin", MAGIC_ATTRIB::magic_item_begin, 0},
      {"magic_armordefense_v", MAGIC_ATTRIB::magic_armordefense_v, 1},
      {"magic_lifemax_p", MAGIC_ATTRIB::magic_lifemax_p, 86},
      {"magic_ignore_debuff", MAGIC_ATTRIB::magic_ignore_debuff, 232},
      {"magic_state_hurt", MAGIC_ATTRIB::magic_state_hurt, 513},
      {"magic_state_end", MAGIC_ATTRIB::magic_state_end, 663},
      {"magic_damage_series_resist", MAGIC_ATTRIB::magic_damage_series_resist, 775},
      {"magic_trice_eff_stealstate", MAGIC_ATTRIB::magic_trice_eff_stealstate, 1043},
      {"magic_normal_end", MAGIC_ATTRIB::magic_normal_end, 1060},
      {"magic_skill_attackradius", MAGIC_ATTRIB::magic_skill_attackradius, 1301},
      {"magic_damage_append_end", MAGIC_ATTRIB::magic_damage_append_end, 4125},
      {"state_float_ignore", MAGIC_ATTRIB::state_float_ignore, 4442},
      {"magic_end", MAGIC_ATTRIB::magic_end, 4506},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<std::int32_t>(c.member), c.value) << c.name;
    EXPECT_EQ(MagicAttribFromName(c.name), c.member) << c.name;
  }

  // Every name finds its own member, so no name is lost or doubled in the lookup.
  for (const MagicAttribMember& m : members) EXPECT_EQ(MagicAttribFromName(m.name), m.value) << m.name;
  // Near misses: the lookup is exact, so different case or a trailing blank finds nothing.
  for (std::string_view unknown : {"", "magic_nothing", "MAGIC_LIFEMAX_P", "magic_lifemax_p "}) {
    EXPECT_FALSE(MagicAttribFromName(unknown).has_value()) << '"' << unknown << '"';
  }
}

TEST(MagicAttrib, SharedValuesLogTheFirstName) {
  // Two enumerators with the same number are one and the same value, so a lookup by value can
  // return only one of the names. The table fixes which: the one in the first column.
  struct Case {
    MAGIC_ATTRIB first, second;
    std::int32_t value;
    std::string_view logged;
  };
  const Case cases[] = {
      {MAGIC_ATTRIB::magic_trice_eff_state_begin, MAGIC_ATTRIB::magic_trice_eff_hurt, 1044,
       "magic_trice_eff_state_begin"},
      {MAGIC_ATTRIB::magic_trice_eff_float, MAGIC_ATTRIB::magic_trice_eff_state_end, 1058, "magic_trice_eff_float"},
      {MAGIC_ATTRIB::magic_damage_append_series_begin, MAGIC_ATTRIB::magic_damage_append_physics, 4100,
       "magic_damage_append_series_begin"},
      {MAGIC_ATTRIB::magic_damage_append_poison, MAGIC_ATTRIB::magic_damage_append_series_end, 4104,
       "magic_damage_append_poison"},
      {MAGIC_ATTRIB::magic_damage_append_state_begin, MAGIC_ATTRIB::magic_damage_append_hurt, 4110,
       "magic_damage_append_state_begin"},
      {MAGIC_ATTRIB::magic_damage_append_float, MAGIC_ATTRIB::magic_damage_append_state_end, 4124,
       "magic_damage_append_float"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<std::int32_t>(c.first), c.value) << c.logged;
    EXPECT_EQ(c.second, c.first) << c.logged;
    // Asked with the second enumerator, but the first one's name must come back.
    EXPECT_EQ(MagicAttribName(c.second), c.logged);
  }
  EXPECT_EQ(MagicAttribName(MAGIC_ATTRIB::state_float_ignore), "state_float_ignore");
  EXPECT_EQ(MagicAttribName(static_cast<MAGIC_ATTRIB>(700)), "") << "inside the gap after the states";
  // One past magic_end, which is 4506.
  EXPECT_EQ(MagicAttribName(static_cast<MAGIC_ATTRIB>(4507)), "");
}

TEST(KMagicAttrib, Arithmetic) {
  const auto life = MAGIC_ATTRIB::magic_lifemax_v;
  const auto mana = MAGIC_ATTRIB::magic_manamax_v;
  // Together with b this covers three divisions at once: 7 / 2 truncates to 3, -7 / 0 gives 0, and
  // the smallest value over -1 stays the smallest.
  const KMagicAttrib a = Attr(life, 7, -7, kMin);
  const KMagicAttrib b = Attr(life, 2, 0, -1);
  // Chosen to overflow: kMax + kMax is 4294967294, which wraps to -2, and 65536 * 65536 is exactly
  // 2 to the 32nd, which wraps to 0.
  const KMagicAttrib big = Attr(life, kMax, kMin, 65536);
  const KMagicAttrib other = Attr(mana, 1, 1, 1);
  using Values = std::array<std::int32_t, 3>;
  struct Case {
    const char* what;
    std::optional<KMagicAttrib> result;
    std::optional<Values> expected;
  };
  // An expected nullopt means that no attribute may come back, for different types or a missing
  // operand. The pointer forms are called by name because the operators take references and cannot
  // express a missing operand.
  const Case cases[] = {
      {"a + b", a + b, Values{9, -7, kMax}},
      {"a - b", a - b, Values{5, -7, kMin + 1}},
      {"a * b", a * b, Values{14, 0, kMin}},
      {"a / b: truncation, division by 0, smallest / -1", a / b, Values{3, 0, kMin}},
      {"big + big wraps", big + big, Values{-2, 0, 131072}},
      {"big - b wraps", big - b, Values{kMax - 2, kMin, 65537}},
      {"big * big wraps", big * big, Values{1, 0, 0}},
      {"different types", a + other, std::nullopt},
      {"different types", a / other, std::nullopt},
      {"missing left", KMagicAttrib::Add(nullptr, &b), std::nullopt},
      {"missing right", KMagicAttrib::Multiply(&a, nullptr), std::nullopt},
      {"both missing", KMagicAttrib::Subtract(nullptr, nullptr), std::nullopt},
      {"a * 3", a * 3, Values{21, -21, kMin}},
      {"big * 2 wraps", big * 2, Values{-2, 0, 131072}},
      {"a / 2 truncates toward zero", a / 2, Values{3, -3, kMin / 2}},
      {"a / 0", a / 0, Values{0, 0, 0}},
      {"a / -1", a / -1, Values{-7, 7, kMin}},
      {"missing * k", KMagicAttrib::Multiply(nullptr, 2), std::nullopt},
      {"missing / k", KMagicAttrib::Divide(nullptr, 2), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // This must hold before the lines below: it guarantees that expected has a value whenever the
    // result has one.
    ASSERT_EQ(c.result.has_value(), c.expected.has_value());
    if (!c.result) continue;
    // Every case with a result has a life attribute on the left, so one constant serves them all.
    EXPECT_EQ(c.result->nAttribType, life);
    EXPECT_EQ(c.result->nValue, *c.expected);
    EXPECT_EQ(c.result->nType, (std::array<std::int16_t, 3>{})) << "a new attribute";
  }
}

TEST(KMagicAttrib, EqualityIgnoresTheCodes) {
  const KMagicAttrib a = Attr(MAGIC_ATTRIB::magic_lifemax_v, 1, 2, 3);
  KMagicAttrib sameOtherCodes = a;
  // Now only the codes differ, so equality has to hold.
  sameOtherCodes.nType = {1, 1, 1};
  const KMagicAttrib otherType = Attr(MAGIC_ATTRIB::magic_manamax_v, 1, 2, 3);
  const KMagicAttrib otherValue = Attr(MAGIC_ATTRIB::magic_lifemax_v, 1, 2, 4);

  EXPECT_TRUE(KMagicAttrib::Equal(nullptr, nullptr));
  EXPECT_FALSE(KMagicAttrib::Equal(&a, nullptr));
  EXPECT_FALSE(KMagicAttrib::Equal(nullptr, &a));
  EXPECT_TRUE(a == sameOtherCodes);
  // The class declares only operator==; C++20 derives != from it.
  EXPECT_TRUE(a != otherType);
  EXPECT_TRUE(a != otherValue);
}

TEST(KMagicAttrib, CloneAndText) {
  // A default attribute is all zeros, and 0 is the number of magic_item_begin.
  KMagicAttrib fresh;
  EXPECT_EQ(fresh.nAttribType, MAGIC_ATTRIB::magic_item_begin);
  EXPECT_EQ(fresh.ToString(), "{0, 0, 0}");

  const KMagicAttrib a = Attr(MAGIC_ATTRIB::magic_lifemax_v, 5, 0, 10);
  EXPECT_EQ(a.ToString(), "{5, 0, 10}");
  EXPECT_EQ(Attr(MAGIC_ATTRIB::magic_lifemax_v, -1, kMin, kMax).ToString(), "{-1, -2147483648, 2147483647}");
  KMagicAttrib copy = a.Clone();
  // Compared on its own, because == ignores nType and would not notice a clone that lost it.
  EXPECT_EQ(copy.nType, a.nType);
  // Changing the copy must leave the source at 5.
  copy.nValue[0] = 99;
  EXPECT_EQ(a.nValue[0], 5);
}

}  // namespace
}  // namespace game

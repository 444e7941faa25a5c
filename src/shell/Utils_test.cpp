/*
 * Pins down the edge cases of the text, number and selection helpers in Utils. Most tests run a
 * table of inputs and expected results through one helper and print the input when a case fails,
 * so a new case is usually just a new row. The helpers are called directly and need no fixture or
 * loaded data.
 */
#include "shell/Utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <list>
#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

TEST(UtilsTest, TruncateCutsDecimalDigits) {
  struct Case {
    double value;
    int digits;
    double result;
  };
  // 0.29 * 100 is 28.999999999999996 in double, so simply scaling and cutting would give 0.28
  // where 0.29 is wanted. A negative digit count cuts before the point: -1 turns 123.456 into 120.
  // Negative values are cut towards zero.
  const Case cases[] = {
      {3.14159, 2, 3.14}, {-3.149, 2, -3.14}, {0.29, 2, 0.29}, {2.675, 2, 2.67}, {-7.9, 0, -7},
      {5, 3, 5},          {1e300, 2, 1e300},  {1e-5, 3, 0},    {123.456, -1, 120},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utils::Truncate(c.value, c.digits), c.result) << c.value << " to " << c.digits;
  }
  struct FloatCase {
    float value;
    int digits;
    float result;
  };
  const FloatCase floatCases[] = {
      {3.14159f, 2, 3.14f}, {-3.149f, 2, -3.14f}, {0.29f, 2, 0.29f}, {1.99999f, 4, 1.9999f}};
  for (const FloatCase& c : floatCases) {
    EXPECT_EQ(Utils::Truncate(c.value, c.digits), c.result) << c.value << " to " << c.digits;
  }
  // NaN is unequal to itself, so it cannot be a row of the table above.
  EXPECT_TRUE(std::isnan(Utils::Truncate(std::numeric_limits<double>::quiet_NaN(), 2)));
}

TEST(UtilsTest, BasicNormalizeStringLeavesSingleBlanks) {
  struct Case {
    std::string text;
    std::string result;
  };
  const Case cases[] = {
      {"a    b", "a b"},
      {"  Văn \t\t Đức  ", "Văn Đức"},
      {"\t x\t", "x"},
      {"a\tb", "a b"},
      {"", ""},
      {"Văn  \xff  A", "Văn \xff A"},  // a stray byte is kept, not trimmed or split
  };
  for (const Case& c : cases) EXPECT_EQ(Utils::BasicNormalizeString(c.text), c.result) << '"' << c.text << '"';
  // An absent string stays absent and does not turn into an empty one.
  EXPECT_EQ(Utils::BasicNormalizeString(std::optional<std::string>()), std::nullopt);
  EXPECT_EQ(Utils::BasicNormalizeString(std::optional<std::string>(" x  y ")), "x y");
}

TEST(UtilsTest, RemoveAllHTMLTags) {
  struct Case {
    const char* text;
    const char* result;
  };
  // A digit or blank after "<", or a line break inside the brackets, keeps the text as it is. One
  // ill-formed byte leaves the whole string unchanged, its proper tags included.
  const Case cases[] = {
      {"<color=#ff0000>Đỏ</color> thường", "Đỏ thường"},
      {"<b>x</b><i>y</i>", "xy"},
      {"a < b > c", "a < b > c"},
      {"<1>", "<1>"},
      {"<b\n>x", "<b\n>x"},
      {"<b>\xff</b>", "<b>\xff</b>"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utils::RemoveAllHTMLTags(c.text), c.result) << '"' << c.text << '"';
}

TEST(UtilsTest, CheckValidStringWantsAWordCharacter) {
  struct Case {
    const char* text;
    bool valid;
  };
  const Case cases[] = {
      {"", false},  {"  !?.", false}, {"_", true}, {"!Đ!", true}, {"\xd9\xa3", true},  // Arabic-Indic three
      {"\xff", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Utils::CheckValidString(c.text), c.valid) << '"' << c.text << '"';
}

TEST(UtilsTest, StringReplaceFirst) {
  struct Case {
    const char *text, *search, *replacement, *result;
  };
  // An empty search text matches nothing, and of overlapping matches the leftmost is replaced:
  // "aaa" becomes "ba".
  const Case cases[] = {
      {"a-b-c", "-", "+", "a+b-c"}, {"abc", "x", "y", "abc"}, {"abc", "", "X", "abc"},
      {"ươư", "ư", "u", "uơư"},     {"aaa", "aa", "b", "ba"},  {"abc", "abc", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utils::StringReplaceFirst(c.text, c.search, c.replacement), c.result) << c.text << " / " << c.search;
  }
}

TEST(UtilsTest, MinByTakesTheFirstSmallestKey) {
  struct Item {
    std::string name;
    int distance;
  };
  // "a" and "c" tie on distance 1, so the result shows which one wins.
  const std::vector<Item> items = {{"b", 2}, {"a", 1}, {"c", 1}, {"d", 3}};
  EXPECT_EQ(Utils::MinBy(items, &Item::distance).name, "a");
  // The keys are 16, 4 and 49; the element is returned, not its key.
  EXPECT_EQ(Utils::MinBy(std::list<int>{4, -2, 7}, [](int v) { return v * v; }), -2);
  EXPECT_THROW(Utils::MinBy(std::vector<Item>(), &Item::distance), std::invalid_argument);
}

}  // namespace
}  // namespace game

/*
 * Feeds tables of texts to the two number parsers and compares the results, with 0 expected for
 * whatever is refused.
 */
#include "shell/ConvertExt.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {
namespace {

TEST(ConvertExtTest, SafeConvertToInt32) {
  struct Case {
    const char* text;
    std::int32_t value;
  };
  // The limits are tested from both sides: 2147483647 is kept, while 2147483648 gives 0 and is
  // neither clamped nor wrapped.
  const Case cases[] = {
      {" 42 ", 42},
      {"4x", 0},
      {"-17", -17},
      {"+8", 8},
      {"2147483647", std::numeric_limits<std::int32_t>::max()},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"2147483648", 0},
      {"-2147483649", 0},
      {"99999999999999999999", 0},
      {"", 0},
      {"   ", 0},
      {"+-1", 0},
      {"+", 0},
      {"1.0", 0},
      {"4 2", 0},
      {"0x1A", 0},
      {"\xc2\xa0" "7\xe3\x80\x80", 7},  // Unicode white space is trimmed too
      {"\xd9\xa3", 0},                  // only ASCII digits make a number
  };
  for (const Case& c : cases) EXPECT_EQ(ConvertExt::SafeConvertToInt32(c.text), c.value) << '"' << c.text << '"';
}

TEST(ConvertExtTest, SafeConvertToDouble) {
  struct Case {
    const char* text;
    double value;
  };
  // A text is refused whole, so 3,5 gives 0 and not 3. The non-zero results, such as 0.5 and
  // -0.25, are exact in binary, which lets the check use plain equality.
  const Case cases[] = {
      {" 3.5 ", 3.5}, {"-0.25", -0.25}, {"+.5", 0.5}, {"1e3", 1000}, {"42", 42}, {"3,5", 0},
      {"abc", 0},     {"inf", 0},       {"nan", 0},   {"1e999", 0}, {"", 0},   {"1.5x", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ConvertExt::SafeConvertToDouble(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace game

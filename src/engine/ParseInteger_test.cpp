#include "engine/ParseInteger.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace engine {
namespace {

template <class T>
std::string Show(std::string_view text) {
  std::optional<T> value = ParseInteger<T>(text);
  return value ? std::to_string(+*value) : "none";
}

TEST(ParseIntegerTest, OneGrammarForEveryIntegralType) {
  struct Case {
    std::string_view text;
    const char *i8, *u8, *i32, *i64, *u64;
  };
  using namespace std::string_view_literals;
  const Case cases[] = {
      {"0", "0", "0", "0", "0", "0"},
      {"007", "7", "7", "7", "7", "7"},
      {"+5", "5", "5", "5", "5", "5"},
      {"-5", "-5", "none", "-5", "-5", "none"},
      {"-0", "0", "0", "0", "0", "0"},
      {"+0", "0", "0", "0", "0", "0"},
      // blanks
      {" 7 ", "7", "7", "7", "7", "7"},
      {"\t-7\r\n", "-7", "none", "-7", "-7", "none"},
      {"- 7", "none", "none", "none", "none", "none"},
      {"\v7", "none", "none", "none", "none", "none"},
      {"\xc2\xa0" "7", "none", "none", "none", "none", "none"},  // a no-break space is not a blank
      // range edges
      {"127", "127", "127", "127", "127", "127"},
      {"128", "none", "128", "128", "128", "128"},
      {"-128", "-128", "none", "-128", "-128", "none"},
      {"-129", "none", "none", "-129", "-129", "none"},
      {"255", "none", "255", "255", "255", "255"},
      {"256", "none", "none", "256", "256", "256"},
      {"2147483647", "none", "none", "2147483647", "2147483647", "2147483647"},
      {"2147483648", "none", "none", "none", "2147483648", "2147483648"},
      {"-2147483648", "none", "none", "-2147483648", "-2147483648", "none"},
      {"-2147483649", "none", "none", "none", "-2147483649", "none"},
      {"9223372036854775807", "none", "none", "none", "9223372036854775807", "9223372036854775807"},
      {"9223372036854775808", "none", "none", "none", "none", "9223372036854775808"},
      {"-9223372036854775808", "none", "none", "none", "-9223372036854775808", "none"},
      {"-9223372036854775809", "none", "none", "none", "none", "none"},
      {"18446744073709551615", "none", "none", "none", "none", "18446744073709551615"},
      {"18446744073709551616", "none", "none", "none", "none", "none"},
      {"-1", "-1", "none", "-1", "-1", "none"},
      // refused forms
      {"+-5", "none", "none", "none", "none", "none"},
      {"-+5", "none", "none", "none", "none", "none"},
      {"--5", "none", "none", "none", "none", "none"},
      {"++5", "none", "none", "none", "none", "none"},
      {"+", "none", "none", "none", "none", "none"},
      {"-", "none", "none", "none", "none", "none"},
      {"", "none", "none", "none", "none", "none"},
      {" \t ", "none", "none", "none", "none", "none"},
      {"7 8", "none", "none", "none", "none", "none"},
      {"5abc", "none", "none", "none", "none", "none"},
      {"0x10", "none", "none", "none", "none", "none"},
      {"1e3", "none", "none", "none", "none", "none"},
      {"1.0", "none", "none", "none", "none", "none"},
      {"5\0"sv, "none", "none", "none", "none", "none"},
      {"\xd9\xa3", "none", "none", "none", "none", "none"},  // ARABIC-INDIC DIGIT THREE
      {"\xef\xbc\x97", "none", "none", "none", "none", "none"},  // FULLWIDTH DIGIT SEVEN
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + std::string(c.text) + "\"");
    EXPECT_EQ(Show<std::int8_t>(c.text), c.i8);
    EXPECT_EQ(Show<std::uint8_t>(c.text), c.u8);
    EXPECT_EQ(Show<std::int32_t>(c.text), c.i32);
    EXPECT_EQ(Show<std::int64_t>(c.text), c.i64);
    EXPECT_EQ(Show<std::uint64_t>(c.text), c.u64);
  }
}

}  // namespace
}  // namespace engine

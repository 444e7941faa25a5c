/*
 * Checks the decoder in two ways: a table of single sequences with the expected code point and end
 * position, and a comparison of WithReplacements with ICU's own conversion over many short byte
 * strings.
 */
#include "engine/Utf8.h"

#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Utf8, NextReadsACodePointOrStepsOverAnIllFormedStart) {
  // Some texts are split, as in "\x80" "A", because a hex escape takes every hex digit that
  // follows and would swallow the A.
  struct Case {
    const char* name;
    std::string text;
    std::optional<char32_t> c;
    std::size_t after;
  } cases[] = {
      {"ASCII", "A", U'A', 1},
      {"NUL", std::string(1, '\0'), U'\0', 1},
      {"two bytes", "\xC3\xA1", U'á', 2},
      {"three bytes", "\xE1\xBB\x93", U'ồ', 3},
      {"four bytes", "\xF0\x9F\x98\x80", U'\U0001F600', 4},
      {"the last code point", "\xF4\x8F\xBF\xBF", U'\U0010FFFF', 4},
      {"a lone continuation byte", "\x80" "A", std::nullopt, 1},
      {"an overlong slash", "\xC0\xAF", std::nullopt, 1},
      {"an overlong three-byte form", "\xE0\x80\xAF", std::nullopt, 1},
      {"a surrogate", "\xED\xA0\x80", std::nullopt, 1},
      {"past the last code point", "\xF4\x90\x80\x80", std::nullopt, 1},
      {"a lead byte never used", "\xFF" "A", std::nullopt, 1},
      {"a cut three-byte form, then ASCII", "\xE1\xBB" "A", std::nullopt, 2},
      {"a cut four-byte form at the end", "\xF0\x9F\x98", std::nullopt, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::size_t at = 0;
    EXPECT_EQ(utf8::Next(c.text, at), c.c);
    // The position matters as much as the value: after a cut three-byte form it must be 2, so that
    // the A behind it is read next.
    EXPECT_EQ(at, c.after);
  }
}

// The replacement rule is ICU's converters' own: one U+FFFD for each ill-formed start, never one
// per byte of it.
TEST(Utf8, ReplacementsAreTheConvertersOwn) {
  const unsigned char bytes[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF,
                                 0xC0, 0xC2, 0xDF, 0xE0, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
  std::vector<std::string> texts = {""};
  // Builds every string of up to four of the 19 bytes: 1 + 19 + 361 + 6859 + 130321 = 137561
  // texts, the empty one included.
  for (int length = 1; length <= 4; ++length) {
    // Collected apart, because adding to texts while the loop walks it would invalidate its
    // iterators.
    std::vector<std::string> longer;
    for (const std::string& t : texts)
      if (t.size() == static_cast<std::size_t>(length - 1))
        for (unsigned char b : bytes) longer.push_back(t + static_cast<char>(b));
    texts.insert(texts.end(), longer.begin(), longer.end());
  }
  for (const std::string& t : texts) {
    // The added A shows whether an unfinished sequence wrongly takes the byte after it.
    for (const std::string& text : {t, t + "A"}) {  // cut at the end, and followed
      std::string expected;
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())))
          .toUTF8String(expected);
      // An ASSERT stops at the first mismatch, which keeps one error from being reported thousands
      // of times.
      ASSERT_EQ(utf8::WithReplacements(text), expected) << testing::PrintToString(text);
    }
  }
}

}  // namespace
}  // namespace engine

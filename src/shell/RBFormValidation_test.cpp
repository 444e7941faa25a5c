/*
 * Checks the allowed character set against one composed here with ICU, then runs tables of inputs
 * through IsValidString and StandardizeString. The tables pair similar texts with different flags,
 * so that a failing row points at one rule. Decomposed letters and ill-formed UTF-8 are written as
 * byte escapes, which keeps an editor from normalizing or repairing them.
 */
#include "shell/RBFormValidation.h"

#include <gtest/gtest.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>

#include <string>

namespace game {
namespace {

// Built independently of the table in the code: each vowel composed with each tone mark.
TEST(RBFormValidationTest, AllowedSetIsTheVietnameseAlphabetDigitsBlankAndTenMarks) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  ASSERT_TRUE(U_SUCCESS(status));
  icu::UnicodeSet expected;
  for (UChar32 c = 'a'; c <= 'z'; ++c) expected.add(c);
  expected.add(0x0111);  // đ
  const char16_t* vowels = u"aăâeêioôơuưy";
  // 0 stands for the bare vowel; the others are the combining grave, acute, hook above, tilde and
  // dot below.
  const char16_t tones[] = {0, 0x0300, 0x0301, 0x0309, 0x0303, 0x0323};
  for (const char16_t* v = vowels; *v; ++v) {
    for (char16_t tone : tones) {
      icu::UnicodeString letter(*v);
      if (tone) letter.append(tone);
      icu::UnicodeString composed = nfc->normalize(letter, status);
      // Stops the test if a pair has no single composed character, because the next line takes
      // just the first code point and would drop a leftover mark.
      ASSERT_EQ(composed.countChar32(), 1) << "no precomposed form for vowel " << static_cast<int>(*v);
      expected.add(composed.char32At(0));
    }
  }
  // A copy to walk through, since adding capitals to the set being indexed would shift the
  // positions.
  icu::UnicodeSet lower(expected);
  for (auto i = 0; i < lower.size(); ++i) expected.add(u_toupper(lower.charAt(i)));
  // The 26 basic letters and đ make 27. Twelve vowels by six tones make 72, of which the bare a,
  // e, i, o, u and y are already counted, leaving 66. That is 93 letters, doubled by the capitals
  // to 186; the 21 digits, blank and marks added next bring it to 207.
  ASSERT_EQ(expected.size(), 186);
  expected.addAll(icu::UnicodeString(u"0123456789 .,;:+-*/()"));

  EXPECT_EQ(RBFormValidation::AllowedCharacters().size(), 207);
  EXPECT_TRUE(RBFormValidation::AllowedCharacters() == expected);
}

TEST(RBFormValidationTest, IsValidStringAppliesEachRefusal) {
  struct Case {
    const char* text;
    bool allowEmpty, allowDigits, allowBlanks, allowMarks;
    bool valid;
  };
  // The flags stand in the parameter order: empty, digits, blanks, marks. Rows with all four true
  // and an invalid result show refusals that no flag can lift, such as "q" with an acute accent,
  // which has no composed form and so keeps a mark outside the set.
  const Case cases[] = {
      {"Abc", false, false, false, false, true},
      {"A b", false, false, false, false, false},
      {"A b", false, false, true, false, true},
      {"A_b", true, true, true, true, false},
      {"", true, false, false, false, true},
      {"", false, true, true, true, false},
      {"Abc1", false, false, true, true, false},
      {"Abc1", false, true, false, false, true},
      {"A.b", false, true, true, false, false},
      {"(A-b)*2/3+c;d:e,", false, true, false, true, true},
      {"Nguyễn Văn A", false, false, true, false, true},
      {"NGUYỄN ĐỨC THẮNG", false, false, true, false, true},
      {"Lý Thường Kiệt", false, false, false, false, false},
      {"Hà!", true, true, true, true, false},
      {"Ab\tc", true, true, true, true, false},
      {"Zoë", true, true, true, true, false},  // a letter outside Vietnamese
      // Decomposed input counts as its NFC form.
      {"Nguye\xcc\x82\xcc\x83n", false, false, false, false, true},
      {"Tra\xcc\x80n", false, false, false, false, true},
      {"q\xcc\x81", true, true, true, true, false},
      // Ill-formed UTF-8: a stray byte, a cut sequence, an overlong '/', a surrogate.
      {"Ab\xff", true, true, true, true, false},
      {"Ab\xc3", true, true, true, true, false},
      {"\xc0\xaf", true, true, true, true, false},
      {"\xed\xa0\x80", true, true, true, true, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RBFormValidation::IsValidString(c.text, c.allowEmpty, c.allowDigits, c.allowBlanks, c.allowMarks),
              c.valid)
        << '"' << c.text << "\" " << c.allowEmpty << c.allowDigits << c.allowBlanks << c.allowMarks;
  }
  // Kept out of the table because its const char* texts end at the first zero byte; the explicit
  // length of 3 keeps the zero and the "B" in the text.
  EXPECT_FALSE(RBFormValidation::IsValidString(std::string("A\0b", 3), true, true, true, true));
}

TEST(RBFormValidationTest, StandardizeStringTrimsHandlesBlanksAndComposes) {
  struct Case {
    const char* text;
    bool removeAllBlanks, collapseDoubleBlanks;
    const char* result;
  };
  // Two blanks at each end, two after the first word and three after the second, so trimming,
  // removing and collapsing each give a different result.
  const char* name = "  Nguyễn  Văn   A  ";
  // The last row keeps its outer blanks although removal is asked for: ill-formed text comes back
  // before the trimming.
  const Case cases[] = {
      {name, false, false, "Nguyễn  Văn   A"},
      {name, true, false, "NguyễnVănA"},
      {name, false, true, "Nguyễn Văn  A"},  // one pass, pairs left to right
      {name, true, true, "NguyễnVănA"},
      {"a    b", false, true, "a  b"},
      {"\t\xc2\xa0" "a b\xe3\x80\x80\n", false, false, "a b"},  // Unicode white space at both ends
      {"Nguye\xcc\x82\xcc\x83n", false, false, "Nguyễn"},
      {"e \xcc\x81", true, false, "é"},  // the mark meets its letter once the blank is gone
      {"", true, false, ""},
      {" Ab\xff ", true, false, " Ab\xff "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RBFormValidation::StandardizeString(c.text, c.removeAllBlanks, c.collapseDoubleBlanks), c.result)
        << '"' << c.text << "\" " << c.removeAllBlanks << c.collapseDoubleBlanks;
  }
}

}  // namespace
}  // namespace game

/*
 * Checks input text against a fixed character set and tidies it, working on ICU strings decoded
 * from UTF-8. Both public text functions decode first: on ill-formed input the check refuses and
 * the tidying hands the bytes back. The set and the two patterns are built on first use and then
 * shared by later calls.
 */
#include "shell/RBFormValidation.h"

#include "shell/Utf8Text.h"

#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace game {
namespace {

using utf8::FromUtf8;

using utf8::Nfc;

using utf8::Compile;

// Uses find, so one occurrence anywhere in the text is enough. The matcher refers to the text
// without copying it, which is why it does not outlive this call.
bool Holds(const icu::RegexPattern& pattern, const icu::UnicodeString& text) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> matcher(pattern.matcher(text, status));
  return U_SUCCESS(status) && matcher->find(status) && U_SUCCESS(status);
}

// Testing single UTF-16 units is enough, since Unicode has no white space outside the basic plane
// and half of a surrogate pair does not count as one.
bool IsTrimmed(char16_t c) { return u_isUWhiteSpace(c); }

icu::UnicodeString Trim(const icu::UnicodeString& text) {
  std::int32_t start = 0;
  std::int32_t end = text.length();
  while (start < end && IsTrimmed(text.charAt(start))) ++start;
  while (end > start && IsTrimmed(text.charAt(end - 1))) --end;
  // For text that is all white space start has reached end, so the result is empty.
  return icu::UnicodeString(text, start, end - start);
}

}  // namespace

const icu::UnicodeSet& RBFormValidation::AllowedCharacters() {
  static const icu::UnicodeSet* const kSet = [] {
    static constexpr char16_t kAllowed[] =
        u"abcdefghijklmnopqrstuvwxyzđ"
        u"àáảãạ" u"ăằắẳẵặ" u"âầấẩẫậ" u"èéẻẽẹ" u"êềếểễệ" u"ìíỉĩị"
        u"òóỏõọ" u"ôồốổỗộ" u"ơờớởỡợ" u"ùúủũụ" u"ưừứửữự" u"ỳýỷỹỵ"
        u"ABCDEFGHIJKLMNOPQRSTUVWXYZĐ"
        u"ÀÁẢÃẠ" u"ĂẰẮẲẴẶ" u"ÂẦẤẨẪẬ" u"ÈÉẺẼẸ" u"ÊỀẾỂỄỆ" u"ÌÍỈĨỊ"
        u"ÒÓỎÕỌ" u"ÔỒỐỔỖỘ" u"ƠỜỚỞỠỢ" u"ÙÚỦŨỤ" u"ƯỪỨỬỮỰ" u"ỲÝỶỸỴ"
        u"0123456789"
        u" "
        u".,;:+-*/()";
    auto* set = new icu::UnicodeSet();
    set->addAll(icu::UnicodeString(kAllowed));
    set->freeze();  // read-only from here, so shared across threads
    return set;
  }();
  return *kSet;
}

bool RBFormValidation::IsValidString(std::string_view text, bool allowEmpty, bool allowDigits, bool allowBlanks,
                                     bool allowMarks) {
  if (text.empty()) return allowEmpty;
  icu::UnicodeString decoded;
  if (!FromUtf8(text, decoded)) return false;
  // The set holds precomposed letters, so without this step "e" followed by its two combining
  // marks would be refused although it reads as "ễ".
  icu::UnicodeString checked = Nfc(decoded);

  static const std::unique_ptr<icu::RegexPattern> kDigit = Compile(u"\\d");
  static const std::unique_ptr<icu::RegexPattern> kMark = Compile(u"[\\.\\,\\;\\:\\+\\-\\*\\/\\(\\)]");
  if (!allowDigits && Holds(*kDigit, checked)) return false;
  if (!allowBlanks && checked.indexOf(u' ') >= 0) return false;
  if (!allowMarks && Holds(*kMark, checked)) return false;
  // The flags can only take characters away. This last test applies whatever they are, so "A_b"
  // fails even with all of them true.
  return AllowedCharacters().containsAll(checked);
}

std::string RBFormValidation::StandardizeString(std::string_view text, bool removeAllBlanks,
                                                bool collapseDoubleBlanks) {
  icu::UnicodeString decoded;
  if (!FromUtf8(text, decoded)) return std::string(text);
  icu::UnicodeString result = Trim(decoded);
  // Removing every blank leaves no pair to collapse, so the first flag wins when both are set.
  if (removeAllBlanks) {
    result.findAndReplace(u" ", u"");
  } else if (collapseDoubleBlanks) {
    // One pass that does not look again at what it has replaced: three blanks become two, and four
    // also become two.
    result.findAndReplace(u"  ", u" ");
  }
  std::string out;
  // Last, since removing a blank can bring a letter and a combining mark together.
  Nfc(result).toUTF8String(out);
  return out;
}

}  // namespace game

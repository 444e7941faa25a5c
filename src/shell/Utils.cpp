/*
 * Small text helpers plus a check for the pointer being over the UI. The pattern-based ones decode
 * UTF-8 to ICU's UTF-16 first and fall back to a fixed answer if decoding or matching fails: the
 * unchanged text when stripping tags, false when checking. Their patterns are compiled once, on
 * first use, and shared by later calls.
 */
#include "shell/Utils.h"

#include "shell/Utf8Text.h"

#include "engine/Application.h"
#include "engine/Input.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <system_error>

namespace game {
namespace {

using utf8::Compile;
using utf8::FromUtf8;
using utf8::TrimWhiteSpace;

// Cut in decimal, from the shortest text that reads back as the value: scaling by 10^digits in binary
// would turn 0.29 into 0.28 and overflow for large values.
template <typename T>
T TruncateDigits(T value, int digits) {
  // Infinities and NaN have no decimal digits to cut.
  if (!std::isfinite(value)) return value;
  if (digits < 0) {
    // Negative digits cut to the left of the point: 1234 with -2 gives trunc(12.34) * 100 = 1200.
    T scale = std::pow(T(10), static_cast<T>(-digits));
    return std::trunc(value / scale) * scale;
  }
  char buffer[512];  // the longest fixed form of a double is about 330 characters
  auto [last, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  if (error != std::errc()) return value;
  std::string_view fixed(buffer, static_cast<std::size_t>(last - buffer));
  if (auto point = fixed.find('.'); point != std::string_view::npos) {
    // Counts the point itself: "0.29" with 1 digit keeps 1 + 1 + 1 = 3 characters, "0.2". With 0
    // digits the point goes too. Cutting text moves negatives toward zero: -1.29 becomes -1.2.
    std::size_t keep = digits == 0 ? point : point + 1 + static_cast<std::size_t>(digits);
    fixed = fixed.substr(0, std::min(keep, fixed.size()));
  }
  // Stays the answer if from_chars fails, since it then leaves result untouched.
  T result = value;
  std::from_chars(fixed.data(), fixed.data() + fixed.size(), result, std::chars_format::fixed);
  return result;
}

}  // namespace

float Utils::Truncate(float value, int digits) { return TruncateDigits(value, digits); }

double Utils::Truncate(double value, int digits) { return TruncateDigits(value, digits); }

std::string Utils::BasicNormalizeString(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  // Tabs and blanks are single bytes that never occur inside a longer UTF-8 sequence.
  for (char c : TrimWhiteSpace(text)) {
    // Must come before the blank test, so that mixed runs collapse as well: "a\t b" becomes "a b".
    if (c == '\t') c = ' ';
    if (c == ' ' && !result.empty() && result.back() == ' ') continue;
    result.push_back(c);
  }
  return result;
}

std::string Utils::RemoveAllHTMLTags(std::string_view text) {
  // '.' stops at a line feed only, as the pattern was written for.
  static const std::unique_ptr<icu::RegexPattern> kTag = Compile(u"<[a-zA-Z\\/].*?>", UREGEX_UNIX_LINES);
  icu::UnicodeString decoded;
  if (!FromUtf8(text, decoded)) return std::string(text);
  UErrorCode status = U_ZERO_ERROR;
  // The matcher refers to decoded without copying it, so decoded must outlive it.
  std::unique_ptr<icu::RegexMatcher> matcher(kTag->matcher(decoded, status));
  if (U_FAILURE(status)) return std::string(text);
  icu::UnicodeString stripped = matcher->replaceAll(icu::UnicodeString(), status);
  if (U_FAILURE(status)) return std::string(text);
  std::string out;
  stripped.toUTF8String(out);
  return out;
}

bool Utils::CheckValidString(std::string_view text) {
  static const std::unique_ptr<icu::RegexPattern> kWordCharacter = Compile(u"[\\w]", 0);
  icu::UnicodeString decoded;
  if (!FromUtf8(text, decoded)) return false;
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::RegexMatcher> matcher(kWordCharacter->matcher(decoded, status));
  // One match anywhere is enough: "--a" passes, "--" and "" don't.
  return U_SUCCESS(status) && matcher->find(status) && U_SUCCESS(status);
}

std::string Utils::StringReplaceFirst(std::string_view text, std::string_view search, std::string_view replacement) {
  // find would report an empty search at 0 and so insert the replacement in front; it is treated
  // as not found instead.
  std::size_t at = search.empty() ? std::string_view::npos : text.find(search);
  if (at == std::string_view::npos) return std::string(text);
  std::string result;
  result.reserve(text.size() - search.size() + replacement.size());
  result.append(text.substr(0, at)).append(replacement).append(text.substr(at + search.size()));
  return result;
}

bool Utils::IsClickOnGUI() {
  engine::Application* app = engine::Application::Current();
  // The null test must come first, as scene() is called on app.
  return app && engine::Input::IsPointerOverUI(app->scene(), engine::Input::pointerPosition());
}

}  // namespace game

/*
 * Wraps ICU for UTF-8 text: strict decoding, NFC composition, pattern compilation and trimming.
 * ICU counts lengths in 32-bit ints, so the functions taking UTF-8 check or cap the size before
 * narrowing it.
 */
#include "shell/Utf8Text.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <stdexcept>

namespace game::utf8 {

bool FromUtf8(std::string_view text, icu::UnicodeString& out) {
  if (text.size() > static_cast<std::size_t>(INT32_MAX)) return false;
  auto size = static_cast<std::int32_t>(text.size());
  UErrorCode status = U_ZERO_ERROR;
  std::int32_t length = 0;
  // A first pass with no buffer only measures. The overflow error is its normal outcome and leaves
  // the needed UTF-16 length: 2 for a four-byte emoji, 1 for "é".
  u_strFromUTF8(nullptr, 0, &length, text.data(), size, &status);
  if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return false;
  status = U_ZERO_ERROR;
  UChar* buffer = out.getBuffer(length);
  if (buffer == nullptr) return false;
  u_strFromUTF8(buffer, length, &length, text.data(), size, &status);
  // getBuffer locks the string until releaseBuffer, so this must run on failure too; out is then
  // empty.
  out.releaseBuffer(U_SUCCESS(status) ? length : 0);
  return U_SUCCESS(status);
}

icu::UnicodeString Nfc(const icu::UnicodeString& text) {
  UErrorCode status = U_ZERO_ERROR;
  // ICU owns this shared instance; it must not be deleted.
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return text;
  icu::UnicodeString composed = nfc->normalize(text, status);
  return U_SUCCESS(status) ? composed : text;
}

std::string Nfc(std::string_view text) {
  if (text.empty()) return {};
  icu::UnicodeString wide = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<std::int32_t>(std::min<std::size_t>(text.size(), INT32_MAX))));
  std::string out;
  return Nfc(wide).toUTF8String(out);
}

std::unique_ptr<icu::RegexPattern> Compile(const char16_t* pattern, std::uint32_t flags) {
  UParseError where;
  UErrorCode status = U_ZERO_ERROR;
  // Owned before the status check, so the throw below can't leak it.
  std::unique_ptr<icu::RegexPattern> compiled(
      icu::RegexPattern::compile(icu::UnicodeString(pattern), flags, where, status));
  if (U_FAILURE(status)) throw std::runtime_error("ICU regular expression did not compile");
  return compiled;
}

// Returns a view into the caller's text, which must outlive it. Text beyond the 32-bit limit comes
// back untrimmed.
std::string_view TrimWhiteSpace(std::string_view text) {
  if (text.size() > static_cast<std::size_t>(INT32_MAX)) return text;
  const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
  auto length = static_cast<std::int32_t>(text.size());
  std::int32_t start = 0;
  while (start < length) {
    std::int32_t next = start;
    UChar32 c;
    U8_NEXT(s, next, length, c);
    // start moves only once a whole character has proved to be white space, so the cut never
    // splits a sequence.
    if (c < 0 || !u_isUWhiteSpace(c)) break;
    start = next;
  }
  std::int32_t end = length;
  while (end > start) {
    std::int32_t previous = end;
    UChar32 c;
    // Bounded by start, so text that is all white space ends as an empty view.
    U8_PREV(s, start, previous, c);
    if (c < 0 || !u_isUWhiteSpace(c)) break;
    end = previous;
  }
  return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
}

}  // namespace game::utf8

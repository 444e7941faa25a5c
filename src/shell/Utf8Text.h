#pragma once

// UTF-8 text through ICU, shared by the text checks and helpers.

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace game::utf8 {

// Strict: an ill-formed sequence fails instead of becoming U+FFFD.
bool FromUtf8(std::string_view text, icu::UnicodeString& out);
// Trims Unicode white space; an ill-formed byte is not white space and stops the trim.
std::string_view TrimWhiteSpace(std::string_view text);
// Unicode composed form (NFC); the text as it is when the normaliser is not available. Ill-formed
// bytes of the UTF-8 form become U+FFFD.
icu::UnicodeString Nfc(const icu::UnicodeString& text);
std::string Nfc(std::string_view text);
// Raises std::runtime_error when the pattern does not compile.
std::unique_ptr<icu::RegexPattern> Compile(const char16_t* pattern, std::uint32_t flags = 0);

}  // namespace game::utf8

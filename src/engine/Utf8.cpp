/*
 * Decodes UTF-8 through ICU's U8_NEXT macro, one code point at a time, and builds on that to copy
 * text with its ill-formed parts replaced.
 */
#include "engine/Utf8.h"

#include <unicode/utf8.h>

#include <cstdint>

namespace engine::utf8 {

std::optional<char32_t> Next(std::string_view text, std::size_t& at) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  UChar32 c;
  U8_NEXT(bytes, at, text.size(), c);
  if (c < 0) return std::nullopt;
  return static_cast<char32_t>(c);
}

std::string WithReplacements(std::string_view text) {
  constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    // Each call moves at forward by one byte or more, so the loop ends.
    if (Next(text, at))
      out.append(text.substr(start, at - start));
    else
      out.append(kReplacement);
  }
  return out;
}

}  // namespace engine::utf8

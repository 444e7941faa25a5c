#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The one UTF-8 decoder, on ICU's rules; each caller keeps its own rule for a bad byte.
namespace engine::utf8 {

// The code point that starts at `at` (before the end), with `at` moved past it. For an ill-formed
// sequence nothing, with `at` moved past the longest start of one that could have been
// well-formed, one byte at least: the step ICU's converters take when they put U+FFFD there.
std::optional<char32_t> Next(std::string_view text, std::size_t& at);

// The text with each ill-formed sequence, as Next steps over it, made U+FFFD.
std::string WithReplacements(std::string_view text);

}  // namespace engine::utf8

#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace engine {

// A blank around a number: space, tab, CR or LF, the white space that network fields (a line's
// ending), XML attributes and small text files carry around a value. Other white space, such as a
// no-break space, is not a blank.
constexpr bool IsNumberBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The text without the blanks at either end.
constexpr std::string_view TrimNumberBlanks(std::string_view text) {
  while (!text.empty() && IsNumberBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsNumberBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The client's one integer grammar:
//
//   blank* [ '+' | '-' ] digit+ blank*
//
// with ASCII decimal digits only and the value within T's range ("-0" is 0 for unsigned types
// too). Anything else gives nothing: "+-5", "--5", "+", "", "5abc", "7 8", "0x10", "1e3", "1.0",
// other scripts' digits, and values outside T. No caller tells overflow from a malformed text, so
// there is no error kind. Readers with a stricter rule check it on the text besides.
template <std::integral T>
  requires(!std::same_as<T, bool>)
std::optional<T> ParseInteger(std::string_view text) {
  text = TrimNumberBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // One sign only, then a digit: from_chars would take a second '-' for a signed type.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  const char* first = text.data();
  const char* last = first + text.size();
  if constexpr (std::is_signed_v<T>) {
    if (negative) --first;  // from_chars reads the '-' itself, so the type's minimum fits
  }
  T value{};
  auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last) return std::nullopt;
  if constexpr (std::is_unsigned_v<T>) {
    if (negative && value != 0) return std::nullopt;
  }
  return value;
}

}  // namespace engine

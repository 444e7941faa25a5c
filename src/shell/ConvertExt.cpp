#include "shell/ConvertExt.h"

#include "engine/ParseInteger.h"
#include "shell/Utf8Text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace game {
namespace {

using utf8::TrimWhiteSpace;

// from_chars takes no '+'; drop one, but not in front of another sign.
std::string_view DropPlus(std::string_view text) {
  if (text.size() >= 2 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

template <typename T, typename... Format>
bool ParseWhole(std::string_view text, T& value, Format... format) {
  const char* first = text.data();
  const char* last = first + text.size();
  auto [end, error] = std::from_chars(first, last, value, format...);
  return error == std::errc() && end == last;
}

}  // namespace

// Launch values come from outside the game, where any Unicode white space may surround them: that
// is trimmed before the integer grammar reads the rest, and anything it refuses reads as 0.
std::int32_t ConvertExt::SafeConvertToInt32(std::string_view text) {
  return engine::ParseInteger<std::int32_t>(TrimWhiteSpace(text)).value_or(0);
}

double ConvertExt::SafeConvertToDouble(std::string_view text) {
  double value = 0;
  std::string_view number = DropPlus(TrimWhiteSpace(text));
  // from_chars would also read "inf" and "nan", which are not numbers to the game.
  if (!ParseWhole(number, value, std::chars_format::general) || !std::isfinite(value)) return 0;
  return value;
}

}  // namespace game

#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// Number parsing that never fails: 0 for anything that is not a number.
class ConvertExt {
 public:
  // Optional sign and decimal digits, white space around allowed; 0 also when out of the 32-bit range.
  static std::int32_t SafeConvertToInt32(std::string_view text);
  // '.' is the decimal point whatever the process locale; 0 for infinities and NaN too.
  static double SafeConvertToDouble(std::string_view text);
};

}  // namespace game

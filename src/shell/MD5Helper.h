#pragma once

#include <string>
#include <string_view>

namespace game {

class MD5Helper {
 public:
  // The MD5 digest of the text's UTF-8 bytes as 32 upper-case hexadecimal digits.
  static std::string get_md5_string(std::string_view text);
};

}  // namespace game

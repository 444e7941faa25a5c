/*
 * Hashes the text and spells each digest byte as two table digits, high nibble first: 0x3F gives
 * "3F".
 */
#include "shell/MD5Helper.h"

#include "shell/MD5Core.h"

namespace game {

std::string MD5Helper::get_md5_string(std::string_view text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  hex.reserve(32);
  for (std::uint8_t byte : MD5Core::GetHash(text)) {
    hex.push_back(kDigits[byte >> 4]);
    hex.push_back(kDigits[byte & 0x0F]);
  }
  return hex;
}

}  // namespace game

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The key the scrambled archives are read with.
class RBResourceCrypto {
 public:
  static inline std::string Key;
  static inline std::vector<std::uint8_t> KeyBytesArray;

  // Stores the text and its bytes: each pair of hexadecimal digits, in order. A text of odd length
  // or with a character that is not a hexadecimal digit is refused (std::invalid_argument) and the
  // key stays as it was.
  static void SetKey(std::string_view hexText);
  static void Reset();
};

}  // namespace game

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Scrambles and un-scrambles the configuration and map archives and the saved-account file in
// place with a 128-byte key. A block keeps its first 136 bytes (the header) as they are; the body
// after them goes through two position swaps and an exclusive-or with the key, so that the block
// opens neither as an archive nor as text. The key is set once at start, before anything is read.
class RBResourceCrypto {
 public:
  static constexpr std::size_t kKeyBytes = 128;
  static constexpr std::size_t kHeaderBytes = 136;

  static inline std::string Key;
  static inline std::vector<std::uint8_t> KeyBytesArray;

  // Stores the text and its bytes: each pair of hexadecimal digits, in order. Anything but exactly
  // 256 hexadecimal digits is refused (std::invalid_argument) and the key stays as it was.
  static void SetKey(std::string_view hexText);
  static void Reset();

  // In place; an empty block, or one of at most 136 bytes, is left as it is. A longer block without
  // a key set raises std::logic_error and stays untouched.
  static std::span<std::uint8_t> Decrypt(std::span<std::uint8_t> block);
  static std::span<std::uint8_t> Encrypt(std::span<std::uint8_t> block);

  // The MD5 digest of the text's ASCII bytes (each character beyond ASCII, and each byte that is
  // not UTF-8, becomes '?') as 32 upper-case hexadecimal digits.
  static std::string MakeMD5Hash(std::string_view text);
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The cipher of the game-master commands (docs/wire.md): each command travels with a fresh random
// password, and the text is enciphered with a key derived from that password and a salt the server
// shares. The salt and the vector come from the settings at start (SetSaltAndVector).
class RBCrypto {
 public:
  static constexpr int MinPasswordLength = 4;
  static constexpr int MaxPasswordLength = 8;  // exclusive
  static constexpr std::string_view kPasswordCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_/.";

  // AES-256-CBC with PKCS#7 padding; the key from the password and the salt (SHA-1, extended past
  // one hash by a counter prefix), the vector as initialisation vector.
  class Cryptography {
   public:
    static constexpr std::string_view _hash = "SHA1";
    static constexpr int _iterations = 2;
    static constexpr int _keySize = 256;
    static inline std::string _salt;
    static inline std::string _vector;

    // The UTF-8 text enciphered, as standard Base64 with padding; empty when no salt and vector
    // are set or the cipher fails (logged).
    static std::string Encrypt(std::string_view text, std::string_view password);
    // The 32 key bytes of a password.
    static std::vector<std::uint8_t> DeriveKey(std::string_view password);
  };

  // The settings' texts, each 16 ASCII characters; anything else is refused
  // (std::invalid_argument naming the key) and nothing changes.
  static void SetSaltAndVector(std::string_view salt, std::string_view vector);
  // Reads "gmCipherSalt" and "gmCipherVector" of the settings.
  static void LoadSettings();
  // No salt and vector: nothing is enciphered until they are set again.
  static void Reset() {
    Cryptography::_salt.clear();
    Cryptography::_vector.clear();
  }

  // One byte N (4..7), the N password characters' bytes, then the Base64 text's ASCII bytes; empty
  // for an empty text or when the cipher gives nothing.
  static std::vector<std::uint8_t> Encrypt(std::string_view text);
};

}  // namespace game

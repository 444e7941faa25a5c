/*
 * Enciphers a command text under a freshly drawn password and packs the password and ciphertext
 * into one payload. The salt and vector are static state shared by all calls, so they must be set
 * first; without them a non-empty text logs an error and gives an empty result. The payload's
 * Encrypt draws the password, the nested Encrypt derives a key from it, runs the cipher and
 * returns Base64, and the outer one puts the length byte and password in front.
 */
#include "net/RBCrypto.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <stdexcept>

#include "data/BinaryText.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"

namespace game {

namespace {

using Digest = std::array<std::uint8_t, SHA_DIGEST_LENGTH>;

Digest Sha1(std::string_view prefix, std::span<const std::uint8_t> data) {
  std::vector<std::uint8_t> all(prefix.begin(), prefix.end());
  all.insert(all.end(), data.begin(), data.end());
  Digest out{};
  SHA1(all.data(), all.size(), out.data());
  return out;
}

// Counts bytes, not characters, and takes only 0x20 to 0x7E, so control characters and every byte
// of a multi-byte UTF-8 character are refused.
bool Is16Ascii(std::string_view text) {
  return text.size() == 16 && std::ranges::all_of(text, [](char c) {
           const auto b = static_cast<unsigned char>(c);
           return b >= 0x20 && b < 0x7F;
         });
}

}  // namespace

std::vector<std::uint8_t> RBCrypto::Cryptography::DeriveKey(std::string_view password) {
  std::vector<std::uint8_t> seed(password.begin(), password.end());
  seed.insert(seed.end(), _salt.begin(), _salt.end());
  Digest base = Sha1({}, seed);
  // With _iterations at 2 this loop does not run: the hash above is the first round and the one in
  // the block loop below is the last.
  for (int i = 2; i < _iterations; ++i) base = Sha1({}, base);
  std::vector<std::uint8_t> key;
  const std::size_t size = _keySize / 8;
  for (int block = 0; key.size() < size; ++block) {
    // Block 0 hashes the base alone, block 1 hashes "1" followed by the base. For 256 bits that
    // gives 20 bytes, then 40, cut to 32 below.
    const Digest part = Sha1(block == 0 ? std::string() : std::to_string(block), base);
    key.insert(key.end(), part.begin(), part.end());
  }
  key.resize(size);
  return key;
}

std::string RBCrypto::Cryptography::Encrypt(std::string_view text, std::string_view password) {
  // EVP reads 16 bytes at the vector's pointer without being given a length, so the size is
  // checked before that.
  if (_salt.size() != 16 || _vector.size() != 16) {
    engine::Log::Error("RBCrypto: no cipher salt and vector set");
    return {};
  }
  const std::vector<std::uint8_t> key = DeriveKey(password);
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // PKCS#7 adds 1 to 16 bytes, so this is the largest possible result; the unused end is cut off
  // once the real length is known.
  std::vector<std::uint8_t> cipher(text.size() + 16);
  int written = 0, last = 0;
  const auto* iv = reinterpret_cast<const unsigned char*>(_vector.data());
  if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv) != 1 ||
      EVP_EncryptUpdate(ctx.get(), cipher.data(), &written, reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<int>(text.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx.get(), cipher.data() + written, &last) != 1) {
    engine::Log::Error("RBCrypto: the cipher failed");
    return {};
  }
  cipher.resize(static_cast<std::size_t>(written + last));
  // EVP_EncodeBlock also writes a closing NUL, hence the extra byte, which its returned length
  // leaves out. 16 cipher bytes need 4 * 6 + 1 = 25 here and give 24 characters.
  std::string base64(4 * ((cipher.size() + 2) / 3) + 1, '\0');
  const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), cipher.data(),
                                     static_cast<int>(cipher.size()));
  base64.resize(static_cast<std::size_t>(length));
  return base64;
}

void RBCrypto::SetSaltAndVector(std::string_view salt, std::string_view vector) {
  // Both texts are checked before either is stored, so a bad vector cannot leave a new salt beside
  // the old vector.
  if (!Is16Ascii(salt)) throw std::invalid_argument("key \"gmCipherSalt\": expected 16 ASCII characters");
  if (!Is16Ascii(vector)) throw std::invalid_argument("key \"gmCipherVector\": expected 16 ASCII characters");
  Cryptography::_salt = std::string(salt);
  Cryptography::_vector = std::string(vector);
}

void RBCrypto::LoadSettings() {
  const engine::Settings& settings = engine::Settings::Instance();
  SetSaltAndVector(settings.GetString("gmCipherSalt"), settings.GetString("gmCipherVector"));
}

std::vector<std::uint8_t> RBCrypto::Encrypt(std::string_view text) {
  if (text.empty()) return {};
  const int length = engine::Random::Range(MinPasswordLength, MaxPasswordLength);
  std::string password;
  for (int i = 0; i < length; ++i)
    password += kPasswordCharacters[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<std::int32_t>(kPasswordCharacters.size())))];
  const std::string base64 = Cryptography::Encrypt(text, password);
  if (base64.empty()) return {};
  // The reader needs this byte to tell where the password ends and the Base64 begins.
  std::vector<std::uint8_t> out{static_cast<std::uint8_t>(length)};
  // The password's characters through the character table (its ASCII bytes).
  for (char c : password) out.push_back(*BinaryText::ByteOf(static_cast<unsigned char>(c)));
  out.insert(out.end(), base64.begin(), base64.end());
  return out;
}

}  // namespace game

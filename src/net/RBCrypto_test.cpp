/*
 * Checks the cipher against fixed expected results, the payload's layout against the cipher, and
 * the refusal of malformed settings. The salt and vector are static, so the fixture sets them
 * before each of its tests and clears them afterwards; the settings test works without the fixture
 * and does both itself.
 */
#include "net/RBCrypto.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Random.h"

namespace game {
namespace {

// The stand-in's values (tools/devserver/gmcipher.py), as data/settings.json holds them.
struct GMCipherTest : ::testing::Test {
  GMCipherTest() { RBCrypto::SetSaltAndVector("qwmbtu72vnpe51hd", "hv3jf9wpjh9las6w"); }
  ~GMCipherTest() override { RBCrypto::Reset(); }
};

std::string GMCipherHex(const std::vector<std::uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (std::uint8_t b : bytes) {
    // High half first, so a byte of 0x0A becomes "0a" and the text always has two digits per byte.
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

// Worked out by the stand-in's code (gmcipher.encipher), an independent implementation.
TEST_F(GMCipherTest, TheBase64OfTheCipherMatchesTheStandIns) {
  struct Case {
    const char* text;
    const char* password;
    const char* base64;
  };
  for (const Case& c : {Case{"AddExp 1 100", "AB3_", "aMef1klimPL6I3YLJGI8kw=="},
                        Case{"x", "Z9/.Q", "V50jHF36LgPyTrLUy1tmMw=="},
                        // 16 UTF-8 bytes: a whole block of padding more.
                        Case{"SysNotify chào!", "K.7/_QZ", "oFGmZX28ceM0+8IXtCXdDcxtklQP5Yfcyiw7R26AHxA="}}) {
    EXPECT_EQ(RBCrypto::Cryptography::Encrypt(c.text, c.password), c.base64) << c.text;
  }
  // Checked apart from the cipher, so a failure shows whether the key or the encryption differs.
  // 32 bytes make 64 digits, which covers the join between the first 20-byte hash and the second.
  EXPECT_EQ(GMCipherHex(RBCrypto::Cryptography::DeriveKey("AB3_")),
            "88c2f67112bc56285640631079d328983dffd37f7c445fc01dc9707f6749b3d1");
}

TEST_F(GMCipherTest, APayloadIsTheLengthThePasswordAndTheBase64) {
  engine::Random::Seed(46);
  // Length and characters are random, so many payloads are drawn to meet different lengths.
  for (int i = 0; i < 200; ++i) {
    const std::vector<std::uint8_t> one = RBCrypto::Encrypt("x");
    ASSERT_FALSE(one.empty());
    const int n = one[0];
    ASSERT_GE(n, 4);
    ASSERT_LE(n, 7);
    // One text byte is padded to a 16-byte block, which is 24 characters in Base64.
    ASSERT_EQ(one.size(), 1u + n + 24u);
    const std::string password(one.begin() + 1, one.begin() + 1 + n);
    for (char c : password) EXPECT_NE(RBCrypto::kPasswordCharacters.find(c), std::string::npos) << c;
    // Enciphering again with the password read from the payload must give the same Base64, since
    // the key depends on nothing else that changes between the calls.
    EXPECT_EQ(std::string(one.begin() + 1 + n, one.end()), RBCrypto::Cryptography::Encrypt("x", password));
  }
  const std::vector<std::uint8_t> two = RBCrypto::Encrypt("SysNotify chào!");
  ASSERT_FALSE(two.empty());
  // 16 text bytes gain a full padding block: 32 cipher bytes, 44 Base64 characters.
  EXPECT_EQ(two.size(), 1u + two[0] + 44u);
  EXPECT_TRUE(RBCrypto::Encrypt("").empty());
}

TEST(GMCipherSettingsTest, OnlySixteenAsciiCharactersAreTakenAndTheErrorNamesTheKey) {
  RBCrypto::SetSaltAndVector("qwmbtu72vnpe51hd", "hv3jf9wpjh9las6w");
  struct Case {
    const char* salt;
    const char* vector;
    const char* key;
  };
  // A salt one character short, a vector one too long, and a salt of 14 letters and digits plus a
  // two-byte character: that one is 16 bytes long, so only the character range refuses it.
  for (const Case& c : {Case{"qwmbtu72vnpe51h", "hv3jf9wpjh9las6w", "gmCipherSalt"},
                        Case{"qwmbtu72vnpe51hd", "hv3jf9wpjh9las6wx", "gmCipherVector"},
                        Case{"qwmbtu72vnpe51\xc3\xa9", "hv3jf9wpjh9las6w", "gmCipherSalt"}}) {
    try {
      RBCrypto::SetSaltAndVector(c.salt, c.vector);
      ADD_FAILURE() << c.salt << " / " << c.vector << " taken";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(RBCrypto::Cryptography::_salt, "qwmbtu72vnpe51hd") << "a refusal changes nothing";
  RBCrypto::Reset();
  EXPECT_TRUE(RBCrypto::Encrypt("AddExp 1 100").empty()) << "no salt: nothing to send";
}

}  // namespace
}  // namespace game

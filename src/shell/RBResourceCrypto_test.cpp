#include "shell/RBResourceCrypto.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace game {
namespace {

// Key byte i is 0xA0 + i (mod 256): A0 A1 ... FF 00 01 ... 1F.
std::string TestKeyText() {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (int i = 0; i < 128; ++i) {
    int b = (0xA0 + i) & 0xFF;
    hex += kDigits[b >> 4];
    hex += kDigits[b & 15];
  }
  return hex;
}

struct CryptoTest : ::testing::Test {
  CryptoTest() { RBResourceCrypto::SetKey(TestKeyText()); }
  ~CryptoTest() override { RBResourceCrypto::Reset(); }

  // A block with a header of 136 bytes 0, 1, 2, ... and the body given.
  static std::vector<std::uint8_t> Block(std::vector<std::uint8_t> body) {
    std::vector<std::uint8_t> b(136);
    for (int i = 0; i < 136; ++i) b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    b.insert(b.end(), body.begin(), body.end());
    return b;
  }
  static std::vector<std::uint8_t> Body(const std::vector<std::uint8_t>& block) {
    return {block.begin() + 136, block.end()};
  }
};

TEST_F(CryptoTest, SetKeyTakesExactly256HexadecimalDigitsAndKeepsTheOldKeyOtherwise) {
  ASSERT_EQ(RBResourceCrypto::KeyBytesArray.size(), 128u);
  EXPECT_EQ(RBResourceCrypto::KeyBytesArray[0], 0xA0);
  EXPECT_EQ(RBResourceCrypto::KeyBytesArray[95], 0xFF);
  EXPECT_EQ(RBResourceCrypto::KeyBytesArray[127], 0x1F);
  std::string good = TestKeyText();
  std::string lower = good;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  RBResourceCrypto::SetKey(lower);
  EXPECT_EQ(RBResourceCrypto::KeyBytesArray[0], 0xA0);

  std::string withG = good;
  withG[201] = 'g';
  for (const std::string& bad : {std::string(), std::string("0aFf"), good.substr(0, 255), good.substr(0, 254),
                                 good + "0", good + "00", withG, std::string(256, ' ')}) {
    try {
      RBResourceCrypto::SetKey(bad);
      ADD_FAILURE() << "accepted a key of " << bad.size() << " characters";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find("resource key"), std::string::npos);
    }
    EXPECT_EQ(RBResourceCrypto::Key, lower);
    EXPECT_EQ(RBResourceCrypto::KeyBytesArray.size(), 128u);
  }
}

TEST_F(CryptoTest, ShortBlocksAreLeftAsTheyAre) {
  for (std::size_t n : {0u, 1u, 135u, 136u}) {
    auto block = Block({});
    block.resize(n);
    auto copy = block;
    EXPECT_EQ(RBResourceCrypto::Encrypt(block).size(), n);
    EXPECT_EQ(block, copy);
    RBResourceCrypto::Decrypt(block);
    EXPECT_EQ(block, copy);
  }
}

// Bodies worked out by hand with the key above.
TEST_F(CryptoTest, SwapsAndKeyMixLandWhereTheyShould) {
  struct Case {
    std::vector<std::uint8_t> plain, scrambled;
  } cases[] = {
      // 137: Q = 1, no swap; body byte 0 with key byte 0.
      {{0x5A}, {0x5A ^ 0xA0}},
      // 141: Q = 2, R = -1: key mix, then body bytes 1 and 3 exchanged.
      {{0, 0, 0, 0, 0}, {0xA0, 0xA3, 0xA2, 0xA1, 0xA4}},
      {{0x10, 0x11, 0x12, 0x13, 0x14}, {0x10 ^ 0xA0, 0x13 ^ 0xA3, 0x12 ^ 0xA2, 0x11 ^ 0xA1, 0x14 ^ 0xA4}},
      // 144: Q = 2, R = 2: bytes 4 and 6 exchanged, then 1 and 3.
      {{0, 0, 0, 0, 0, 0, 0, 0}, {0xA0, 0xA3, 0xA2, 0xA1, 0xA6, 0xA5, 0xA4, 0xA7}},
  };
  for (const auto& c : cases) {
    auto block = Block(c.plain);
    RBResourceCrypto::Encrypt(block);
    EXPECT_EQ(Body(block), c.scrambled) << c.plain.size();
    EXPECT_EQ(std::vector<std::uint8_t>(block.begin(), block.begin() + 136), Block({}));
    RBResourceCrypto::Decrypt(block);
    EXPECT_EQ(block, Block(c.plain)) << c.plain.size();
  }
}

// 136 + 130: B = 130, Q = 33, R = 31. Un-scrambling first exchanges odd i < 33 with 33 + i, then
// even i < 31 at 66 + i with 99 + i, then mixes position p with key byte p mod 128. So body byte
// 127 comes from 94 (i = 28) and takes key byte 127; 129 comes from 96 (i = 30) and takes key byte
// 1; 128 stays (i = 29 is odd) and takes key byte 0, as byte 0 does.
TEST_F(CryptoTest, KeyRestartsAfter128BodyBytes) {
  std::vector<std::uint8_t> scrambled(130, 0);
  scrambled[0] = 0x01;
  scrambled[94] = 0x02;
  scrambled[96] = 0x03;
  scrambled[127] = 0x04;
  scrambled[128] = 0x05;
  scrambled[129] = 0x06;
  auto block = Block(scrambled);
  RBResourceCrypto::Decrypt(block);
  auto plain = Body(block);
  EXPECT_EQ(plain[0], 0x01 ^ 0xA0);
  EXPECT_EQ(plain[127], 0x02 ^ 0x1F);
  EXPECT_EQ(plain[128], 0x05 ^ 0xA0);
  EXPECT_EQ(plain[129], 0x03 ^ 0xA1);
  EXPECT_EQ(plain[94], 0x04 ^ 0xFE);
  EXPECT_EQ(plain[96], 0x06 ^ 0x00);
  EXPECT_EQ(plain[1], 0xA1);   // zero at 34 moved to 1: key byte 1 alone
  EXPECT_EQ(plain[34], 0xC2);  // key byte 34
  RBResourceCrypto::Encrypt(block);
  EXPECT_EQ(Body(block), scrambled);
}

TEST_F(CryptoTest, EveryLengthComesBack) {
  std::mt19937 random(7);
  std::vector<std::size_t> lengths;
  for (std::size_t n = 0; n <= 700; ++n) lengths.push_back(n);
  lengths.push_back(3 * 1024 * 1024 + 5);
  for (std::size_t n : lengths) {
    std::vector<std::uint8_t> block(n);
    for (auto& b : block) b = static_cast<std::uint8_t>(random());
    auto copy = block;
    RBResourceCrypto::Encrypt(block);
    if (n > 136) {
      EXPECT_NE(block, copy) << n;
    }
    EXPECT_TRUE(std::equal(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(n, 136)), copy.begin()));
    RBResourceCrypto::Decrypt(block);
    ASSERT_EQ(block, copy) << n;
  }
}

// The un-scramble byte by byte as its definition reads: the two swaps, then the key mix; against it,
// every body length up to 700 and a long one, so that the word-wide pass is held to every offset.
TEST_F(CryptoTest, MatchesTheSwapsAndMixByteByByte) {
  auto unscramble = [](std::vector<std::uint8_t> body) {
    const std::size_t b = body.size(), q = (b + 3) / 4;
    for (std::size_t i = 1; i < q; i += 2) std::swap(body[i], body[q + i]);
    for (std::size_t i = 0; 3 * q + i < b; i += 2) std::swap(body[2 * q + i], body[3 * q + i]);
    for (std::size_t p = 0; p < b; ++p) body[p] ^= RBResourceCrypto::KeyBytesArray[p % 128];
    return body;
  };
  std::mt19937 random(11);
  std::vector<std::size_t> lengths;
  for (std::size_t n = 1; n <= 700; ++n) lengths.push_back(n);
  lengths.push_back(64 * 1024 + 13);
  for (std::size_t n : lengths) {
    std::vector<std::uint8_t> body(n);
    for (auto& b : body) b = static_cast<std::uint8_t>(random());
    auto block = Block(body);
    RBResourceCrypto::Decrypt(block);
    ASSERT_EQ(Body(block), unscramble(body)) << n;
    block = Block(unscramble(body));
    RBResourceCrypto::Encrypt(block);
    ASSERT_EQ(Body(block), body) << n;
  }
}

TEST(RBResourceCryptoTest, WithoutAKeyLongBlocksAreRefusedUntouched) {
  RBResourceCrypto::Reset();
  std::vector<std::uint8_t> block(200, 9), copy = block;
  EXPECT_THROW(RBResourceCrypto::Decrypt(block), std::logic_error);
  EXPECT_THROW(RBResourceCrypto::Encrypt(block), std::logic_error);
  EXPECT_EQ(block, copy);
  // A block no longer than the header is never scrambled, so it needs no key and stays as it is.
  std::vector<std::uint8_t> header(136), headerCopy;
  for (std::size_t i = 0; i < header.size(); ++i) header[i] = static_cast<std::uint8_t>(i * 7 + 1);
  headerCopy = header;
  EXPECT_NO_THROW(RBResourceCrypto::Decrypt(header));
  EXPECT_EQ(header, headerCopy);
  EXPECT_NO_THROW(RBResourceCrypto::Encrypt(header));
  EXPECT_EQ(header, headerCopy);
}

TEST(RBResourceCryptoTest, MakeMD5HashOfTheAsciiBytes) {
  struct Case {
    const char* text;
    const char* digest;
  } cases[] = {{"", "D41D8CD98F00B204E9800998ECF8427E"},
               {"abc", "900150983CD24FB0D6963F7D28E17F72"},
               {"tên", "DE84868D4ED4FB2C80799F98879FC7A1"},      // "t?n": one '?' for ê
               {"t\xFFn", "DE84868D4ED4FB2C80799F98879FC7A1"},   // a byte that is not UTF-8
               {"\xF0\x9F\x98\x80", "D1457B72C3FB323A2671125AEF3EAB5D"}};  // "?"
  for (const auto& c : cases) EXPECT_EQ(RBResourceCrypto::MakeMD5Hash(c.text), c.digest) << c.text;
}

}  // namespace
}  // namespace game

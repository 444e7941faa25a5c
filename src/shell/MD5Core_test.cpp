/*
 * Checks that the overloads of GetHash agree with each other and with GetFileHash, and that
 * refused input raises the expected exception. The tests compare digests between overloads, not
 * against known digest values.
 */
#include "shell/MD5Core.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/TestSupport.h"

namespace game {
namespace {

TEST(MD5CoreTest, TextIsHashedAsItsUtf8Bytes) {
  // The accented letter takes several bytes in UTF-8, so hashing characters instead of bytes would
  // show.
  const std::string text = "Nguyễn";
  const std::vector<std::uint8_t> bytes(text.begin(), text.end());
  const MD5Core::Digest expected = MD5Core::GetHash(std::span<const std::uint8_t>(bytes));
  EXPECT_EQ(MD5Core::GetHash(text), expected);
  EXPECT_EQ(MD5Core::GetHash(text, "UTF-8"), expected);
  EXPECT_EQ(MD5Core::GetHash(bytes.data(), bytes.size()), expected);
  // Embedded NUL bytes count.
  EXPECT_NE(MD5Core::GetHash(std::string_view("a\0b", 3)), MD5Core::GetHash(std::string_view("a")));
}

TEST(MD5CoreTest, AFileIsHashedAsItsBytesAcrossBlocks) {
  engine::TempFolder dir("md5");
  // The size is no multiple of the 64 KiB read block, so the last block is partial; the NUL at
  // 70000 falls in the second block.
  std::string bytes(200 * 1024 + 7, 'x');
  bytes[70000] = '\0';
  std::ofstream(dir / "f", std::ios::binary) << bytes;
  EXPECT_EQ(MD5Core::GetFileHash(dir / "f"), MD5Core::GetHash(bytes));
  EXPECT_EQ(MD5Core::GetFileHash(dir / "missing"), std::nullopt);
}

TEST(MD5CoreTest, AbsentInputOrEncodingIsAnArgumentFailure) {
  // Caught by hand because the message is checked as well as the type.
  try {
    MD5Core::GetHash(nullptr, 4);
    FAIL() << "null data was hashed";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Unable to calculate hash over null input data");
  }
  try {
    MD5Core::GetHash("abc", nullptr);
    FAIL() << "null encoding was accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(),
                 "Unable to calculate hash over a string without a default encoding. Consider using the "
                 "GetHash(string) overload to use UTF8 Encoding");
  }
  EXPECT_THROW(MD5Core::GetHash("abc", "ISO-8859-1"), std::invalid_argument);
  // An empty range may have no storage behind it.
  EXPECT_EQ(MD5Core::GetHash(nullptr, 0), MD5Core::GetHash(""));
}

}  // namespace
}  // namespace game

/*
 * Compares encoded paths with expected texts: plain names stay as they are, while spaces, reserved
 * characters, backslashes and each byte of a non-ASCII letter are escaped.
 */
#include "engine/UrlPath.h"

#include <gtest/gtest.h>

namespace {

TEST(EncodeUrlPath, EncodesEachSegmentAndKeepsTheSeparators) {
  const struct {
    const char* path;
    const char* encoded;
  } cases[] = {
      {"Resources/Map_BacSon.zip", "Resources/Map_BacSon.zip"},
      {"Thông báo.txt", "Th%C3%B4ng%20b%C3%A1o.txt"},
      {"a b/c%d?e#f", "a%20b/c%25d%3Fe%23f"},
      {"x\\y+z", "x%5Cy%2Bz"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::EncodeUrlPath(c.path), c.encoded) << c.path;
}

}  // namespace

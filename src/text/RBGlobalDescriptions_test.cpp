/*
 * Checks that markers are filled by number, and that a failure gives nullopt with one warning per
 * property.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/TestSupport.h"
#include "shell/RBGlobal.h"

namespace game {
namespace {

// Markers may stand in another order than the values, and doubled braces come out as single ones.
// An unclosed brace is refused just like a missing value.
TEST(FormatDescription, FillsMarkersAndRefusesWhatItCannotFill) {
  RBGlobal::Reset();
  const std::vector<std::string> two{"+15", "3"};
  struct Case {
    const char* description;
    std::optional<std::string> text;
  } cases[] = {
      {"Sinh lực tối đa: {0}", "Sinh lực tối đa: +15"},
      {"{1} giây, {0}", "3 giây, +15"},
      {"Không có giá trị", "Không có giá trị"},
      {"{{0}} {0}", "{0} +15"},
      {"Phòng thủ: {0} - {2}", std::nullopt},  // a value beyond those given
      {"{0", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(RBGlobal::FormatDescription(c.description, two, 1), c.text) << c.description;
}

TEST(FormatDescription, WarnsOncePerProperty) {
  // Warned IDs outlive a call, so the count below needs a fresh start.
  RBGlobal::Reset();
  engine::CapturedLog log("descriptions");
  const std::vector<std::string> none;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(RBGlobal::FormatDescription("{0}", none, 7), std::nullopt);
  EXPECT_EQ(RBGlobal::FormatDescription("{0}", none, 8), std::nullopt);
  const std::string warnings = log.Text();
  // Four failures over properties 7 and 8 leave two lines.
  EXPECT_EQ(std::ranges::count(warnings, '\n'), 2) << warnings;
  EXPECT_NE(warnings.find("property 7"), std::string::npos);
}

}  // namespace
}  // namespace game

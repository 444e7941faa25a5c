/*
 * Checks how a sparse map of level points is filled with a value for each level between them and,
 * when the last point lies below 99, onward to 99. The table cases feed the same points to a map
 * of doubles and a map of integers, because the two treat the slope differently. MakeChildLevel
 * changes the map in place, while LevelFill answers one level at a time from the sparse points, so
 * the tests copy the points first and then require both ways to agree.
 */
#include "data/MakeChildLevel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "data/SkillData.h"

namespace game {
namespace {

// Integer results past this limit are expected to stop here: 6000000000 becomes 2147483647.
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

// Whether every entry carries the level it is stored under.
template <class Map>
bool LevelsMatchKeys(const Map& levels) {
  for (const auto& [level, entry] : levels)
    if (static_cast<std::int64_t>(entry.Level) != static_cast<std::int64_t>(level)) return false;
  return true;
}

// Only the listed levels of the filled map, with the count of all of them.
template <class Map>
std::string Pick(const Map& levels, const std::vector<int>& picks) {
  std::string text = fmt::format("n={0}:", levels.size());
  for (int level : picks) {
    auto it = levels.find(static_cast<typename Map::key_type>(level));
    // A level that is absent prints as none, so one string shows both which levels exist and what
    // they hold.
    text += it == levels.end() ? fmt::format(" {0}=none", level) : fmt::format(" {0}={1}", level, it->second.Value);
  }
  return text;
}

// Where LevelFill over the points, read level by level, differs from the filled list; "" when it
// gives the same entry at every level.
template <class Map>
std::string FillDiffers(const Map& points, const Map& filled) {
  LevelFill<typename Map::key_type, typename Map::mapped_type> fill(points);
  // The range runs past both ends of an 8-bit key, to cover levels that such a key cannot hold.
  for (std::int64_t level = -1; level <= 300; ++level) {
    const auto* made = fill.At(level);
    auto it = filled.find(static_cast<typename Map::key_type>(level));
    // With 8-bit keys the cast wraps, 256 to 0 and -1 to 255, so a found entry counts only if its
    // key equals the level before the cast.
    const bool stored = it != filled.end() && static_cast<std::int64_t>(it->first) == level;
    if (!made && !stored) continue;
    if (!made || !stored)
      return fmt::format("level {0}: {1}", level, made ? "made but not filled" : "filled but not made");
    if (made->Level != it->second.Level || made->Value != it->second.Value)
      return fmt::format("level {0}: {1} against {2}", level, made->Value, it->second.Value);
    // Only entry types that have a Type field are compared on it; for the others this block is not
    // compiled.
    if constexpr (requires { made->Type; }) {
      if (made->Type != it->second.Type)
        return fmt::format("level {0}: type {1} against {2}", level, made->Type, it->second.Type);
    }
  }
  return "";
}

struct Case {
  const char* name;
  std::vector<std::pair<int, int>> points;
  std::vector<int> picks;
  std::string real;     // skill attributes: real slope
  std::string integer;  // enchantments and automatic skills: truncated integer slope
};

TEST(MakeChildLevel, RealAndIntegerSlopes) {
  // Slope 10/3 shows the difference: reals reach 10 + 95 * 10/3 = 326.67 at level 99, while
  // integers cut the slope to 3 and reach 10 + 95 * 3 = 295. In the falling case -5/2 becomes -2,
  // so level 99 is 5 - 2 * 96 = -187.
  const Case cases[] = {
      {"two points",
       {{1, 10}, {11, 30}},
       {1, 6, 11, 12, 99},
       "n=99: 1=10 6=20 11=30 12=32 99=206",
       "n=99: 1=10 6=20 11=30 12=32 99=206"},
      {"single point", {{5, 7}}, {4, 5, 50, 99, 100}, "n=95: 4=none 5=7 50=7 99=7 100=none",
       "n=95: 4=none 5=7 50=7 99=7 100=none"},
      {"slope 10/3",
       {{1, 0}, {4, 10}},
       {2, 3, 4, 5, 99},
       "n=99: 2=3.3333333333333335 3=6.666666666666667 4=10 5=13.333333333333334 99=326.6666666666667",
       "n=99: 2=3 3=6 4=10 5=13 99=295"},
      {"falling slope truncates toward zero",
       {{1, 10}, {3, 5}},
       {2, 4, 99},
       "n=99: 2=7.5 4=2.5 99=-235",
       "n=99: 2=8 4=3 99=-187"},
      {"three points, the last pair extrapolates",
       {{1, 0}, {3, 10}, {5, 10}},
       {2, 4, 6, 99},
       "n=99: 2=5 4=10 6=10 99=10",
       "n=99: 2=5 4=10 6=10 99=10"},
      {"points above 99 keep nothing past the last",
       {{90, 0}, {120, 30}},
       {89, 99, 100, 120, 121},
       "n=31: 89=none 99=9 100=10 120=30 121=none",
       "n=31: 89=none 99=9 100=10 120=30 121=none"},
      {"one point above 99", {{150, 5}}, {99, 150, 151}, "n=1: 99=none 150=5 151=none",
       "n=1: 99=none 150=5 151=none"},
      {"a point at 99", {{1, 1}, {99, 99}}, {98, 99}, "n=99: 98=98 99=99", "n=99: 98=98 99=99"},
      {"a point at 0", {{0, 4}}, {0, 1, 99}, "n=100: 0=4 1=4 99=4", "n=100: 0=4 1=4 99=4"},
      {"value range wider than 32 bits",
       {{1, -2000000000}, {2, 2000000000}},
       {1, 2, 3, 99},
       "n=99: 1=-2000000000 2=2000000000 3=6000000000 99=390000000000",
       fmt::format("n=99: 1=-2000000000 2=2000000000 3={0} 99={0}", kMax32)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<std::uint8_t, SkillConfigAttribute::ValueByLevel> real;
    std::map<std::uint8_t, AutoSkill::ValueByLevel> integer;
    for (auto [level, value] : c.points) {
      real[static_cast<std::uint8_t>(level)] = {static_cast<std::uint8_t>(level), static_cast<double>(value)};
      integer[static_cast<std::uint8_t>(level)] = {static_cast<std::uint8_t>(level), value};
    }
    const auto realPoints = real;
    const auto integerPoints = integer;
    MakeChildLevel(real);
    MakeChildLevel(integer);
    EXPECT_EQ(FillDiffers(realPoints, real), "");
    EXPECT_EQ(FillDiffers(integerPoints, integer), "");
    EXPECT_EQ(Pick(real, c.picks), c.real);
    EXPECT_EQ(Pick(integer, c.picks), c.integer);
    EXPECT_TRUE(LevelsMatchKeys(real));
    EXPECT_TRUE(LevelsMatchKeys(integer));
  }
}

// With no point there is no value to extend, so the map stays empty and At gives null for a level.
TEST(MakeChildLevel, NoPointsFillNothing) {
  std::map<std::int32_t, EnchantSkillAttribute::ValueByLevel> none;
  MakeChildLevel(none);
  EXPECT_TRUE(none.empty());
  LevelFill<std::int32_t, EnchantSkillAttribute::ValueByLevel> fill(none);
  EXPECT_EQ(fill.At(1), nullptr);
}

// Levels 2 and 3 lie between the points and take type 7 from level 1; levels 4 to 6 have type 8.
// The integer slope is 10 / 3 = 3, which gives 3 and 6, then 13 and 16 after the point at 4.
TEST(MakeChildLevel, EnchantmentEntriesTakeTheLowerPointsType) {
  std::map<std::int32_t, EnchantSkillAttribute::ValueByLevel> levels = {{1, {1, 0, 7}}, {4, {4, 10, 8}}};
  const auto points = levels;
  MakeChildLevel(levels);
  EXPECT_EQ(FillDiffers(points, levels), "");
  std::string types;
  for (const auto& [level, entry] : levels)
    if (level <= 6) types += fmt::format("{0}:{1}/{2} ", level, entry.Value, entry.Type);
  EXPECT_EQ(types, "1:0/7 2:3/7 3:6/7 4:10/8 5:13/8 6:16/8 ");
  EXPECT_TRUE(LevelsMatchKeys(levels));
}

TEST(MakeChildLevel, RealsBecome32BitIntegersTowardZeroWithinTheRange) {
  // A plain cast of NaN or of a double outside the 32-bit range is undefined in C++, so these
  // inputs fix the results: the nearest limit, or 0 for NaN.
  const std::pair<double, std::int32_t> cases[] = {
      {2.9, 2},
      {-2.9, -2},
      {-0.5, 0},
      {2147483646.9, 2147483646},
      {2147483647.5, kMax32},
      {1e12, kMax32},
      {-2147483648.9, std::numeric_limits<std::int32_t>::min()},
      {-1e300, std::numeric_limits<std::int32_t>::min()},
      {std::numeric_limits<double>::infinity(), kMax32},
      {std::nan(""), 0},
  };
  for (auto [real, expected] : cases) EXPECT_EQ(TruncateToInt32(real), expected) << real;
}

}  // namespace
}  // namespace game

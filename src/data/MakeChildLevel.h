#pragma once

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>

#include "data/SkillData.h"

namespace game {

// A real as a 32-bit integer, truncated toward zero; the data can hold any number, so values past
// the range stop at its ends and NaN gives 0 rather than an undefined conversion.
inline std::int32_t TruncateToInt32(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
    return std::numeric_limits<std::int32_t>::max();
  if (value <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

// How one level is filled from the point below it, and the slope between two points; shared by
// MakeChildLevel and LevelFill, so that both give the same numbers.
template <class Entry>
struct LevelRule {
  using Value = decltype(Entry::Value);
  static constexpr bool kReal = std::is_floating_point_v<Value>;
  using Slope = std::conditional_t<kReal, double, std::int64_t>;

  // Keys are distinct, so the level difference is never 0.
  static Slope Between(std::int64_t low, const Entry& lower, std::int64_t high, const Entry& upper) {
    if constexpr (kReal) {
      return (static_cast<double>(upper.Value) - static_cast<double>(lower.Value)) / static_cast<double>(high - low);
    } else {
      return (static_cast<std::int64_t>(upper.Value) - static_cast<std::int64_t>(lower.Value)) / (high - low);
    }
  }

  static Entry At(std::int64_t low, const Entry& lower, Slope slope, std::int64_t level) {
    Entry entry = lower;
    entry.Level = static_cast<decltype(Entry::Level)>(level);
    double value = static_cast<double>(lower.Value) + static_cast<double>(slope) * static_cast<double>(level - low);
    if constexpr (kReal) {
      entry.Value = static_cast<Value>(value);
    } else {
      entry.Value = TruncateToInt32(value);
    }
    return entry;
  }
};

// Fills an attribute's levels from its points, in place: `levels` holds one point per level
// (Entry has Level and Value) and gets every level between two points by linear interpolation, and
// every level after the last point up to SystemMaxLevel on the last pair's slope (flat for a
// single point). A point above that level stays as it is, with nothing past it.
//
// A real Value keeps a real slope and real values. An integer Value takes the slope as an integer
// division truncated toward zero, as the data was made with, then each value truncated and held to
// the 32-bit range.
// Other members of Entry (the enchantments' Type) come from the lower point.
template <class Level, class Entry, class Less, class Allocator>
void MakeChildLevel(std::map<Level, Entry, Less, Allocator>& levels) {
  using Rule = LevelRule<Entry>;
  using Point = typename std::map<Level, Entry, Less, Allocator>::iterator;
  if (levels.empty()) return;

  // Each level goes in just before the point above it (or at the end): no search, and the points
  // are walked by iterator, which the insertions between them leave valid.
  auto emit = [&levels](Point lower, Point before, typename Rule::Slope slope, std::int64_t level) {
    levels.emplace_hint(before, static_cast<Level>(level),
                        Rule::At(static_cast<std::int64_t>(lower->first), lower->second, slope, level));
  };

  typename Rule::Slope slope{};
  Point lower = levels.begin();
  for (Point upper = std::next(lower); upper != levels.end(); lower = upper++) {
    const auto low = static_cast<std::int64_t>(lower->first);
    const auto high = static_cast<std::int64_t>(upper->first);
    slope = Rule::Between(low, lower->second, high, upper->second);
    for (std::int64_t level = low + 1; level < high; ++level) emit(lower, upper, slope, level);
  }
  const Point last = lower;
  for (auto level = static_cast<std::int64_t>(last->first) + 1; level <= SkillDataEx::SystemMaxLevel; ++level)
    emit(last, levels.end(), slope, level);
}

// The levels MakeChildLevel would give a list of points, read in ascending order without filling
// the list: for a reader that passes over them once. Valid while the list is.
template <class Level, class Entry, class Allocator = std::allocator<std::pair<const Level, Entry>>>
class LevelFill {
 public:
  using Points = std::map<Level, Entry, std::less<Level>, Allocator>;
  explicit LevelFill(const Points& points) : points_(&points), lower_(points.end()) {
    if (points.size() >= 2) {
      const auto last = std::prev(points.end());
      const auto before = std::prev(last);
      lastSlope_ = Rule::Between(before->first, before->second, last->first, last->second);
    }
  }

  // The entry the filled list would hold at that level, or null where it would hold none. Each
  // call asks for a level no lower than the call before.
  const Entry* At(std::int64_t level) {
    if (lower_ == points_->end()) {
      if (points_->empty() || level < static_cast<std::int64_t>(points_->begin()->first)) return nullptr;
      lower_ = points_->begin();
    }
    auto upper = std::next(lower_);
    while (upper != points_->end() && static_cast<std::int64_t>(upper->first) <= level) lower_ = upper++;
    const auto low = static_cast<std::int64_t>(lower_->first);
    if (low == level) return &lower_->second;
    if (upper != points_->end()) {
      made_ = Rule::At(low, lower_->second, Rule::Between(low, lower_->second, upper->first, upper->second), level);
    } else {
      if (level > SkillDataEx::SystemMaxLevel) return nullptr;
      made_ = Rule::At(low, lower_->second, lastSlope_, level);
    }
    return &made_;
  }

 private:
  using Rule = LevelRule<Entry>;
  const Points* points_;
  typename Points::const_iterator lower_;
  typename Rule::Slope lastSlope_{};
  Entry made_{};
};

}  // namespace game

#pragma once

#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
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

// Fills an attribute's levels from its points, in place: `levels` holds one point per level
// (Entry has Level and Value) and gets every level between two points by linear interpolation, and
// every level after the last point up to SystemMaxLevel on the last pair's slope (flat for a
// single point). A point above that level stays as it is, with nothing past it.
//
// A real Value keeps a real slope and real values. An integer Value takes the slope as an integer
// division truncated toward zero, as the data was made with, then each value truncated and held to
// the 32-bit range.
// Other members of Entry (the enchantments' Type) come from the lower point.
template <class Level, class Entry>
void MakeChildLevel(std::map<Level, Entry>& levels) {
  using Value = decltype(Entry::Value);
  constexpr bool kReal = std::is_floating_point_v<Value>;
  using Slope = std::conditional_t<kReal, double, std::int64_t>;
  using Point = typename std::map<Level, Entry>::iterator;

  if (levels.empty()) return;

  // Each level goes in just before the point above it (or at the end): no search, and the points
  // are walked by iterator, which the insertions between them leave valid.
  auto emit = [&levels](Point lower, Point before, Slope slope, std::int64_t level) {
    Entry entry = lower->second;
    entry.Level = static_cast<decltype(Entry::Level)>(level);
    double value = static_cast<double>(lower->second.Value) +
                   static_cast<double>(slope) * static_cast<double>(level - static_cast<std::int64_t>(lower->first));
    if constexpr (kReal) {
      entry.Value = static_cast<Value>(value);
    } else {
      entry.Value = TruncateToInt32(value);
    }
    levels.emplace_hint(before, static_cast<Level>(level), std::move(entry));
  };

  Slope slope{};
  Point lower = levels.begin();
  for (Point upper = std::next(lower); upper != levels.end(); lower = upper++) {
    // Keys are distinct, so the level difference is never 0.
    const auto low = static_cast<std::int64_t>(lower->first);
    const auto high = static_cast<std::int64_t>(upper->first);
    if constexpr (kReal) {
      slope = (static_cast<double>(upper->second.Value) - static_cast<double>(lower->second.Value)) /
              static_cast<double>(high - low);
    } else {
      slope = (static_cast<std::int64_t>(upper->second.Value) - static_cast<std::int64_t>(lower->second.Value)) /
              (high - low);
    }
    for (std::int64_t level = low + 1; level < high; ++level) emit(lower, upper, slope, level);
  }
  const Point last = lower;
  for (auto level = static_cast<std::int64_t>(last->first) + 1; level <= SkillDataEx::SystemMaxLevel; ++level)
    emit(last, levels.end(), slope, level);
}

}  // namespace game

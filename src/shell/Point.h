#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "shell/PointF.h"

namespace game {

// A map position in whole cells or pixels.
struct Point {
  std::int32_t X = 0;
  std::int32_t Y = 0;

  constexpr Point() = default;
  constexpr Point(std::int32_t x, std::int32_t y) : X(x), Y(y) {}
  // The packed form: X in the low 16 bits (unsigned), Y in the high 16 bits (signed).
  explicit constexpr Point(std::int32_t dw)
      : X(static_cast<std::int32_t>(static_cast<std::uint32_t>(dw) & 0xFFFFu)), Y(dw >> 16) {}

  constexpr bool IsEmpty() const { return X == 0 && Y == 0; }

  constexpr void Offset(std::int32_t dx, std::int32_t dy) {
    X += dx;
    Y += dy;
  }

  // These throw std::overflow_error for a coordinate outside the 32-bit range (or not a number).
  static Point Ceiling(PointF value);
  static Point Round(PointF value);  // halves go to the even neighbour
  static Point Truncate(PointF value);

  constexpr operator PointF() const { return PointF(static_cast<float>(X), static_cast<float>(Y)); }

  friend constexpr bool operator==(const Point&, const Point&) = default;
};

}  // namespace game

template <>
struct std::hash<game::Point> {
  std::size_t operator()(const game::Point& p) const noexcept {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(p.X ^ p.Y));
  }
};

#pragma once

#include <cstddef>
#include <functional>

namespace game {

// A map position in floating point.
struct PointF {
  float X = 0;
  float Y = 0;

  constexpr PointF() = default;
  constexpr PointF(float x, float y) : X(x), Y(y) {}

  constexpr bool IsEmpty() const { return X == 0 && Y == 0; }

  friend constexpr bool operator==(const PointF&, const PointF&) = default;
};

}  // namespace game

template <>
struct std::hash<game::PointF> {
  std::size_t operator()(const game::PointF& p) const noexcept {
    return std::hash<float>{}(p.X) ^ std::hash<float>{}(p.Y);
  }
};

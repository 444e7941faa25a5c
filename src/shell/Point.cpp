#include "shell/Point.h"

#include <cmath>
#include <stdexcept>

namespace game {
namespace {

std::int32_t ToInt32(double whole) {
  // Written so that NaN fails too.
  if (!(whole >= -2147483648.0 && whole <= 2147483647.0)) {
    throw std::overflow_error("Point coordinate is outside the 32-bit range");
  }
  return static_cast<std::int32_t>(whole);
}

// Independent of the floating-point rounding mode, which std::nearbyint would follow.
double RoundHalfToEven(double v) {
  double below = std::floor(v);
  double fraction = v - below;
  if (fraction > 0.5) return below + 1;
  if (fraction < 0.5) return below;
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

}  // namespace

Point Point::Ceiling(PointF value) { return Point(ToInt32(std::ceil(value.X)), ToInt32(std::ceil(value.Y))); }

Point Point::Round(PointF value) {
  return Point(ToInt32(RoundHalfToEven(value.X)), ToInt32(RoundHalfToEven(value.Y)));
}

Point Point::Truncate(PointF value) {
  return Point(ToInt32(std::trunc(value.X)), ToInt32(std::trunc(value.Y)));
}

}  // namespace game

#pragma once

#include <cstdint>

#include "data/Enum.h"
#include "engine/Math.h"

namespace game {

// Angles and directions of the scene's geometry (y points up).
class RBMath {
 public:
  // A cell of a grid up to 32767 on a side.
  struct Vector2Short {
    std::int16_t X = 0;
    std::int16_t Y = 0;
    friend bool operator==(const Vector2Short&, const Vector2Short&) = default;
  };

  // The angle of v from the x axis in degrees, 0 to 360.
  static float GetAngle360WithXAxis(engine::Vector2 v);
  // The facing of 45-degree sectors centred on the eight directions (0 is RIGHT, 90 UP).
  static Enum::Direction GetDirectionByAngle360(float angle);
  // The same with sixteen 22.5-degree sectors (90 is Up, 180 Left).
  static Enum::Direction16 GetDirection16ByAngle360(float angle);
  // A step toward a sixteen-way facing, not normalised; (0, 0) for no facing.
  static engine::Vector2 Dir16ToDirVector(int direction16);
  // p moved `distance` along v; p itself when v has no length.
  static engine::Vector2 FindPointInVectorWithDistance(engine::Vector2 p, engine::Vector2 v, float distance);
  // p moved by the difference of two uniform draws in [0, radius) on each axis.
  static engine::Vector2 GetRandomPointAroundPos(engine::Vector2 p, float radius);
  // The angle in degrees of (to - from) from the x axis, negative below it; 0 when from and to
  // (almost) meet.
  static float GetAngleBetweenVector(engine::Vector2 from, engine::Vector2 to);
};

}  // namespace game

#pragma once

#include "data/Enum.h"
#include "engine/Math.h"

namespace game {

// Angles and directions of the scene's geometry (y points up).
class RBMath {
 public:
  // The angle of v from the x axis in degrees, 0 to 360.
  static float GetAngle360WithXAxis(engine::Vector2 v);
  // The facing of 45-degree sectors centred on the eight directions (0 is RIGHT, 90 UP).
  static Enum::Direction GetDirectionByAngle360(float angle);
};

}  // namespace game

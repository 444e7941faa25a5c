#pragma once

#include "data/Enum.h"

namespace game {

// A series or control state on a world object, counted down by frame time.
class SpriteSeriesState {
 public:
  Enum::KE_STATE State = Enum::KE_STATE::emSTATE_INVALID;
  float Duration = 0;  // seconds
  float LifeTime = 0;  // seconds elapsed

  bool IsAlive() const { return LifeTime < Duration; }
};

}  // namespace game

#include <algorithm>

#include "shell/RBGlobal.h"

namespace game {

int RBGlobal::MoveSpeedToPixel(int moveSpeed) { return moveSpeed * 15; }

float RBGlobal::AttackSpeedToFrameDuration(int attackSpeed) {
  float s = static_cast<float>(std::clamp(attackSpeed, 0, 100));
  return (1 - s / 100) * 0.6f + 0.2f;
}

}  // namespace game

#include <algorithm>

#include "shell/RBGlobal.h"

namespace game {

int RBGlobal::MoveSpeedToPixel(int moveSpeed) { return moveSpeed * 15; }

float RBGlobal::MoveSpeedToFrameDuration(int moveSpeed) {
  float s = static_cast<float>(std::clamp(moveSpeed, 0, 30));
  return std::max((1 - s / 30) * 0.7f + 0.1f, 0.1f);
}

float RBGlobal::AttackSpeedToFrameDuration(int attackSpeed) {
  float s = static_cast<float>(std::clamp(attackSpeed, 0, 100));
  return (1 - s / 100) * 0.6f + 0.2f;
}

}  // namespace game

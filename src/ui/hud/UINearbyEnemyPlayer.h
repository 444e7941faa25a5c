#pragma once

#include <functional>

#include "ui/hud/HudPart.h"

namespace game {

class GSprite;

// The list of enemy players near the leader.
class UINearbyEnemyPlayer : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UINearbyEnemyPlayer";

  // The player taps an enemy of the list.
  std::function<void(GSprite*)> Click;
};

}  // namespace game

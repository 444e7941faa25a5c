#pragma once

#include "ui/hud/HudPart.h"

namespace game {

// The panel of the leader's own companion.
class UIPetPart : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIPetPart";
};

}  // namespace game

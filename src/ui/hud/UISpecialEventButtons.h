#pragma once

#include "ui/hud/HudPart.h"

namespace game {

// The buttons of the special events running.
class UISpecialEventButtons : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/SpecialEvents/UISpecialEventButtons";
};

}  // namespace game

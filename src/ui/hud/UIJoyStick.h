#pragma once

#include "ui/hud/HudPart.h"

namespace game {

// The joystick control; its object carries the engine's stick, which the scene samples.
class UIJoyStick : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIJoyStick";
};

}  // namespace game

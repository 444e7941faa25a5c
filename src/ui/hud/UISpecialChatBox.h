#pragma once

#include "ui/hud/HudPart.h"

namespace game {

// The box of special chat lines.
class UISpecialChatBox : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UISpecialChatBox";
};

}  // namespace game

#pragma once

#include "ui/hud/HudPart.h"

namespace game {

// The shortcut to talk to the nearest NPC.
class UIShortcutNPCTalk : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIShortcutNPCTalk";
};

}  // namespace game

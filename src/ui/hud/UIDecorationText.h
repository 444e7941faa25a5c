#pragma once

#include "ui/hud/HudPart.h"

namespace game {

// A status caption under the world layer (automatic travel, automatic fight).
class UIDecorationText : public HudPart {
 public:
  static constexpr const char* kAutoFindPath = "MainGame/MainUI/UITextAutoFindPath";
  static constexpr const char* kAutoAttack = "MainGame/MainUI/UITextAutoAttack";

  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
};

}  // namespace game

#pragma once

#include <functional>

#include "ui/hud/HudPart.h"

namespace game {

// The small board of the event the leader takes part in.
class UIEventBroadboardMini : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIEventBroadboardMini";

  // The player asks for the team frame.
  std::function<void()> OpenTeamFrame;
};

}  // namespace game

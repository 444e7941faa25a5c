#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/hud/HudPart.h"

namespace game {

// The small board of the event the leader takes part in.
class UIEventBroadboardMini : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIEventBroadboardMini";

  // What the board shows of the running event; drawing them waits for the board's own window.
  std::string EventName;
  std::string ShortDesc;
  std::vector<std::string> CustomContents;

  // The player asks for the team frame.
  std::function<void()> OpenTeamFrame;
};

}  // namespace game

#pragma once

#include <cstdint>

#include "ui/hud/HudPart.h"

namespace game {

// The notice of the leader's kill streak.
class UIStreakKillNotification : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIStreakKillNotification";

  std::int32_t KillNumber = 0;
  // Shows KillNumber; holding and fading it out come with the notice's drawing.
  void Show() { SetVisible(true); }
};

}  // namespace game

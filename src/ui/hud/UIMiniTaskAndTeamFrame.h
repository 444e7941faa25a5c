#pragma once

#include "ui/hud/HudPart.h"

namespace game {

// The small frame of the leader's tasks and team.
class UIMiniTaskAndTeamFrame : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIMiniTaskAndTeamFrame";
};

}  // namespace game

#pragma once

#include "ui/hud/HudPart.h"

namespace game {

// The skill buttons of the bottom bar.
class UISkillBar : public HudPart {
 public:
  // Redraws the skill buttons from the leader's quick keys; the buttons come with the skill bar's
  // own work, so there is nothing to draw yet.
  void RefreshSkillIcon() {}
};

}  // namespace game

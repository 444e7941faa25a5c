#pragma once

#include <array>

// A replayed game screen with its head-up display on the main canvas.

#include "net/handlers/ReplayTestSupport.h"
#include "ui/hud/HudTemplates.h"
#include "ui/hud/UIBrowseOtherRoleInfo.h"
#include "ui/hud/UIDecorationText.h"
#include "ui/hud/UIMonsterFace.h"
#include "ui/hud/UIOtherRoleFace.h"
#include "ui/hud/UIPetFace.h"
#include "ui/hud/UIProgressBar.h"
#include "ui/hud/UIRolePart.h"

namespace game::testing {

// The screen has started before the canvas exists, so the test makes the display itself.
struct HudReplay : Replay {
  HudReplay() {
    WithCanvas();
    RegisterHudTemplates();
    w.zone->InitializeGameInterface();
  }
  PlayZone& zone() const { return *w.zone; }
  UIOtherRoleFace& player() const { return *w.zone->UIOtherRoleFace.Get(); }
  UIMonsterFace& monster() const { return *w.zone->UIMonsterFace.Get(); }
  UIPetFace& pet() const { return *w.zone->UIPetFace.Get(); }
  UIProgressBar& bar() const { return *w.zone->UIProgressBar.Get(); }
  // Which faces show: player, monster, companion.
  std::array<bool, 3> Shown() const { return {player().Visible(), monster().Visible(), pet().Visible()}; }
};

}  // namespace game::testing

#pragma once

#include <functional>

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "ui/hud/HudPart.h"
#include "ui/hud/UIControlButtons.h"
#include "ui/hud/UISkillBar.h"

namespace game {

// The bar at the bottom of the screen: either the control buttons or the skill bar shows.
class UIBottomBar : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIBottomBar";

  // Set in the template.
  engine::Handle<UIControlButtons> _UIControlButtons;
  engine::Handle<UISkillBar> _UISkillBar;

  // Raised once the skill bar, or the control buttons, have taken the bar.
  std::function<void()> UISkillBarVisible;
  std::function<void()> UIControlButtonVisible;
  // The player toggles the list of nearby players.
  std::function<void()> ShowNearbyPlayer;

  void ShowUIControlButtons() {
    Switch(true);
    if (UIControlButtonVisible) UIControlButtonVisible();
  }
  void ShowUISkillBar() {
    Switch(false);
    if (UISkillBarVisible) UISkillBarVisible();
  }

 private:
  void Switch(bool controls) {
    if (_UIControlButtons) _UIControlButtons->SetVisible(controls);
    if (_UISkillBar) _UISkillBar->SetVisible(!controls);
  }
};

}  // namespace game

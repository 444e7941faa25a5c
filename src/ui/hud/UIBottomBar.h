#pragma once

#include <functional>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"
#include "engine/SequenceRunner.h"
#include "ui/hud/HudPart.h"
#include "ui/hud/UIControlButtons.h"
#include "ui/hud/UISkillBar.h"

namespace game {

// The bar at the bottom of the screen: the control buttons and the skill bar take turns on it,
// one sliding out as the other slides in.
class UIBottomBar : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIBottomBar";

  // Set in the template.
  engine::Handle<UIControlButtons> _UIControlButtons;
  engine::Handle<UISkillBar> _UISkillBar;
  engine::Handle<engine::Button> UIButton_NearbyPlayer;
  float AnimationTime = 0.25f;  // seconds
  engine::Vector2 UIControlButton_InvisibleOffset;
  engine::Vector2 UISkillBar_InvisibleOffset;
  // Where the two halves stood when the bar was made: their places on show.
  engine::Vector2 UIControlButton_InitOffset;
  engine::Vector2 UISkillBar_InitOffset;

  // Raised once the skill bar, or the control buttons, have taken the bar.
  std::function<void()> UISkillBarVisible;
  std::function<void()> UIControlButtonVisible;
  // The player toggles the list of nearby players.
  std::function<void()> ShowNearbyPlayer;

  // One half on, the other off: at once, or sliding over AnimationTime.
  void ShowUIControlButtons(bool immediately);
  void ShowUISkillBar(bool immediately);
  bool Sliding() const;

 protected:
  void Awake() override;

 private:
  void Show(bool controls, bool immediately);
  void StopSlides();

  engine::SequenceId slides_[2] = {};
};

}  // namespace game

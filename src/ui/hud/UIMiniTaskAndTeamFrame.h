#pragma once

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/SequenceRunner.h"
#include "ui/hud/HudPart.h"
#include "ui/hud/UIMiniTaskAndTeamFrame_MiniTaskBox.h"
#include "ui/hud/UIMiniTaskAndTeamFrame_MiniTeamFrame.h"

namespace game {

// The small frame of the leader's tasks and team, slid out of view and back by its two buttons.
class UIMiniTaskAndTeamFrame : public HudPart {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIMiniTaskAndTeamFrame";

  // Set in the template.
  engine::Handle<UIMiniTaskAndTeamFrame_MiniTaskBox> UI_MiniTaskBox;
  engine::Handle<UIMiniTaskAndTeamFrame_MiniTeamFrame> UI_MiniTeamFrame;
  engine::Handle<engine::Button> UIButton_Show;
  engine::Handle<engine::Button> UIButton_Hide;
  // The frame's anchored positions when shown and when slid away, and the seconds of a slide.
  engine::Vector2 VisiblePosition;
  engine::Vector2 InvisiblePosition;
  float AnimationDuration = 0.3f;

  UIMiniTaskAndTeamFrame_MiniTaskBox* UIMiniTaskBox() const { return UI_MiniTaskBox.get(); }
  UIMiniTaskAndTeamFrame_MiniTeamFrame* UITeamFrame() const { return UI_MiniTeamFrame.get(); }

  // Each stops a running slide and slides the frame in, or away.
  void Show();
  void Hide();

 protected:
  void Awake() override;

 private:
  void StartSlide(engine::Vector2 from, engine::Vector2 to);

  engine::SequenceId slide_ = 0;
};

}  // namespace game

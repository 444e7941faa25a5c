#pragma once

#include <functional>
#include <string>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "shell/NXBehaviour.h"

namespace game {

// The revive frame: three ways back, and a countdown that sends the leader to the city when it
// runs out. The frame never closes itself.
class UIReviveFrame : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UIReviveFrame";

  using Action = std::function<void()>;

  static constexpr int CountDownTime = 300;

  // Set in the template.
  engine::Handle<engine::Label> UIText_Message;
  engine::Handle<engine::Label> UIText_CountDown;
  engine::Handle<engine::Button> UIButton_UseRevivePill;
  engine::Handle<engine::Button> UIButton_ReviveAtPos;
  engine::Handle<engine::Button> UIButton_BackToCity;

  Action UseRevivePill;
  Action ReviveAtPos;
  Action BackToCity;

  void SetMessage(std::string text);
  // Whether the revive-here button can be pressed.
  void SetAllowReviveAtPos(bool allow);

 protected:
  void Start() override;

 private:
  static engine::Sequence CountDown(UIReviveFrame* self);
  void Run(Action UIReviveFrame::*action);
  void ClickUseRevivePill() { Run(&UIReviveFrame::UseRevivePill); }
  void ClickReviveAtPos() { Run(&UIReviveFrame::ReviveAtPos); }
  void ClickBackToCity() { Run(&UIReviveFrame::BackToCity); }
};

}  // namespace game

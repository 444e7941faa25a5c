#include "ui/core/UIReviveFrame.h"

#include "engine/Clock.h"
#include "shell/RBGlobal.h"
#include "ui/core/BindClick.h"

namespace game {

void UIReviveFrame::SetMessage(std::string text) {
  if (UIText_Message) UIText_Message->SetText(std::move(text));
}

void UIReviveFrame::SetAllowReviveAtPos(bool allow) {
  if (UIButton_ReviveAtPos) UIButton_ReviveAtPos->interactable = allow;
}

void UIReviveFrame::Run(Action UIReviveFrame::*action) {
  // Copied: the action may close the frame or replace itself.
  if (Action a = this->*action) a();
}

void UIReviveFrame::Start() {
  BindClick(UIButton_UseRevivePill, this, &UIReviveFrame::ClickUseRevivePill);
  BindClick(UIButton_ReviveAtPos, this, &UIReviveFrame::ClickReviveAtPos);
  BindClick(UIButton_BackToCity, this, &UIReviveFrame::ClickBackToCity);
  StartSequence(CountDown(this));
}

engine::Sequence UIReviveFrame::CountDown(UIReviveFrame* self) {
  // Each second counted from the start, so that frames longer than a second's remainder do not add up.
  const double start = engine::Time::time();
  for (int left = CountDownTime; left > 0; --left) {
    if (self->UIText_CountDown) self->UIText_CountDown->SetText(RBGlobal::DisplayTime(static_cast<float>(left)));
    const double next = start + (CountDownTime - left + 1);
    co_await engine::WaitUntil{[next] { return engine::Time::time() >= next; }};
  }
  if (self->UIText_CountDown) self->UIText_CountDown->SetText("0");
  self->Run(&UIReviveFrame::BackToCity);
}

}  // namespace game

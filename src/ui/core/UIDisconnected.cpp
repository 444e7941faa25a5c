/*
 * Runs the notice's two buttons and its countdown, all of which end in Run, where an empty
 * callback is skipped. Start binds the buttons and begins the countdown; RefreshCountDown stops
 * the previous sequence first, so that an old countdown cannot quit during a new one.
 */
#include "ui/core/UIDisconnected.h"

#include "engine/Clock.h"
#include "shell/RBGlobal.h"
#include "ui/core/BindClick.h"

namespace game {

void UIDisconnected::Run(std::function<void()> UIDisconnected::*action) {
  // Copied: the action may close the notice.
  if (std::function<void()> a = this->*action) a();
}

void UIDisconnected::Start() {
  BindClick(UIButton_Reconnect, this, &UIDisconnected::ClickReconnect);
  BindClick(UIButton_QuitGame, this, &UIDisconnected::ClickQuitGame);
  RefreshCountDown();
}

void UIDisconnected::RefreshCountDown() {
  if (countDown_) StopSequence(*countDown_);
  countDown_ = StartSequence(CountDown(this));
}

engine::Sequence UIDisconnected::CountDown(UIDisconnected* self) {
  // Each second counted from the start, so that long frames do not add up.
  const double start = engine::Time::time();
  const std::int32_t from = RBGlobal::TruncateToInt32(self->DurationTick);
  // A negative start skips the loop and quits at once.
  for (std::int64_t left = from; left >= 0; --left) {
    if (self->UIText_CountDownAutoQuit) {
      self->UIText_CountDownAutoQuit->SetText(RBGlobal::DisplayTime(static_cast<float>(left)));
    }
    // From 60, the 60 stays until start + 1 and the 0 until start + 61, so the 0 is also shown for
    // a second.
    const double next = start + static_cast<double>(from - left + 1);
    co_await engine::WaitUntil{[next] { return engine::Time::time() >= next; }};
  }
  self->Run(&UIDisconnected::QuitGame);
}

}  // namespace game

#include "ui/hud/UIProgressBar.h"

#include <cmath>

#include "shell/RBGlobal.h"

namespace game {

namespace {

float NaNAsZero(float value) { return std::isnan(value) ? 0.0f : value; }

}  // namespace

void UIProgressBar::StartProgress() {
  SetVisible(true);
  if (UIText) UIText->SetText(Text);
  if (UISlider) {
    UISlider->_ProgressTextFormat.assign(1, '%');
    UISlider->SetMinValue(0);
    UISlider->SetMaxValue(100);
    engine::Handle<UIProgressBar> self(this);
    UISlider->ValueChanged = [self](std::int32_t value) {
      if (!self) return;
      if (std::function<void(std::int32_t)> changed = self->ProgressChanged) changed(value);
    };
  }
  time_ = NaNAsZero(CurrentLifeTime);
  running_ = true;
}

void UIProgressBar::CloseProgress() {
  SetVisible(false);
  running_ = false;
  Complete = nullptr;
  ProgressChanged = nullptr;
  Duration = 0;
  CurrentLifeTime = 0;
  Text.clear();
  if (UIText) UIText->SetText("");
}

void UIProgressBar::Update() {
  if (!running_) return;
  const float duration = NaNAsZero(Duration);
  // A bar with no length is over at once: dividing by it would give no percentage at all.
  if (duration <= 0 || time_ > duration) {
    if (UISlider) UISlider->SetValue(100);
    running_ = false;
    // Copied: completing usually closes the bar, which clears it.
    if (std::function<void()> done = Complete) done();
    return;
  }
  // The same clamp as seconds: a huge ratio must not wrap when made whole.
  if (UISlider) UISlider->SetValue(RBGlobal::TruncateToInt32(time_ / duration * 100.0f));
  time_ += engine::Time::deltaTime();
}

}  // namespace game

/*
 * Drives the alpha of a text and an image as a triangle wave until stopped. sequence_ doubles as
 * the playing flag, with 0 for none; Play, Show and Hide stop a running sequence first, so it
 * cannot overwrite their alpha.
 */
#include "ui/core/UIFlicker.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/SceneObject.h"

namespace game {

void UIFlicker::OnEnable() {
  if (_AutoPlay) Play();
}

void UIFlicker::SetAlpha(float alpha) {
  alpha_ = alpha;
  if (UIText) UIText->color.a = alpha;
  if (UIImage) UIImage->color.a = alpha;
}

void UIFlicker::Play() {
  Stop();
  sequence_ = StartSequence(Run());
}

void UIFlicker::Stop() {
  if (sequence_) StopSequence(sequence_);
  sequence_ = 0;
}

void UIFlicker::Show() {
  Stop();
  SetAlpha(1);
}

void UIFlicker::Hide() {
  Stop();
  SetAlpha(0);
}

engine::Sequence UIFlicker::Run() {
  // Kept above zero, as fmod and the division below would give NaN for a _Duration of 0.
  const float half = std::max(_Duration / 2, 1e-3f);
  for (float t = 0;;) {
    // 0 -> 1 over the first half of each period, back to 0 over the second.
    const float phase = std::fmod(t, 2 * half) / half;
    // With half at 0.5, t = 0.75 gives phase 1.5 and so alpha 0.5, on the way down.
    SetAlpha(phase <= 1 ? phase : 2 - phase);
    co_await engine::NextFrame{};
    t += engine::Time::deltaTime();
  }
}

}  // namespace game

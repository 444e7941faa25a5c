/*
 * Fades a label's alpha evenly to zero after a delay, then runs Finish and destroys the object,
 * all in one sequence begun by Start.
 */
#include "ui/core/UIFadeOutText.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace game {

void UIFadeOutText::Start() { StartSequence(FadeOut()); }

engine::Sequence UIFadeOutText::FadeOut() {
  if (_DelayTime > 0) co_await engine::WaitForSeconds{_DelayTime};
  // Read after the delay, so the fade scales the alpha found then: 0.8 becomes 0.4 halfway.
  const float startAlpha = UIText ? UIText->color.a : 1.0f;
  for (float passed = 0; passed < _FadeDuration;) {
    co_await engine::NextFrame{};
    passed += engine::Time::deltaTime();
    if (UIText) UIText->color.a = startAlpha * std::max(0.0f, 1.0f - passed / _FadeDuration);
  }
  if (UIText) UIText->color.a = 0;
  auto finish = Finish;
  if (finish) finish();
  engine::Destroy(&gameObject());
}

}  // namespace game

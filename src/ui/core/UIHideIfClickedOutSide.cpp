/*
 * Watches for a press outside the panel's screen rectangle and hides the panel by a delayed
 * sequence. While that is pending, hiding_ keeps further presses from starting another.
 */
#include "ui/core/UIHideIfClickedOutSide.h"

#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"

namespace game {

void UIHideIfClickedOutSide::Update() {
  if (hiding_ || !engine::Input::GetPointerDown()) return;
  const engine::Vector2 p = engine::Input::ToCanvasPoint(engine::Input::pointerPosition());
  const engine::Rect r = engine::RectTransform::ScreenRectOf(gameObject());
  if (p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height) return;
  hiding_ = true;
  StartSequence(HideLater());
}

// Hidden some other way first, the pending hide is dropped.
void UIHideIfClickedOutSide::OnDisable() {
  StopAllSequences();
  // Without this, Update would return early for good once the panel is shown again.
  hiding_ = false;
}

engine::Sequence UIHideIfClickedOutSide::HideLater() {
  co_await engine::WaitForSeconds{kHideDelay};
  // Taken before the panel is hidden, so changes to Hidden made by hiding do not matter.
  auto hidden = Hidden;
  gameObject().SetActive(false);
  if (hidden) hidden();
}

}  // namespace game

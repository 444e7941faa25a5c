/*
 * Moves a frame by the pointer's travel, measured in canvas coordinates. Update keeps the last
 * pointer position between calls, adds the difference to the frame's anchored position and then
 * tests the result against the screen.
 */
#include "ui/core/UIDragablePanel.h"

#include "engine/Input.h"
#include "engine/SceneObject.h"

namespace game {

void UIDragablePanel::Update() {
  using engine::Input;
  const engine::Vector2 p = Input::ToCanvasPoint(Input::pointerPosition());
  if (Input::GetPointerDown()) {
    dragging_ = Contains(engine::RectTransform::ScreenRectOf(gameObject()), p);
    last_ = p;
    return;
  }
  if (!dragging_) return;
  if (!Input::GetPointer()) {
    dragging_ = false;
    return;
  }
  engine::RectTransform* target = frame.get();
  if (!target) return;
  const engine::Vector2 before = target->anchoredPosition;
  target->anchoredPosition = {before.x + p.x - last_.x, before.y + p.y - last_.y};
  // Stored even if the step is taken back below: the frame later moves by the pointer's next
  // change and does not jump to catch up.
  last_ = p;
  const engine::Rect moved = engine::RectTransform::ScreenRectOf(target->gameObject());
  const engine::Rect screen = engine::RectTransform::ReferenceRect();
  const bool inside = Contains(screen, {moved.x, moved.y}) && Contains(screen, {moved.x + moved.width, moved.y + moved.height});
  if (!inside) target->anchoredPosition = before;
}

}  // namespace game

/*
 * Scrolls a content rect under a view by moving the content itself: its anchoredPosition is the
 * only scroll state, and offsets and normalised positions are worked out from it on each call.
 * SetNormalizedPosition and ShowBottom both end in SetContentOffset, which clamps to the current
 * ScrollRange and pins the corner before it writes.
 */
#include "engine/ScrollRect.h"

#include <algorithm>

#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {

// The content is pinned to the view's upper-left corner so that an offset means the same whatever
// the sizes.
void PinTopLeft(RectTransform& c) {
  c.anchorMin = c.anchorMax = {0, 1};
  c.pivot = {0, 1};
}

}  // namespace

Vector2 ScrollRect::ScrollRange() const {
  if (!content) return {};
  const Rect view = RectTransform::ScreenRectOf(gameObject());
  // A 300 x 400 content in a 200 x 100 view gives {100, 300}. The max also keeps the bounds in
  // order for the std::clamp calls that take this range as their upper end.
  return {std::max(0.0f, content->sizeDelta.x - view.width), std::max(0.0f, content->sizeDelta.y - view.height)};
}

Vector2 ScrollRect::contentOffset() const {
  if (!content) return {};
  return {-content->anchoredPosition.x, content->anchoredPosition.y};
}

void ScrollRect::SetContentOffset(Vector2 offset) {
  if (!content) return;
  const Vector2 range = ScrollRange();
  PinTopLeft(*content);
  content->anchoredPosition = {-std::clamp(offset.x, 0.0f, range.x), std::clamp(offset.y, 0.0f, range.y)};
}

Vector2 ScrollRect::normalizedPosition() const {
  const Vector2 range = ScrollRange();
  const Vector2 offset = contentOffset();
  // A content that fits sits at the start: left and top.
  return {range.x > 0 ? offset.x / range.x : 0, range.y > 0 ? 1 - offset.y / range.y : 1};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  const Vector2 range = ScrollRange();
  SetContentOffset({std::clamp(position.x, 0.0f, 1.0f) * range.x, (1 - std::clamp(position.y, 0.0f, 1.0f)) * range.y});
}

void ScrollRect::ShowBottom() {
  if (!content) return;
  SceneObject& list = content->gameObject();
  if (auto* layout = list.GetComponent<LayoutGroup>()) layout->ForceRebuild();
  if (auto* vertical = list.GetComponent<VerticalLayoutGroup>()) {
    float height = vertical->padding.top + vertical->padding.bottom;
    int shown = 0;
    for (Transform* child : list.transform().children()) {
      if (!child->gameObject().activeSelf() || child->gameObject().destroyed()) continue;
      if (auto* rect = child->gameObject().GetComponent<RectTransform>()) {
        height += rect->sizeDelta.y;
        ++shown;
      }
    }
    if (shown > 1) height += vertical->spacing * static_cast<float>(shown - 1);
    // Set before the scroll below, since ScrollRange reads sizeDelta.y: with the old height the
    // bottom would be worked out for the old list.
    content->sizeDelta.y = height;
  }
  SetNormalizedPosition({normalizedPosition().x, 0});
}

}  // namespace engine

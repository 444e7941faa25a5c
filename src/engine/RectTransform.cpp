/*
 * Works out UI rects on demand: ScreenRectOf climbs to the canvas or root, then PlaceIn applies
 * each level's anchors on the way back down.
 */
#include "engine/RectTransform.h"

#include "engine/Canvas.h"
#include "engine/SceneObject.h"

namespace engine {

Rect RectTransform::PlaceIn(const Rect& parent) const {
  float lowX = parent.x + anchorMin.x * parent.width, highX = parent.x + anchorMax.x * parent.width;
  float lowY = parent.y + anchorMin.y * parent.height, highY = parent.y + anchorMax.y * parent.height;
  float width = highX - lowX + sizeDelta.x, height = highY - lowY + sizeDelta.y;
  // Parent x 100 and width 400, anchors and pivot at 1, offset -8, width 40: the pivot lands at
  // 492, the left edge at 452.
  float pivotX = lowX + pivot.x * (highX - lowX) + anchoredPosition.x;
  float pivotY = lowY + pivot.y * (highY - lowY) + anchoredPosition.y;
  return {pivotX - pivot.x * width, pivotY - pivot.y * height, width, height};
}

Rect RectTransform::rect() const {
  Rect r = screenRect();
  return {-pivot.x * r.width, -pivot.y * r.height, r.width, r.height};
}

std::array<Vector2, 4> RectTransform::worldCorners() const {
  Rect r = screenRect();
  return {{{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}}};
}

Rect RectTransform::ScreenRectOf(const SceneObject& object) {
  const Transform* parent = object.transform().parent();
  // Tested before the canvas's own RectTransform, whose fields therefore have no effect.
  if (Canvas::IsScreen(object)) return ReferenceRect();
  Rect outer = parent ? ScreenRectOf(parent->gameObject()) : ReferenceRect();
  const auto* own = object.GetComponent<RectTransform>();
  return own ? own->PlaceIn(outer) : outer;
}

}  // namespace engine

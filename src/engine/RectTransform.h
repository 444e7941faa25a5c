#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Place and size of a UI object within its parent's rect, in canvas pixels (x right, y up, the
// origin at the canvas's lower-left corner). A screen-space canvas is the reference 1280 x 720
// whatever its own fields say; an object without a RectTransform fills its parent's rect.
//
// The anchors are fractions of the parent's rect; equal anchors pin a point, apart they stretch.
// The size is the anchors' span plus sizeDelta; the pivot (a fraction of the own rect) sits
// anchoredPosition away from the anchors' point chosen by the pivot.
class RectTransform : public Component {
 public:
  static constexpr float kReferenceWidth = 1280;
  static constexpr float kReferenceHeight = 720;

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};

  // The own rect relative to the pivot.
  Rect rect() const;
  // The rect on the canvas, from the parent chain.
  Rect screenRect() const { return ScreenRectOf(gameObject()); }
  // Lower-left, upper-left, upper-right, lower-right.
  std::array<Vector2, 4> worldCorners() const;

  // Where this rect lies inside a parent's.
  Rect PlaceIn(const Rect& parent) const;
  static Rect ScreenRectOf(const SceneObject& object);
  static Rect ReferenceRect() { return {0, 0, kReferenceWidth, kReferenceHeight}; }
};

}  // namespace engine

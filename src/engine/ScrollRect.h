#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class RectTransform;

// A view over a content rect larger than itself. The content hangs from the view's upper-left
// corner; the content offset is how far it is moved from there (x left, y up), within the part of
// the content that does not fit. The normalised position is the same as a fraction of that part
// each way: x 0 the left edge, 1 the right; y 0 the bottom, 1 the top (as scroll bars read).
class ScrollRect : public Component {
 public:
  Handle<RectTransform> content;

  // How far the content reaches past the view each way; never negative.
  Vector2 ScrollRange() const;
  Vector2 contentOffset() const;
  void SetContentOffset(Vector2 offset);
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  // Lays the content's list out at once, makes the content as tall as its active children stand
  // in a vertical list, and moves it to its bottom: where a list's newest entry sits.
  void ShowBottom();
};

}  // namespace engine

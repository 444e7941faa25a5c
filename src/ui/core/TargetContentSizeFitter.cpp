/*
 * Sizes this object's rect from another rect's sizeDelta, with each axis switched on separately.
 */
#include "ui/core/TargetContentSizeFitter.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace game {

void TargetContentSizeFitter::Update() {
  auto* own = gameObject().GetComponent<engine::RectTransform>();
  if (!own || !Target) return;
  // A size of 300 becomes 200 under a maximum of 200 but stays 300 under 0.
  auto fit = [](float size, float max) { return max > 0 ? std::min(size, max) : size; };
  if (_FitWidth) own->sizeDelta.x = fit(Target->sizeDelta.x, _MaxWidth);
  if (_FitHeight) own->sizeDelta.y = fit(Target->sizeDelta.y, _MaxHeight);
}

}  // namespace game

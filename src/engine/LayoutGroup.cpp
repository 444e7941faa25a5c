/*
 * Positions child rects in a column, row or grid. Groups register themselves in a shared list
 * while they live; RebuildDirty picks the marked ones of a scene and ForceRebuild hands each one's
 * active children to its Arrange. Every arrangement works in distances right and down from the
 * top-left corner, which PlaceAt turns into anchors and positions.
 */
#include "engine/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace engine {

LayoutGroup::LayoutGroup() { Live().push_back(this); }
LayoutGroup::~LayoutGroup() { std::erase(Live(), this); }

std::vector<LayoutGroup*>& LayoutGroup::Live() {
  // Created on first use, so it exists before any group registers, whatever the order of static
  // initialisation.
  static std::vector<LayoutGroup*> live;
  return live;
}

void LayoutGroup::ForceRebuild() {
  dirty_ = false;
  std::vector<RectTransform*> children;
  for (const Transform* child : transform().children()) {
    const SceneObject& o = child->gameObject();
    // Skipped children take no slot, so the following ones close the gap.
    if (!o.activeSelf() || o.destroyed()) continue;
    if (auto* r = o.GetComponent<RectTransform>()) children.push_back(r);
  }
  Rect own = RectTransform::ScreenRectOf(gameObject());
  Arrange(children, {own.width - padding.left - padding.right, own.height - padding.top - padding.bottom});
}

void LayoutGroup::PlaceAt(RectTransform& child, float right, float down) {
  // Anchored to the parent's top-left corner, where y grows upwards, hence the minus. A 100 x 40
  // child with its pivot at (0.5, 0.5), placed 10 right and 5 down, gets (60, -25).
  child.anchorMin = child.anchorMax = {0, 1};
  child.anchoredPosition = {right + child.pivot.x * child.sizeDelta.x,
                            -(down + (1 - child.pivot.y) * child.sizeDelta.y)};
}

void LayoutGroup::RebuildDirty(const Scene& scene) {
  // Collected before any rebuild, so the shared list is not being walked while layouts run.
  std::vector<LayoutGroup*> dirty;
  for (LayoutGroup* g : Live()) {
    if (g->dirty_ && &g->scene() == &scene && g->isActiveAndEnabled() && !g->destroyed()) dirty.push_back(g);
  }
  for (LayoutGroup* g : dirty) g->ForceRebuild();
}

void VerticalLayoutGroup::Arrange(const std::vector<RectTransform*>& children, const Vector2&) {
  float down = padding.top;
  for (RectTransform* c : children) {
    PlaceAt(*c, padding.left, down);
    down += c->sizeDelta.y + spacing;
  }
}

void HorizontalLayoutGroup::Arrange(const std::vector<RectTransform*>& children, const Vector2&) {
  float right = padding.left;
  for (RectTransform* c : children) {
    PlaceAt(*c, right, padding.top);
    right += c->sizeDelta.x + spacing;
  }
}

void GridLayoutGroup::Arrange(const std::vector<RectTransform*>& children, const Vector2& inner) {
  // n cells have only n - 1 gaps, so one gap is added to the width: 320 wide with cells of 100 and
  // gaps of 10 gives 330 / 110 = 3.
  int fit = static_cast<int>(std::floor((inner.x + spacing.x) / (cellSize.x + spacing.x)));
  // At least one column, even when no cell fits, as the index is divided by this below. With 3
  // across, child 4 lands in column 1, row 1.
  int across = std::max(1, columns > 0 ? columns : fit);
  for (std::size_t i = 0; i < children.size(); ++i) {
    RectTransform& c = *children[i];
    c.sizeDelta = cellSize;
    auto column = static_cast<float>(static_cast<int>(i) % across), row = static_cast<float>(static_cast<int>(i) / across);
    PlaceAt(c, padding.left + column * (cellSize.x + spacing.x), padding.top + row * (cellSize.y + spacing.y));
  }
}

}  // namespace engine

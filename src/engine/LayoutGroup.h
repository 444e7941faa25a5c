#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class RectTransform;
class Scene;

// Places the active children that have a RectTransform, in sibling order, from the upper-left
// corner of its own rect inward by the padding, pinning each child's anchors there. It does so at
// the end of the frame in which it was marked dirty (and of its first frame), or at once when forced.
class LayoutGroup : public Component {
 public:
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };
  LayoutGroup();
  ~LayoutGroup() override;

  Padding padding;

  void SetDirty() { dirty_ = true; }
  bool dirty() const { return dirty_; }
  void ForceRebuild();

  // The end of a frame: every dirty group of the scene that is active and enabled, in creation order.
  static void RebuildDirty(const Scene& scene);

 protected:
  void OnEnable() override { dirty_ = true; }
  // The upper-left corners of the children, measured right and down from the padded corner.
  virtual void Arrange(const std::vector<RectTransform*>& children, const Vector2& inner) = 0;
  static void PlaceAt(RectTransform& child, float right, float down);

 private:
  static std::vector<LayoutGroup*>& Live();
  bool dirty_ = true;
};

class VerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;

 protected:
  void Arrange(const std::vector<RectTransform*>& children, const Vector2& inner) override;
};

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;

 protected:
  void Arrange(const std::vector<RectTransform*>& children, const Vector2& inner) override;
};

// Cells of one size, row by row; columns fixed, or (0) as many as fit the padded width, at least one.
class GridLayoutGroup : public LayoutGroup {
 public:
  Vector2 cellSize{100, 100};
  Vector2 spacing;
  int columns = 0;

 protected:
  void Arrange(const std::vector<RectTransform*>& children, const Vector2& inner) override;
};

}  // namespace engine

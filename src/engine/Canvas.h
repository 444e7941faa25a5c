#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DrawItem.h"
#include "engine/Math.h"

namespace engine {

class Scene;
class SceneObject;

// A screen-space canvas: its object is the reference screen (see RectTransform), and its visible
// images and labels draw over every camera. Canvases draw by ascending sortingOrder (then creation
// order); within one, depth first from its object, children in sibling order, so a later sibling
// draws over an earlier one and over the earlier one's children. A canvas below another canvas
// draws on its own, by its own order.
class Canvas : public Component {
 public:
  Canvas();
  ~Canvas() override;

  int sortingOrder = 0;

  // Whether the object carries a canvas with no canvas above it.
  static bool IsScreen(const SceneObject& object);
  // Whether a point of the reference screen lies in the rect of an active graphic under an active
  // canvas of the scene: what a pointer there would land on instead of the world.
  static bool HitsWidget(const Scene& scene, Vector2 point);

 private:
  friend class DrawList;
  static std::vector<Canvas*>& Live();
  static void AppendDrawItems(const Scene& scene, std::vector<DrawItem>& items);
  void DrawTree(const SceneObject& object, const Rect& outer, const std::string& path, bool top,
                std::vector<DrawItem>& items) const;
  static bool HitTree(const SceneObject& object, const Rect& outer, bool top, Vector2 point);
};

}  // namespace engine

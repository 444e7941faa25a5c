#pragma once

#include <string>
#include <vector>

#include "engine/DrawItem.h"

namespace engine {

class Scene;

// What a frame of the scene would draw, in drawing order (later items are drawn over earlier ones).
// Taken between frames; tests read it instead of pixels.
//
// Cameras draw by ascending depth (then creation order), each listing what it sees: an active
// object on a layer in its culling mask, whose enabled renderer holds a live sprite on a live
// picture, or whose line renderer holds points, and whose bounds (turned with the object) meet the
// camera's view (a transparent one is still listed). Within a camera: sorting-layer index, then
// sortingOrder, then world z from the highest down (whoever places an object gives it
// z = y / 10000, so lower objects draw in front), then creation order, sprites before lines.
// Screen-space canvases draw after every camera (see Canvas).
class DrawList {
 public:
  static DrawList Capture(const Scene& scene);

  const std::vector<DrawItem>& items() const { return items_; }
  // One line per item, each ending in '\n'.
  std::string ToString() const;

 private:
  std::vector<DrawItem> items_;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Scene;

// An axis-aligned box for pointer hits: `size` centred on the object's world position plus
// `offset`, both scaled by the object's world scale.
class BoxCollider2D : public Component {
 public:
  BoxCollider2D();
  ~BoxCollider2D() override;

  Vector2 size{1, 1};
  Vector2 offset;

  bool OverlapPoint(Vector2 world) const;
  // The front-most enabled collider of an active object of the scene holding the world point:
  // the lowest world z (nearest the viewer, as drawing orders it), the later-made one on a tie;
  // none when no collider holds it.
  static BoxCollider2D* FrontMostAt(const Scene& scene, Vector2 world);

 private:
  static std::vector<BoxCollider2D*>& Live();
};

}  // namespace engine

/*
 * Tests world points against scaled boxes and picks the front-most box of a scene. Each collider
 * adds itself to one list shared by all scenes and removes itself on destruction, so the raw
 * pointers in it stay valid and FrontMostAt has to filter by scene.
 */
#include "engine/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine {

BoxCollider2D::BoxCollider2D() { Live().push_back(this); }
BoxCollider2D::~BoxCollider2D() { std::erase(Live(), this); }

std::vector<BoxCollider2D*>& BoxCollider2D::Live() {
  static std::vector<BoxCollider2D*> live;
  return live;
}

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
  Vector3 at = transform().position();
  Vector3 scale = transform().lossyScale();
  float cx = at.x + offset.x * scale.x, cy = at.y + offset.y * scale.y;
  // A mirrored object has a negative scale; without abs the half size would turn negative and no
  // point could lie inside.
  float hw = std::abs(size.x * scale.x) / 2, hh = std::abs(size.y * scale.y) / 2;
  return world.x >= cx - hw && world.x <= cx + hw && world.y >= cy - hh && world.y <= cy + hh;
}

BoxCollider2D* BoxCollider2D::FrontMostAt(const Scene& scene, Vector2 world) {
  BoxCollider2D* best = nullptr;
  float bestZ = 0;
  // Live() is in making order, so a later equal z wins with <=.
  for (BoxCollider2D* c : Live()) {
    if (&c->scene() != &scene || !c->isActiveAndEnabled() || c->destroyed() || !c->OverlapPoint(world)) continue;
    float z = c->transform().position().z;
    if (!best || z <= bestZ) {
      best = c;
      bestZ = z;
    }
  }
  return best;
}

}  // namespace engine

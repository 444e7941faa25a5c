/*
 * Refits the box collider to the drawn size each frame and then looks for a click, so the click is
 * tested after the refit.
 */
#include "world/FitCollider2D.h"

#include "engine/BoxCollider2D.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"

namespace game {

void FitCollider2D::Start() {
  collider_ = gameObject().GetComponent<engine::BoxCollider2D>();
  renderer_ = gameObject().GetComponent<engine::SpriteRenderer>();
}

void FitCollider2D::Update() {
  engine::BoxCollider2D* collider = collider_.get();
  engine::SpriteRenderer* renderer = renderer_.get();
  // If either component is missing the box is left alone, but clicks are still reported.
  if (collider && renderer) {
    engine::Vector2 size = renderer->DrawnSize();
    collider->size = size;
    // A size of 20 by 10 with the default pivot gives an offset of 10, 5.
    collider->offset = {size.x * Pivot.x, size.y * Pivot.y};
  }
  // The handler may take the object out of the scene.
  if (click_.Step(*this) && OnClick) OnClick();
}

}  // namespace game

#pragma once

#include <functional>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "shell/NXBehaviour.h"
#include "world/ClickableCollider2D.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

// Keeps its object's box collider the size of its sprite renderer, moved by `Pivot` of that size,
// and reports clicks on it as ClickableCollider2D does.
class FitCollider2D : public NXBehaviour {
 public:
  engine::Vector2 Pivot{0.5f, 0.5f};
  std::function<void()> OnClick;

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override { click_.Cancel(); }

 private:
  engine::Handle<engine::BoxCollider2D> collider_;
  engine::Handle<engine::SpriteRenderer> renderer_;
  ColliderClick click_;
};

}  // namespace game

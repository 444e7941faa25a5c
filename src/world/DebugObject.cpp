/*
 * Builds a square marker, keeps its size and life within range, and lets a timed sequence destroy
 * it. Start hands the life to that sequence, so a life set later no longer changes when the marker
 * goes.
 */
#include "world/DebugObject.h"

#include <cmath>

#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"

namespace game {

void DebugObject::BuildTemplate(engine::SceneObject& root) {
  auto* renderer = root.AddComponent<engine::SpriteRenderer>();
  renderer->drawMode = engine::SpriteDrawMode::Sliced;
  root.AddComponent<DebugObject>()->_Renderer = renderer;
}

void DebugObject::SetPos(const engine::Vector2& pos) {
  pos_ = pos;
  Place();
}

void DebugObject::SetSize(std::int32_t size) {
  size_ = size < 0 ? 0 : size;
  if (engine::SpriteRenderer* r = _Renderer.get()) {
    r->size = {static_cast<float>(size_), static_cast<float>(size_)};
  }
}

// NaN needs its own test because NaN < 0 is false.
void DebugObject::SetLifeTime(float seconds) { lifeTime_ = std::isnan(seconds) || seconds < 0 ? 0 : seconds; }

// Depth grows with y: y 5000 gives z 0.5, behind a marker at y 100 with z 0.01.
void DebugObject::Place() { transform().localPosition = engine::Vector3{pos_.x, pos_.y, pos_.y / 10000}; }

void DebugObject::Start() {
  // Handle and life are parameters, not captures: a coroutine keeps its parameters, while the
  // captures of this temporary lambda would be gone when it resumes.
  StartSequence([](engine::Handle<DebugObject> self, float life) -> engine::Sequence {
    co_await engine::WaitForSeconds{life};
    if (DebugObject* d = self.get()) engine::Destroy(&d->gameObject());
  }(this, lifeTime_));
  Place();
  SetSize(size_);
}

}  // namespace game

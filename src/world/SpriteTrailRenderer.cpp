/*
 * Enabling the component starts one endless sequence that drops after-images, and each after-image
 * then fades in a sequence of its own. The two share `dummies`: creation adds to it, the end of a
 * fade removes from it, and disabling empties it. Whichever way an after-image ends, it goes
 * through Release.
 */
#include "world/SpriteTrailRenderer.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "shell/RBObjectPoolManager.h"

namespace game {

namespace {
constexpr const char* kAfterImagePool = "SpriteRenderer";
}

void SpriteTrailRenderer::Awake() { _Renderer = gameObject().GetComponent<engine::SpriteRenderer>(); }

void SpriteTrailRenderer::OnEnable() {
  if (_Renderer) StartSequence(Trail());
}

void SpriteTrailRenderer::OnDisable() {
  // The fades have to stop first, or they would go on changing renderers that are already back in
  // the pool.
  StopAllSequences();
  std::vector<engine::Handle<engine::SpriteRenderer>> fading = std::move(dummies);
  dummies.clear();
  for (const auto& dummy : fading) Release(dummy.get());
}

engine::Sequence SpriteTrailRenderer::Trail() {
  for (;;) {
    CreateDummy();
    if (Period > 0) {
      co_await engine::WaitForSeconds{Period};
    } else {
      co_await engine::NextFrame{};
    }
  }
}

void SpriteTrailRenderer::CreateDummy() {
  engine::SpriteRenderer* own = _Renderer.get();
  RBObjectPoolManager* pool = RBObjectPoolManager::Instance();
  if (!own || !pool) return;
  engine::SceneObject* object = pool->Instantiate(kAfterImagePool);
  // With nothing to be had from the pool this after-image is skipped, and the trail tries again
  // after its next wait.
  if (!object) return;
  auto* dummy = object->GetComponent<engine::SpriteRenderer>();
  if (!dummy) {
    pool->ReturnToPool(object);
    return;
  }
  dummies.emplace_back(dummy);
  dummy->sprite = own->sprite;
  dummy->drawMode = engine::SpriteDrawMode::Sliced;
  dummy->color = own->color;
  dummy->size = own->DrawnSize();
  object->transform().SetPosition(own->transform().position());
  // Comes after the colour is copied, because the fade takes its starting alpha from the dummy.
  StartSequence(FadeDummy(dummy));
}

engine::Sequence SpriteTrailRenderer::FadeDummy(engine::Handle<engine::SpriteRenderer> dummy) {
  // Duration and starting alpha are read once, so later changes to `Duration` affect new
  // after-images only. With alpha 0.8, duration 0.5 and frames of 0.125 s the alpha goes 0.6, 0.4,
  // 0.2, 0, and the release follows a frame later.
  float duration = Duration;
  float start = dummy ? dummy->color.a : 0;
  float elapsed = 0;
  while (elapsed < duration) {
    engine::SpriteRenderer* r = dummy.get();
    if (!r) break;
    elapsed += engine::Time::deltaTime();
    r->color.a = std::max(0.0f, start * (1 - elapsed / duration));
    co_await engine::NextFrame{};
  }
  // Also drops handles whose renderer has been destroyed meanwhile.
  std::erase_if(dummies, [&dummy](const auto& d) { return !d || d.get() == dummy.get(); });
  Release(dummy.get());
}

void SpriteTrailRenderer::Release(engine::SpriteRenderer* dummy) {
  if (!dummy) return;
  dummy->sprite = {};
  RBObjectPoolManager::ReturnToPoolOrDestroy(dummy->gameObject());
}

}  // namespace game

#pragma once

#include <vector>

#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A fading after-image trail of its object's sprite renderer, on while the component is enabled:
// every `Period` seconds (every frame when not above 0) a pooled "SpriteRenderer" takes the
// picture where it stands and fades out over `Duration`. Turning it off, or taking the object away,
// gives every after-image back to the pool at once.
class SpriteTrailRenderer : public NXBehaviour {
 public:
  float Period = -1;
  float Duration = 0.5f;

  bool Enable() const { return enabled(); }
  void SetEnable(bool on) { SetEnabled(on); }

  // The after-images still fading, oldest first.
  std::vector<engine::Handle<engine::SpriteRenderer>> dummies;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Sequence Trail();
  void CreateDummy();
  engine::Sequence FadeDummy(engine::Handle<engine::SpriteRenderer> dummy);
  void Release(engine::SpriteRenderer* dummy);

  engine::Handle<engine::SpriteRenderer> _Renderer;
};

}  // namespace game

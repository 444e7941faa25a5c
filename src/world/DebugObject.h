#pragma once

#include <cstdint>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "shell/NXBehaviour.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}

namespace game {

// A square the server places on the map for a while; lower markers draw in front. It is destroyed
// once its life is over, never pooled.
class DebugObject : public NXBehaviour {
 public:
  static void BuildTemplate(engine::SceneObject& root);

  engine::Handle<engine::SpriteRenderer> _Renderer;

  const engine::Vector2& Pos() const { return pos_; }
  void SetPos(const engine::Vector2& pos);
  std::int32_t Size() const { return size_; }
  // A negative size is 0.
  void SetSize(std::int32_t size);
  float LifeTime() const { return lifeTime_; }
  // Seconds; NaN or a negative time is 0, so such a marker goes on the next frame.
  void SetLifeTime(float seconds);

  void Start() override;

 private:
  void Place();

  engine::Vector2 pos_;
  std::int32_t size_ = 0;
  float lifeTime_ = 0;
};

}  // namespace game

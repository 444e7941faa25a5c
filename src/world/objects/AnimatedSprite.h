#pragma once

#include <cstdint>
#include <vector>

#include "engine/Asset.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "shell/NXBehaviour.h"

namespace engine {
class Image;
class RectTransform;
class SpriteRenderer;
}  // namespace engine

namespace game {

// A looping flip-book for decorative objects: its pictures one after another over _Duration, on
// its sprite renderer or, without one, on its image. Plays while enabled; IsPausing freezes it.
class AnimatedSprite : public NXBehaviour {
 public:
  std::vector<engine::AssetHandle<engine::Sprite>> _Sprites;
  float _Duration = 1.0f;
  bool _PixelPerfect = false;
  std::int32_t frameIndex = -1;
  bool IsPausing = false;

  const std::vector<engine::AssetHandle<engine::Sprite>>& Sprites() const { return _Sprites; }
  void SetSprites(std::vector<engine::AssetHandle<engine::Sprite>> sprites) { _Sprites = std::move(sprites); }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Sequence Play();
  void Show(const engine::AssetHandle<engine::Sprite>& picture);

  engine::Handle<engine::SpriteRenderer> spriteRenderer_;
  engine::Handle<engine::Image> image_;
  engine::Handle<engine::RectTransform> rectTransform_;
  engine::SequenceId sequence_ = 0;
};

}  // namespace game

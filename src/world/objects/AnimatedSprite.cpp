/*
 * Plays a looped list of pictures on whichever drawing component its object carries. Awake looks
 * the components up, OnEnable starts the one endless Play sequence, and Play passes picture after
 * picture to Show.
 */
#include "world/objects/AnimatedSprite.h"

#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"

namespace game {

void AnimatedSprite::Awake() {
  spriteRenderer_ = gameObject().GetComponent<engine::SpriteRenderer>();
  image_ = gameObject().GetComponent<engine::Image>();
  rectTransform_ = gameObject().GetComponent<engine::RectTransform>();
}

void AnimatedSprite::OnEnable() {
  // Without this, a second enable could leave two loops advancing the same frameIndex.
  if (sequence_) StopSequence(sequence_);
  sequence_ = StartSequence(Play());
}

void AnimatedSprite::Show(const engine::AssetHandle<engine::Sprite>& picture) {
  engine::Sprite* shown = picture.get();
  engine::Vector2 size;
  if (shown) size = {static_cast<float>(shown->rect().width), static_cast<float>(shown->rect().height)};
  if (engine::SpriteRenderer* renderer = spriteRenderer_.get()) {
    renderer->sprite = picture;
    renderer->drawMode = engine::SpriteDrawMode::Sliced;
    if (_PixelPerfect && shown) renderer->size = size;
  } else if (engine::Image* image = image_.get()) {
    image->sprite = picture;
    if (engine::RectTransform* rect = rectTransform_.get(); rect && _PixelPerfect && shown) rect->sizeDelta = size;
  }
}

engine::Sequence AnimatedSprite::Play() {
  for (;;) {
    if (_Sprites.empty()) {
      co_await engine::NextFrame{};
      continue;
    }
    while (IsPausing) co_await engine::NextFrame{};
    // The list may have been emptied during the pause, and the index and the division below need
    // at least one picture.
    if (_Sprites.empty()) continue;
    // From -1 the first picture is 0; with three pictures, 2 wraps to 0.
    frameIndex = frameIndex + 1 >= static_cast<std::int32_t>(_Sprites.size()) ? 0 : frameIndex + 1;
    Show(_Sprites[static_cast<std::size_t>(frameIndex)]);
    co_await engine::WaitForSeconds{_Duration / static_cast<float>(_Sprites.size())};
  }
}

}  // namespace game

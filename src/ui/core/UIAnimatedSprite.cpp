/*
 * Steps a picture through sprite names at equal intervals, using the image's alpha to show and
 * hide it. Play restarts Run, and Stop ends it and makes the image transparent. A run that does
 * not loop leaves its last picture visible.
 */
#include "ui/core/UIAnimatedSprite.h"

#include "engine/SceneObject.h"
#include "ui/core/SpriteFromArchive.h"

namespace game {

void UIAnimatedSprite::Awake() {
  if (!UIImage) UIImage = gameObject().GetComponent<engine::Image>();
  if (!Picture) Picture = gameObject().GetComponent<SpriteFromArchive>();
}

void UIAnimatedSprite::Start() {
  // Until this is set, OnEnable does not play; afterwards each enable restarts an auto-playing
  // picture.
  started_ = true;
  if (_AutoPlay) Play();
  else SetAlpha(0);
}

void UIAnimatedSprite::OnEnable() {
  if (started_ && _AutoPlay) Play();
}

void UIAnimatedSprite::SetAlpha(float alpha) {
  if (UIImage) UIImage->color.a = alpha;
}

void UIAnimatedSprite::Play() {
  // Checked before the old sequence is stopped, so a refused Play leaves a running animation
  // alone.
  if (!gameObject().activeInHierarchy() || _Duration <= 0 || _SpriteNames.empty()) return;
  if (sequence_) StopSequence(sequence_);
  playing_ = true;
  SetAlpha(1);
  sequence_ = StartSequence(Run());
}

void UIAnimatedSprite::Stop() {
  if (sequence_) StopSequence(sequence_);
  sequence_ = {};
  playing_ = false;
  current_ = -1;
  SetAlpha(0);
}

engine::Sequence UIAnimatedSprite::Run() {
  // Four names over 0.8 s get 0.2 s each.
  const float each = _Duration / static_cast<float>(_SpriteNames.size());
  do {
    for (std::size_t i = 0; i < _SpriteNames.size(); ++i) {
      current_ = static_cast<int>(i);
      if (Picture) {
        Picture->BundleDir = BundleDir;
        Picture->AtlasName = AtlasName;
        Picture->SpriteName = _SpriteNames[i];
        Picture->PixelPerfect = _PixelPerfect;
        Picture->Scale = _Scale;
        Picture->Load();
      }
      co_await engine::WaitForSeconds{each};
    }
  } while (_Loop);
  playing_ = false;
}

}  // namespace game

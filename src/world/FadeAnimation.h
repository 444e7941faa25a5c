#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace game {

enum class FadeType { FadeIn = 0, FadeOut = 1, FadeInAndFadeOut = 2 };

// Fades its object's sprite renderer, else its image, in or out over `_Duration`, keeping the
// colour. The fade of `_Type` starts whenever the component is enabled and stops when disabled.
class FadeAnimation : public engine::Component {
 public:
  float _Duration = 0;
  bool _Repeat = false;
  FadeType _Type = FadeType::FadeIn;

  // Each stops what runs and starts its fade: 0 to 1, 1 to 0, or the pair (repeated as a pair).
  void FadeIn();
  void FadeOut();
  void FadeInAndFadeOut();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { StopAllSequences(); }

 private:
  engine::Sequence Fade(float from, float to);
  engine::Sequence FadeBoth();
  engine::Sequence Once(float from, float to);
  void Show(float alpha);

  engine::Handle<engine::SpriteRenderer> renderer_;
  engine::Handle<engine::Image> image_;
};

}  // namespace game

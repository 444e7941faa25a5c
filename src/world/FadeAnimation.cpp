/*
 * Runs alpha fades as sequences: enabling the component picks one by type, and the public methods
 * replace whatever is running. Fade and FadeBoth await passes built by Once, and each pass writes
 * its alpha through Show.
 */
#include "world/FadeAnimation.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "world/TimedAnimation.h"

namespace game {

void FadeAnimation::Awake() {
  renderer_ = gameObject().GetComponent<engine::SpriteRenderer>();
  image_ = gameObject().GetComponent<engine::Image>();
}

// A value outside the enum matches no case, so nothing starts and alpha stays as it is.
void FadeAnimation::OnEnable() {
  switch (_Type) {
    case FadeType::FadeIn:
      FadeIn();
      break;
    case FadeType::FadeOut:
      FadeOut();
      break;
    case FadeType::FadeInAndFadeOut:
      FadeInAndFadeOut();
      break;
  }
}

void FadeAnimation::FadeIn() {
  StopAllSequences();
  StartSequence(Fade(0, 1));
}

void FadeAnimation::FadeOut() {
  StopAllSequences();
  StartSequence(Fade(1, 0));
}

void FadeAnimation::FadeInAndFadeOut() {
  StopAllSequences();
  StartSequence(FadeBoth());
}

engine::Sequence FadeAnimation::Once(float from, float to) {
  // The pass keeps its own copy, so a change of _Duration takes effect from the next pass.
  float duration = _Duration;
  return TimedAnimation(
      duration, [this, from, to, duration](float elapsed) { Show(from + (to - from) * Progress(elapsed, duration)); },
      [this, to] { Show(to); });
}

// _Repeat is read after each pass, so clearing it lets the current pass finish and then ends the
// sequence.
engine::Sequence FadeAnimation::Fade(float from, float to) {
  do {
    engine::Sequence fade = Once(from, to);
    co_await fade;
  } while (_Repeat);
}

engine::Sequence FadeAnimation::FadeBoth() {
  do {
    engine::Sequence in = Once(0, 1);
    co_await in;
    engine::Sequence out = Once(1, 0);
    co_await out;
  } while (_Repeat);
}

// The image is used only when there is no sprite renderer; with neither, nothing happens.
void FadeAnimation::Show(float alpha) {
  if (engine::SpriteRenderer* r = renderer_.get()) {
    r->color.a = alpha;
  } else if (engine::Image* i = image_.get()) {
    i->color.a = alpha;
  }
}

}  // namespace game

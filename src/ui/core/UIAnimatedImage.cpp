/*
 * Steps an image through a list of frames with a timed sequence. Play restarts Run, which shows
 * each frame once and then either calls Finish or laps the repeat range until stopped. Show copies
 * a frame's settings to the image and loads it; the current index is kept even when there is no
 * image.
 */
#include "ui/core/UIAnimatedImage.h"

#include <algorithm>

#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "ui/core/SpriteFromArchive.h"

namespace game {

void UIAnimatedImage::Awake() {
  if (!Image) Image = gameObject().GetComponent<SpriteFromArchive>();
}

void UIAnimatedImage::OnEnable() {
  if (_AutoStart) Play();
}

void UIAnimatedImage::OnDisable() { playing_ = false; }

void UIAnimatedImage::Play() {
  // Ends any earlier run first, so two sequences never step the same image.
  Stop();
  playing_ = true;
  sequence_ = StartSequence(Run());
}

void UIAnimatedImage::Stop() {
  if (sequence_) StopSequence(sequence_);
  sequence_ = {};
  playing_ = false;
}

void UIAnimatedImage::Hide() {
  current_ = -1;
  if (!Image) return;
  if (auto* graphic = Image->gameObject().GetComponent<engine::Image>()) graphic->SetEnabled(false);
}

void UIAnimatedImage::Show(int index) {
  current_ = index;
  if (!Image) return;
  const Frame& f = Frames[static_cast<std::size_t>(index)];
  Image->BundleDir = f.BundleDir;
  Image->AtlasName = f.AtlasName;
  Image->SpriteName = f.SpriteName;
  Image->PixelPerfect = f.PixelPerfect;
  Image->Scale = f.Scale;
  Image->Load();
  if (auto* graphic = Image->gameObject().GetComponent<engine::Image>()) graphic->SetEnabled(true);
  if (!_UseOriginPos)
    if (auto* rect = Image->gameObject().GetComponent<engine::RectTransform>()) rect->anchoredPosition = f.Offset;
}

void UIAnimatedImage::RunFinish() {
  // Cleared before the handler runs, so a handler that calls Play again leaves it true.
  playing_ = false;
  auto finish = Finish;  // the handler may replace itself
  if (finish) finish();
}

engine::Sequence UIAnimatedImage::Run() {
  // The count is taken once per run, so Frames must not shrink while playing or Show would index
  // past its end.
  const int count = static_cast<int>(Frames.size());
  if (count == 0) {
    Hide();
    RunFinish();
    co_return;
  }
  // The duration covers the whole pass: 1.5 s over three frames gives 0.5 s each.
  const float first = _FirstDuration / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    Show(i);
    co_await engine::WaitForSeconds{first};
  }
  // A range of fewer than one frame cannot repeat: it ends as a single pass does.
  const int from = std::max(0, _RepeatFromID);
  // The end is exclusive: from 1 to 3 with three frames repeats frames 1 and 2.
  const int to = std::min(count, _RepeatToID);
  if (!_Repeat || to - from < 1) {
    RunFinish();
    co_return;
  }
  const float each = _RepeatDuration / static_cast<float>(_RepeatToID - _RepeatFromID);
  for (;;) {
    for (int i = from; i < to; ++i) {
      Show(i);
      co_await engine::WaitForSeconds{each};
    }
    // Called through a copy, so the handler can assign a new CircleCompleted while it runs.
    auto wrapped = CircleCompleted;
    if (wrapped) wrapped();
  }
}

}  // namespace game

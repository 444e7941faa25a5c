/*
 * Runs a picture set frame by frame on one renderer. PlayWhenLoaded waits for the loads, replaces
 * the running play and starts FrameLoop, which takes its frames once from CurrentFrames and keeps
 * them for the whole play. Pause and Resume set a flag that the loop polls between frames. Archive
 * references gather in taken_ until ReleaseArchives gives them back.
 */
#include "world/objects/FrameSetAnimation2D.h"

#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "world/objects/AnimationHooks.h"
#include "world/objects/MonsterAnimation2D.h"

namespace game {

void FrameSetAnimation2D::Pause() {
  IsPausing = true;
  RaiseHook(OnPause);
}

void FrameSetAnimation2D::Resume() {
  IsPausing = false;
  RaiseHook(OnResume);
}

void FrameSetAnimation2D::Stop() {
  if (playSequence_) StopSequence(playSequence_);
  playSequence_ = 0;
}

std::shared_ptr<ArchiveReference> FrameSetAnimation2D::ReferenceFor(const std::string& archive) {
  // operator[] makes the entry on first use, and later loads of the same archive share it, so one
  // animator counts once.
  std::shared_ptr<ArchiveReference>& held = taken_[archive];
  if (!held) held = std::make_shared<ArchiveReference>();
  return held;
}

void FrameSetAnimation2D::ReleaseArchives() {
  for (auto& [archive, held] : taken_) SpriteSets::Release(*held);
  taken_.clear();
}

FrameSetAnimation2D::Frames FrameSetAnimation2D::FramesOf(const std::string& archive, const std::string& asset) {
  std::shared_ptr<const SubAssetMap> set = SpriteSets::Cached(archive, asset);
  if (!set) return {};
  return MonsterAnimation2D::FramesInOrder(*set, archive);
}

engine::Sequence FrameSetAnimation2D::PlayWhenLoaded(std::shared_ptr<int> ended, int loads, PlayRequest request) {
  while (*ended < loads) co_await engine::NextFrame{};
  // The old play goes on showing until the new one's loads are over.
  Stop();
  playSequence_ = StartSequence(FrameLoop(std::move(request)));
}

engine::Sequence FrameSetAnimation2D::FrameLoop(PlayRequest request) {
  Frames frames = CurrentFrames();
  if (frames.empty()) {
    if (request.callback) request.callback();
    co_return;
  }
  // The loop counts up before it draws, so -1 makes frame 0 the first.
  if (!request.continueFromCurrentFrame) CurrentFrameID = -1;
  IsPlaying = true;
  IsPausing = false;
  RaiseHook(OnStart);
  const auto count = static_cast<std::int32_t>(frames.size());
  // Six frames over 0.75 s give 0.125 s each; the pass ends after the last frame's delay.
  const float delay = request.duration > 0 ? request.duration / static_cast<float>(count) : 0.f;
  for (;;) {
    while (IsPausing) co_await engine::NextFrame{};
    ++CurrentFrameID;
    if (CurrentFrameID >= count) {
      if (!request.repeat) {
        RaiseHook(OnCycleCompleted);
        IsPlaying = false;
        if (request.callback) request.callback();
        co_return;
      }
      CurrentFrameID = -1;
      RaiseHook(OnCycleCompleted);
      // The last picture stays on the body during this wait.
      if (request.pauseBetween > 0) co_await engine::WaitForSeconds{request.pauseBetween};
      continue;
    }
    if (engine::SpriteRenderer* body = Body.get()) {
      const engine::AssetHandle<engine::Sprite>& frame = frames[static_cast<std::size_t>(CurrentFrameID)];
      if (engine::Sprite* picture = frame.get()) {
        body->sprite = frame;
        body->drawMode = engine::SpriteDrawMode::Sliced;
        body->size = {static_cast<float>(picture->rect().width), static_cast<float>(picture->rect().height)};
        // Order 5 gives z = -(0.0005 + 0.000009) with the default offset.
        body->transform().localPosition = {0, 0, -(static_cast<float>(AdditionSortingOrder) / 10000.0f + DepthOffset())};
      } else {
        body->sprite.Reset();
      }
    }
    FrameShown(CurrentFrameID);
    RaiseHook(OnFrameChanging);
    co_await engine::WaitForSeconds{delay};
  }
}

void FrameSetAnimation2D::OnDisable() {
  ReleaseArchives();
  ForgetIdentity();
  IsPlaying = false;
  IsPausing = false;
  playSequence_ = 0;
}

}  // namespace game

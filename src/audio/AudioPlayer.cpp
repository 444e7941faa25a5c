#include "audio/AudioPlayer.h"

#include "engine/Scene.h"
#include "shell/RBDebug.h"
#include "shell/RBObjectPoolManager.h"

namespace game {

void AudioPlayer::BuildTemplate(engine::SceneObject& root) { root.AddComponent<AudioPlayer>(); }

void AudioPlayer::Play() {
  const engine::SoundClip* clip = Sound.get();
  if (!clip) return;
  StopSequence(run_);
  played_.push_back(clip->name());
  playing_ = true;
  RBDebug::Log("AudioPlayer.Play: {0} after {1} s, repeat {2} every {3} s, volume {4}", clip->name(), ActivateAfter,
               IsRepeat, RepeatTimer, Volume);
  run_ = StartSequence(Run(clip->length()));
}

engine::Sequence AudioPlayer::Run(float length) {
  if (ActivateAfter > 0) co_await engine::WaitForSeconds{ActivateAfter};
  co_await engine::WaitForSeconds{length};
  // A repeating play never ends by itself.
  while (IsRepeat) co_await engine::WaitForSeconds{length + (RepeatTimer > 0 ? RepeatTimer : 0)};
  playing_ = false;
  // The callback may give this player back (which clears OnStop): run a copy.
  if (std::function<void()> onStop = OnStop) onStop();
}

void AudioPlayer::Stop() {
  StopSequence(run_);
  playing_ = false;
}

void AudioPlayer::Destroy() {
  Stop();
  Sound.Reset();
  ActivateAfter = 0;
  IsRepeat = false;
  RepeatTimer = 0;
  Volume = 1;
  OnStop = nullptr;
  played_.clear();
  RBObjectPoolManager::ReturnToPoolOrDestroy(gameObject());
}

}  // namespace game

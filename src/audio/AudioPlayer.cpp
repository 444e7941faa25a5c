/*
 * Drives one sound source through a sequence that waits out the start delay, then takes one of
 * three paths: the source's own loop, a polled repeat, or a single play that ends in Stop. Play
 * and Stop both drop the running sequence first, so at most one play is being timed. Update passes
 * later Volume changes to the source, and Pause sets the flag that the repeat path reads.
 */
#include "audio/AudioPlayer.h"

#include <algorithm>

#include "engine/Scene.h"
#include "shell/RBDebug.h"
#include "shell/RBObjectPoolManager.h"

namespace game {

void AudioPlayer::BuildTemplate(engine::SceneObject& root) {
  root.AddComponent<engine::AudioSource>();
  root.AddComponent<AudioPlayer>();
}

void AudioPlayer::Awake() { source_ = gameObject().GetComponent<engine::AudioSource>(); }

void AudioPlayer::Update() {
  engine::AudioSource* source = source_.get();
  if (!source || Volume == lastVolume) return;
  source->volume = Volume;
  lastVolume = Volume;
}

void AudioPlayer::Play() {
  StopAllSequences();
  // Runs up to its first wait before returning, so an undelayed single or looped play has started
  // by the time OnPlay fires.
  StartSequence(DoPlaySound());
  // Copied: the callback may replace itself.
  if (std::function<void()> onPlay = OnPlay) onPlay();
}

engine::Sequence AudioPlayer::DoPlaySound() {
  if (ActivateAfter > 0) co_await engine::WaitForSeconds{ActivateAfter};
  source_ = gameObject().GetComponent<engine::AudioSource>();
  currentPlayTime = 0;
  engine::AudioSource* source = source_.get();
  const engine::SoundClip* clip = Sound.get();
  if (!source || !clip) co_return;
  source->clip = Sound;
  source->volume = Volume;
  RBDebug::Log("AudioPlayer.Play: {0}, repeat {1} every {2} s, volume {3}", clip->name(), IsRepeat, RepeatTimer,
               Volume);
  if (IsRepeat && RepeatTimer <= 0) {
    source->loop = true;
    source->Play();
    co_return;
  }
  if (IsRepeat) {
    source->loop = false;
    // Silence is counted in whole poll steps only.
    const float step = std::min(RepeatTimer, 1.f);
    for (;;) {
      source = source_.get();
      if (!source) co_return;
      // A paused source does not count as playing, so without the flag a pause would pass for
      // silence.
      if (!IsPause && !source->isPlaying()) {
        // A poll that finds silence adds a whole step, the very first poll included: a RepeatTimer
        // of 10 plays on the tenth poll, after 9 s, and one of 2.5 on the third, after 2 s.
        currentPlayTime += step;
        if (currentPlayTime >= RepeatTimer) {
          currentPlayTime = 0;
          source->Play();
        }
      }
      co_await engine::WaitForSeconds{step};
    }
  }
  source->loop = false;
  source->Play();
  // Game time, paused or not: a paused clip still ends at its length.
  co_await engine::WaitForSeconds{clip->length()};
  Stop();
}

void AudioPlayer::Stop() {
  StopAllSequences();
  engine::AudioSource* source = source_.get();
  if (!source) return;
  source->Stop();
  // Copied: the callback may give this player back, which clears it.
  if (std::function<void()> onStop = OnStop) onStop();
}

void AudioPlayer::Pause() {
  engine::AudioSource* source = source_.get();
  if (!source) return;
  source->Pause();
  IsPause = true;
  if (std::function<void()> onPause = OnPause) onPause();
}

void AudioPlayer::Resume() {
  engine::AudioSource* source = source_.get();
  if (!source) return;
  source->UnPause();
  IsPause = false;
  if (std::function<void()> onResume = OnResume) onResume();
}

bool AudioPlayer::IsPlaying() const {
  const engine::AudioSource* source = source_.get();
  return source && source->isPlaying();
}

void AudioPlayer::Destroy() {
  StopAllSequences();
  Sound.Reset();
  ActivateAfter = 0;
  RepeatTimer = 0;
  Volume = 0;
  IsRepeat = false;
  IsPause = false;
  OnPlay = nullptr;
  OnPause = nullptr;
  OnResume = nullptr;
  OnStop = nullptr;
  // Runs after the settings are cleared but before the object goes back, so the callback sees a
  // reset player still outside the pool.
  if (std::function<void()> destroyed = Destroyed) destroyed();
  Destroyed = nullptr;
  // Going back deactivates the object, which silences its source.
  RBObjectPoolManager::ReturnToPoolOrDestroy(gameObject());
}

}  // namespace game

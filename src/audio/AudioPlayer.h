#pragma once

#include <functional>

#include "engine/Asset.h"
#include "engine/AudioSource.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "engine/SoundClip.h"
#include "shell/NXBehaviour.h"

namespace game {

// Plays one clip at a time on the sound source of its own object: once, in the source's own loop,
// or again after a counted silence, optionally after a start delay. A scene object's player, or a
// standalone one from the object pool.
class AudioPlayer : public NXBehaviour {
 public:
  // The object-pool model of standalone players.
  static constexpr const char* kPoolName = "StandaloneAudioPlayer";
  // Builds a standalone player's object: a sound source and its player.
  static void BuildTemplate(engine::SceneObject& root);

  // Only referred to: the clip belongs to the caller.
  engine::AssetHandle<engine::SoundClip> Sound;
  float ActivateAfter = 0;  // seconds before the first play step; 0 or less: none
  bool IsRepeat = false;
  // With IsRepeat: 0 or less loops on the source, more replays after that many seconds of silence.
  float RepeatTimer = 0;
  float Volume = 1;  // 0..1

  // Each one callback; assigning replaces the previous one.
  std::function<void()> OnPlay;
  std::function<void()> OnPause;
  std::function<void()> OnResume;
  std::function<void()> OnStop;
  std::function<void()> Destroyed;
  bool IsPause = false;

  // Drops the play in progress (its waits, not its sound) and plays with the current settings;
  // OnPlay fires at once, even when there turns out to be no clip or no source.
  void Play();
  // Stops the play and the source, then OnStop; nothing at all without a source.
  void Stop();
  void Pause();
  void Resume();
  // Whether its source is playing now (not paused, not in a silence between repeats).
  bool IsPlaying() const;
  // Back to nothing, Volume 0 included (the next user sets it), then Destroyed once, then into the
  // object pool it came from; one from no pool is destroyed.
  void Destroy();

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Sequence DoPlaySound();

  engine::Handle<engine::AudioSource> source_;
  float lastVolume = -1;  // what the source was last given; -1 so that the first frame gives Volume
  float currentPlayTime = 0;  // silence counted between timed repeats
};

}  // namespace game

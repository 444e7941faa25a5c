#include "audio/AudioPlayer.h"

#include "shell/RBDebug.h"

namespace game {

void AudioPlayer::Play() {
  const engine::SoundClip* clip = Sound.get();
  if (!clip) return;
  played_.push_back(clip->name());
  playing_ = true;
  RBDebug::Log("AudioPlayer.Play: {0} after {1} s, repeat {2} every {3} s, volume {4}", clip->name(), ActivateAfter,
               IsRepeat, RepeatTimer, Volume);
}

void AudioPlayer::Stop() { playing_ = false; }

}  // namespace game

#pragma once

#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/SoundClip.h"
#include "shell/NXBehaviour.h"

namespace game {

// A scene object's sound player. Headless it produces no sound: it records each clip it was asked
// to play, so that the client and tests can tell what would be heard.
class AudioPlayer : public NXBehaviour {
 public:
  engine::AssetHandle<engine::SoundClip> Sound;
  float ActivateAfter = 0;  // seconds before the first play
  bool IsRepeat = false;
  float RepeatTimer = 0;  // seconds between repeats
  float Volume = 1;       // 0..1

  // Starts the clip with these settings; without a clip (or one since let go) nothing plays.
  void Play();
  // Stops playback; the clip stays.
  void Stop();
  bool IsPlaying() const { return playing_; }

  // The names of the clips played, in order.
  const std::vector<std::string>& played() const { return played_; }

 private:
  std::vector<std::string> played_;
  bool playing_ = false;
};

}  // namespace game

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/SoundClip.h"
#include "shell/NXBehaviour.h"

namespace game {

// A scene object's sound player, or a standalone one from the object pool. Headless it produces no
// sound: a play lasts its clip's length in game time, and each clip it was asked to play is
// recorded, so that the client and tests can tell what would be heard.
class AudioPlayer : public NXBehaviour {
 public:
  // The object-pool model of standalone players.
  static constexpr const char* kPoolName = "StandaloneAudioPlayer";
  // Builds a standalone player's object.
  static void BuildTemplate(engine::SceneObject& root);

  engine::AssetHandle<engine::SoundClip> Sound;
  float ActivateAfter = 0;  // seconds before the first play
  bool IsRepeat = false;
  float RepeatTimer = 0;  // seconds between repeats
  float Volume = 1;       // 0..1
  // Runs once when a play that does not repeat has ended.
  std::function<void()> OnStop;

  // Starts the clip with these settings, over any play in progress; without a clip (or one since
  // let go) nothing plays.
  void Play();
  // Stops playback without OnStop; the clip stays.
  void Stop();
  bool IsPlaying() const { return playing_; }
  // Back to the defaults, then into the object pool it came from (destroyed when it came from none).
  void Destroy();

  // The names of the clips played, in order.
  const std::vector<std::string>& played() const { return played_; }

 private:
  engine::Sequence Run(float length);

  std::vector<std::string> played_;
  bool playing_ = false;
  engine::SequenceId run_{};
};

}  // namespace game

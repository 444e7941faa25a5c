#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/Component.h"
#include "engine/SoundClip.h"

namespace engine {

// Plays one clip on its object. Headless: while playing and not paused its position moves
// deltaTime x frequency frames in each frame after the one Play ran in; at the end it wraps when
// looping, else it stops. It stops when its object is deactivated or destroyed, and when its clip
// is let go or destroyed. Main thread only.
class AudioSource final : public Component {
 public:
  // What a source would be heard playing now.
  struct Heard {
    const AudioSource* source;
    std::string clip;
    std::int64_t position;  // frames
    float volume;
  };

  AudioSource();
  ~AudioSource() override;

  AssetHandle<SoundClip> clip;
  float volume = 1;  // 0..1
  bool loop = false;

  // From the clip's first frame; unpauses. Without a clip nothing plays.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Playing and not paused.
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return playing_ && paused_; }
  std::int64_t timeSamples() const { return position_; }
  float time() const;

  // Every source playing and not paused, in the order they were made.
  static std::vector<Heard> Audible();

 protected:
  void Update() override;
  void OnDisable() override { Stop(); }

 private:
  bool playing_ = false;
  bool paused_ = false;
  std::int64_t position_ = 0;
  double carry_ = 0;  // the fraction of a frame not yet moved
  std::int64_t startFrame_ = 0;
};

}  // namespace engine

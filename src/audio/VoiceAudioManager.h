#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/SoundClip.h"

namespace game {

// The clips that decoded voice is written into.
class VoiceAudioManager {
 public:
  // Spare clips, taken before a new one is made. Nothing in the client adds to it.
  static inline std::vector<std::shared_ptr<engine::SoundClip>> clipPool;

  // A clip of sampleValues / channels frames: the first spare clip with that many frames and
  // channels (whatever its frequency), else a new silent one named "clip". None when the channels
  // or frequency are below 1 or the size is beyond what a clip may hold. The caller owns it.
  static std::shared_ptr<engine::SoundClip> GetOrCreateAudioClip(std::int64_t sampleValues, int channels,
                                                                 int frequency, bool is3D);

  static void Reset() { clipPool.clear(); }
};

}  // namespace game

#include "audio/VoiceAudioManager.h"

#include <algorithm>

namespace game {

// Clips have no spatial setting headless, so is3D changes nothing.
std::shared_ptr<engine::SoundClip> VoiceAudioManager::GetOrCreateAudioClip(std::int64_t sampleValues, int channels,
                                                                           int frequency, bool /*is3D*/) {
  if (channels < 1 || frequency < 1 || sampleValues < 0) return nullptr;
  const std::int64_t perChannel = sampleValues / channels;
  // A spare clip destroyed meanwhile holds nothing and is passed over.
  auto spare = std::find_if(clipPool.begin(), clipPool.end(), [&](const std::shared_ptr<engine::SoundClip>& clip) {
    return clip && !clip->destroyed() && clip->channels() == channels && clip->samples() == perChannel;
  });
  if (spare != clipPool.end()) {
    std::shared_ptr<engine::SoundClip> clip = std::move(*spare);
    clipPool.erase(spare);
    return clip;
  }
  return engine::SoundClip::Create("clip", perChannel, channels, frequency);
}

}  // namespace game

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "audio/VoiceAudioManager.h"
#include "engine/SoundClip.h"
#include "shell/RBGlobal.h"

namespace game {

std::vector<std::uint8_t> RBGlobal::AudioClipToBytes(const engine::SoundClip& clip) {
  std::vector<float> values(static_cast<std::size_t>(clip.samples() * clip.channels()));
  if (!clip.GetData(values, 0)) return {};
  std::vector<std::uint8_t> bytes(values.size());
  std::transform(values.begin(), values.end(), bytes.begin(), [](float s) -> std::uint8_t {
    const float x = s * 128.f;
    // Not a number is silence; the infinities clamp like any value out of range.
    if (std::isnan(x)) return 127;
    // The default rounding mode: nearest, halves to the even neighbour.
    const double v = std::nearbyint(static_cast<double>(x)) + 127.0;
    if (v <= 0.0) return 0;
    if (v >= 255.0) return 255;
    return static_cast<std::uint8_t>(v);
  });
  return bytes;
}

std::shared_ptr<engine::SoundClip> RBGlobal::BytesToAudioClip(std::span<const std::uint8_t> bytes, int channels,
                                                              int frequency, bool is3D, float gain) {
  auto clip = VoiceAudioManager::GetOrCreateAudioClip(static_cast<std::int64_t>(bytes.size()), channels, frequency,
                                                      is3D);
  if (!clip) return nullptr;
  // Bytes past the last whole frame have no place in the clip and are dropped.
  std::vector<float> values(static_cast<std::size_t>(clip->samples() * clip->channels()));
  for (std::size_t i = 0; i < values.size(); ++i)
    values[i] = static_cast<float>(static_cast<int>(bytes[i]) - 127) * 0.0078125f * gain;
  clip->SetData(values, 0);
  return clip;
}

}  // namespace game

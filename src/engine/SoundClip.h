#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"

namespace engine {

// A decoded WAV sound: interleaved samples in [-1, 1] (a stored value beyond is clamped, one that is not a
// number is silence).
class SoundClip final : public Asset {
 public:
  // Longer sounds are refused before anything is allocated (about six minutes of 44.1 kHz stereo).
  static constexpr std::int64_t kMaxSamples = 32 * 1024 * 1024;

  SoundClip(std::string name, int channels, int frequency, std::vector<float> samples);

  // Raises AssetError, naming `where`, when the bytes are not a WAV file libsndfile can read whole.
  // Only the format, frame-count and sample chunks are read; every other chunk is passed over.
  static std::shared_ptr<SoundClip> DecodeWav(std::span<const std::uint8_t> wav, std::string name,
                                              std::string_view where);
  // A silent clip of `samples` frames; none when the channels or frequency are below 1, or the
  // size is negative or above kMaxSamples.
  static std::shared_ptr<SoundClip> Create(std::string name, std::int64_t samples, int channels, int frequency);

  // Copy interleaved values out of or into the clip from frame `offset`. False, touching nothing,
  // when the range does not lie inside the clip.
  bool GetData(std::span<float> out, std::int64_t offset) const;
  bool SetData(std::span<const float> values, std::int64_t offset);

  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  // Frames: one sample per channel.
  std::int64_t samples() const { return channels_ > 0 ? static_cast<std::int64_t>(data_.size()) / channels_ : 0; }
  float length() const { return frequency_ > 0 ? static_cast<float>(samples()) / static_cast<float>(frequency_) : 0.f; }
  const std::vector<float>& data() const { return data_; }

 protected:
  void ReleasePayload() override { std::vector<float>().swap(data_); }

 private:
  int channels_;
  int frequency_;
  std::vector<float> data_;
};

}  // namespace engine

// WAV sounds, as an archive's sound clips are decoded. AssetError is the only way a bad sound may
// fail; anything else escaping is a crash.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "FuzzCheck.h"
#include "engine/SoundClip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using engine::SoundClip;
  std::shared_ptr<SoundClip> clip;
  try {
    clip = SoundClip::DecodeWav(std::span(data, size), "sound", "fuzz");
  } catch (const engine::AssetError&) {
    SeedRejected("the sound does not decode");
    return 0;
  }
  FuzzCheck(clip != nullptr, "a sound decoded as nothing");
  FuzzCheck(clip->channels() >= 1 && clip->channels() <= 8, "a channel count out of range");
  FuzzCheck(clip->frequency() >= 1, "a sound without a sample rate");
  FuzzCheck(clip->data().size() % static_cast<std::size_t>(clip->channels()) == 0, "a frame cut short");
  FuzzCheck(static_cast<std::int64_t>(clip->data().size()) <= SoundClip::kMaxSamples, "a sound longer than the limit");
  for (float s : clip->data()) FuzzCheck(s >= -1.f && s <= 1.f, "a sample outside [-1, 1]");
  FuzzCheck(std::isfinite(clip->length()), "a sound of no finite length");
  return 0;
}

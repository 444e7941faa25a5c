#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/SoundClip.h"

namespace engine {

// The microphone. Headless it records from a sample source that tests set: as game time passes,
// the clip Start gave fills frame by frame with the source's values. One device at a time (the
// default one, named ""); main thread only.
class Microphone {
 public:
  // The value of frame `frame` (from the start of a recording); nullptr: there is no microphone.
  using SampleSource = std::function<float(std::int64_t frame)>;
  static void SetSampleSource(SampleSource source);
  static bool HasSource();

  // A silent mono clip of `seconds` x `frequency` frames that fills as the game time passes; when
  // looping it wraps and fills again. None without a sample source or with a length or frequency
  // below 1. The caller owns the clip; a recording in progress is ended first.
  static std::shared_ptr<SoundClip> Start(std::string_view device, bool loop, int seconds, int frequency);
  static void End(std::string_view device);
  static bool IsRecording(std::string_view device);
  // The next frame the recording writes.
  static std::int64_t GetPosition(std::string_view device);

  // Fills the recording up to the current game time; the frame loop calls it each frame.
  static void Advance();
};

}  // namespace engine

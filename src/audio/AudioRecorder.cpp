/*
 * Records through the engine's microphone into a fixed-length clip, then replaces it with a copy
 * cut to the game time elapsed between start and stop. `recording` holds first the capture and
 * later the trimmed copy, and the cut relies on the start time noted by the latest start.
 */
#include "audio/AudioRecorder.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Microphone.h"

namespace game {

namespace {

constexpr const char* kDefaultDevice = "";

}  // namespace

void AudioRecorder::StartRecording() {
  Release();
  recording = engine::Microphone::Start(kDefaultDevice, false, kSeconds, kFrequency);
  startRecordingTime = static_cast<float>(engine::Time::time());
  if (!recording) engine::Log::Warning("AudioRecorder: no microphone to record from");
}

void AudioRecorder::StopRecording() {
  // Ends the capture on the device even when there is no clip to trim.
  engine::Microphone::End(kDefaultDevice);
  if (!recording) return;
  const float elapsed = static_cast<float>(engine::Time::time()) - startRecordingTime;
  // Truncated toward zero; past the captured length (a stop after the microphone's 10 s) the whole
  // capture is kept.
  const float wanted = elapsed * static_cast<float>(recording->frequency());
  const std::int64_t length = recording->samples();
  std::int64_t n = 0;
  if (wanted >= static_cast<float>(length)) n = length;
  else if (wanted > 0) n = static_cast<std::int64_t>(wanted);
  // 2.5 s at 44100 Hz keep 110250 frames; a stop with no time elapsed still makes a clip, of 0
  // frames.
  auto trimmed = engine::SoundClip::Create(recording->name(), n, recording->channels(), recording->frequency());
  if (trimmed) {
    std::vector<float> values(static_cast<std::size_t>(n * recording->channels()));
    if (recording->GetData(values, 0)) trimmed->SetData(values, 0);
  }
  recording->Destroy();
  // If no trimmed clip could be made, this leaves none, since the capture is already freed.
  recording = std::move(trimmed);
}

void AudioRecorder::Release() {
  if (!recording) return;
  recording->Destroy();
  recording.reset();
}

}  // namespace game

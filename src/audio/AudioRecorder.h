#pragma once

#include <memory>

#include "engine/Asset.h"
#include "engine/SoundClip.h"
#include "shell/NXBehaviour.h"

namespace game {

// Captures one voice clip from the default microphone and trims it to the time recorded.
class AudioRecorder : public NXBehaviour {
 public:
  static constexpr int kSeconds = 10;
  static constexpr int kFrequency = 44100;

  // The recorder's own clip, or none.
  std::shared_ptr<engine::SoundClip> recording;
  // Game time at which the capture started.
  float startRecordingTime = 0;

  // A new 10-s capture at 44100 Hz; a recording still held is freed first. Without a microphone
  // there is no clip, and one log line says so.
  void StartRecording();
  // Ends the capture and keeps only the frames recorded so far.
  void StopRecording();
  // Frees the recording.
  void Release();
  engine::AssetHandle<engine::SoundClip> Result() const { return engine::AssetHandle<engine::SoundClip>(recording); }
};

}  // namespace game

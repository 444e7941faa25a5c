#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/AudioPlayer.h"
#include "audio/AudioRecorder.h"
#include "engine/Asset.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/SoundClip.h"
#include "shell/NXBehaviour.h"

namespace game {

// The client's one voice recorder and player (Global::Recorder): records a clip, plays it back,
// gives its bytes for sending and plays received bytes. It owns the clip it decoded; the recorder
// owns the recording.
class AudioRecorderAndPlayer : public NXBehaviour {
 public:
  static constexpr int kVoiceChannels = 1;
  static constexpr int kVoiceFrequency = 44100;

  engine::Handle<AudioRecorder> Recorder;
  engine::Handle<AudioPlayer> Player;

  // Gives the object its sound source, recorder and player, and the recorder-player driving them.
  static AudioRecorderAndPlayer* AddTo(engine::SceneObject& object);

  // Stops playback and starts a new recording (freeing one still held).
  void Record();
  void StopRecording();
  engine::AssetHandle<engine::SoundClip> Result() const;
  // The recording's bytes (RBGlobal::AudioClipToBytes); none without a recording.
  std::optional<std::string> ResultData() const;
  // Plays the recording from the start; nothing without one.
  void Play();
  // Frees the recording and plays the bytes as a mono 44100-Hz clip; nothing for none.
  void Play(const std::optional<std::string>& bytes);
  // Frees the recording, stops playback and frees the clip it played.
  void Release();

 private:
  std::shared_ptr<engine::SoundClip> decoded_;
};

// A fetched voice clip played through Global's recorder; nothing without one.
void PlayFetchedVoice(const std::vector<std::uint8_t>& bytes);

}  // namespace game

/*
 * Joins a recorder and a player on one scene object so that a voice clip can be recorded, played
 * back, turned into bytes or decoded from bytes. The player just refers to its clip: the recorder
 * owns a recording, and `decoded_` owns a clip made from received bytes. Playing bytes releases
 * what was held before, while playing the recording drops the decoded clip.
 */
#include "audio/AudioRecorderAndPlayer.h"

#include <cstdint>
#include <span>
#include <vector>

#include "engine/AudioSource.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"

namespace game {

AudioRecorderAndPlayer* AudioRecorderAndPlayer::AddTo(engine::SceneObject& object) {
  // Added before the player, whose Awake and Play look up the source on this object.
  object.AddComponent<engine::AudioSource>();
  auto* both = object.AddComponent<AudioRecorderAndPlayer>();
  both->Recorder = object.AddComponent<AudioRecorder>();
  both->Player = object.AddComponent<AudioPlayer>();
  return both;
}

void AudioRecorderAndPlayer::Record() {
  // Stopped first, because StartRecording frees the recording that may be playing.
  if (Player) Player->Stop();
  if (Recorder) Recorder->StartRecording();
}

void AudioRecorderAndPlayer::StopRecording() {
  if (Recorder) Recorder->StopRecording();
}

engine::AssetHandle<engine::SoundClip> AudioRecorderAndPlayer::Result() const {
  return Recorder ? Recorder->Result() : engine::AssetHandle<engine::SoundClip>();
}

std::optional<std::string> AudioRecorderAndPlayer::ResultData() const {
  engine::AssetHandle<engine::SoundClip> clip = Result();
  if (!clip) return std::nullopt;
  const std::vector<std::uint8_t> bytes = RBGlobal::AudioClipToBytes(*clip);
  return std::string(bytes.begin(), bytes.end());
}

void AudioRecorderAndPlayer::Play() {
  engine::AssetHandle<engine::SoundClip> clip = Result();
  if (!clip || !Player) return;
  Player->Stop();
  Player->Sound = clip;
  // The decoded clip could only be reached through the player's Sound.
  decoded_.reset();
  Player->Play();
}

void AudioRecorderAndPlayer::Play(const std::optional<std::string>& bytes) {
  if (!bytes) return;
  Release();
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
  decoded_ = RBGlobal::BytesToAudioClip(std::span<const std::uint8_t>(data, bytes->size()), kVoiceChannels,
                                        kVoiceFrequency, false, 1.0f);
  if (!Player) return;
  Player->Sound = engine::AssetHandle<engine::SoundClip>(decoded_);
  Player->Play();
}

void AudioRecorderAndPlayer::Release() {
  if (Recorder) Recorder->Release();
  if (Player) {
    Player->Stop();
    // The recording, freed above, no longer resolves, so no clip is freed twice.
    if (engine::SoundClip* clip = Player->Sound.get()) clip->Destroy();
    Player->Sound = nullptr;
  }
  // Reaches a decoded clip even when the Player handle no longer resolves.
  if (decoded_) decoded_->Destroy();
  decoded_.reset();
}

void PlayFetchedVoice(const std::vector<std::uint8_t>& bytes) {
  // The string passed is always present, so an empty vector still counts as bytes and releases the
  // earlier clip.
  if (AudioRecorderAndPlayer* recorder = Global::Recorder.get()) recorder->Play(std::string(bytes.begin(), bytes.end()));
}

}  // namespace game

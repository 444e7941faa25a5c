/*
 * Runs the recorder and player together on a stepped clock, with a synthetic microphone whose
 * samples reveal their own position. The tests compare the recorded bytes with that ramp and
 * follow clip lifetimes through weak pointers and asset handles, which stop resolving when a clip
 * is freed. The fixture builds the object anew for each test and takes the microphone and game
 * state back down afterwards.
 */
#include "audio/AudioRecorderAndPlayer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Microphone.h"
#include "engine/Scene.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

// A microphone whose frame i reads (i mod 255 - 127) / 128, so that recorded byte i is i mod 255.
void RecorderRampMicrophone() {
  engine::Microphone::SetSampleSource(
      [](std::int64_t frame) { return static_cast<float>(frame % 255 - 127) / 128.f; });
}

struct RecorderVoiceTest : ::testing::Test {
  RecorderVoiceTest() {
    RecorderRampMicrophone();
    both = AudioRecorderAndPlayer::AddTo(*loop.scene().CreateObject("Recorder"));
    loop.Step();
  }
  ~RecorderVoiceTest() override {
    engine::Microphone::End("");
    // The sample source is set on the microphone itself, outside the loop, so it is removed here
    // for the next test.
    engine::Microphone::SetSampleSource(nullptr);
    ResetGameState();
  }
  // Records for `frames` frames of 0.25 s.
  void RecordFor(int frames) {
    both->Record();
    loop.Steps(frames);
    both->StopRecording();
  }
  // Weak, so that watching a clip does not keep it alive and `expired` tells when its last owner
  // let go.
  std::weak_ptr<engine::SoundClip> Recording() const { return both->Recorder->recording; }

  engine::TestLoop loop;
  AudioRecorderAndPlayer* both = nullptr;
};

TEST_F(RecorderVoiceTest, AStopKeepsTheTimeRecordedUpToTheCapturedTenSeconds) {
  struct Case {
    int frames;
    std::size_t bytes;
  };
  // At 0.25 s a frame and 44100 Hz, 10 frames give 2.5 s or 110250 samples; 48 frames would be 12
  // s but are cut to the captured 10 s, 441000. The byte counts equal the sample counts, as each
  // mono sample becomes one byte.
  for (const Case& c : {Case{10, 110250}, Case{0, 0}, Case{48, 441000}, Case{40, 441000}, Case{1, 11025}}) {
    RecordFor(c.frames);
    engine::AssetHandle<engine::SoundClip> clip = both->Result();
    ASSERT_TRUE(clip) << c.frames;
    EXPECT_EQ(clip->samples(), static_cast<std::int64_t>(c.bytes)) << c.frames;
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 44100);
    const std::optional<std::string> data = both->ResultData();
    ASSERT_TRUE(data) << c.frames;
    ASSERT_EQ(data->size(), c.bytes) << c.frames;
    // Counted, so a shifted recording gives one failure instead of thousands.
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < data->size(); ++i)
      if (static_cast<std::uint8_t>((*data)[i]) != i % 255) ++wrong;
    EXPECT_EQ(wrong, 0u) << c.frames << " frames: the recording from its first sample";
  }
}

TEST_F(RecorderVoiceTest, PlayingTheRecordingThenReleasingFreesItOnce) {
  EXPECT_EQ(both->ResultData(), std::nullopt);
  both->Play();  // nothing recorded
  EXPECT_FALSE(both->Player->IsPlaying());

  RecordFor(4);
  std::weak_ptr<engine::SoundClip> recorded = Recording();
  ASSERT_FALSE(recorded.expired());
  both->Play();
  EXPECT_TRUE(both->Player->IsPlaying());
  // The player refers to the recorder's clip itself, not to a copy.
  EXPECT_EQ(both->Player->Sound.get(), recorded.lock().get());
  loop.Step();
  both->Release();
  EXPECT_TRUE(recorded.expired());
  EXPECT_FALSE(both->Player->Sound);
  EXPECT_FALSE(both->Player->IsPlaying());
  EXPECT_EQ(both->ResultData(), std::nullopt);
  both->Release();  // nothing left to free
  loop.Step();

  // A new recording over a held one frees the held one and stops what plays.
  RecordFor(2);
  std::weak_ptr<engine::SoundClip> first = Recording();
  both->Play();
  both->Record();
  EXPECT_TRUE(first.expired());
  EXPECT_FALSE(both->Player->IsPlaying());
  loop.Steps(2);
  both->StopRecording();
  // Two frames are 0.5 s, or 22050 one-byte samples.
  EXPECT_EQ(both->ResultData()->size(), 22050u);
}

TEST_F(RecorderVoiceTest, ReceivedBytesReplaceTheRecordingAndTheirClipIsFreedWithIt) {
  RecordFor(2);
  std::weak_ptr<engine::SoundClip> recorded = Recording();
  both->Play(std::nullopt);
  EXPECT_FALSE(recorded.expired()) << "no bytes, nothing done";

  // Byte b decodes to (b - 127) / 128: 255 gives 1, 127 gives 0, 0 gives -127/128 and 159 gives
  // 0.25.
  both->Play(std::string{'\xff', '\x7f', '\x00', '\x9f'});
  EXPECT_TRUE(recorded.expired());
  EXPECT_EQ(both->ResultData(), std::nullopt);
  engine::AssetHandle<engine::SoundClip> heard = both->Player->Sound;
  ASSERT_TRUE(heard);
  EXPECT_EQ(heard->channels(), 1);
  EXPECT_EQ(heard->frequency(), 44100);
  EXPECT_EQ(heard->data(), (std::vector<float>{1.f, 0.f, -0.9921875f, 0.25f}));
  EXPECT_TRUE(both->Player->IsPlaying());

  // Playing the next received clip frees this one; releasing frees the last.
  both->Play(std::string(8, '\x7f'));
  EXPECT_FALSE(heard);
  heard = both->Player->Sound;
  ASSERT_TRUE(heard);
  both->Release();
  EXPECT_FALSE(heard);
  EXPECT_FALSE(both->Player->IsPlaying());

  // A recording played back over a received clip lets the received one go.
  both->Play(std::string(8, '\x7f'));
  heard = both->Player->Sound;
  RecordFor(1);
  // Record stopped the player but left the received clip in its Sound; Play puts the recording
  // there and drops the decoded clip.
  both->Play();
  EXPECT_FALSE(heard);
  EXPECT_EQ(both->Player->Sound.get(), Recording().lock().get());
}

TEST_F(RecorderVoiceTest, WithoutAMicrophoneNothingIsRecordedAndOneLineSaysSo) {
  engine::Microphone::SetSampleSource(nullptr);
  engine::CapturedLog log("recorder_no_microphone");
  both->Record();
  loop.Steps(4);
  both->StopRecording();
  EXPECT_FALSE(both->Result());
  EXPECT_EQ(both->ResultData(), std::nullopt);
  both->Play();
  EXPECT_FALSE(both->Player->IsPlaying());
  const std::string text = log.Text();
  const std::string line = "AudioRecorder: no microphone to record from";
  ASSERT_NE(text.find(line), std::string::npos) << text;
  // Searching on from one character past the first hit would find a repeat, such as one from
  // StopRecording.
  EXPECT_EQ(text.find(line, text.find(line) + 1), std::string::npos) << "one line";
}

}  // namespace
}  // namespace game

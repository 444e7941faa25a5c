/*
 * Steps sound clips, an audio source and the microphone through game time and compares positions
 * and samples with numbers worked out by hand. Clips made here hold 100 frames a second, so
 * positions move by 25 a step and the end of a clip falls between two steps. The microphone's
 * sample source is static state shared by the whole process, so the test that sets it also clears
 * it.
 */
#include "engine/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Microphone.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/SoundClip.h"
#include "engine/TestLoop.h"

namespace engine {
namespace {

// 100 frames a second, so that one 0.25-s frame moves 25.
std::shared_ptr<SoundClip> HundredHertzClip(std::int64_t frames) { return SoundClip::Create("beep", frames, 1, 100); }

TEST(SoundClipCreateTest, MakesSilenceAndChecksEveryRange) {
  EXPECT_EQ(SoundClip::Create("c", 10, 0, 44100), nullptr);
  EXPECT_EQ(SoundClip::Create("c", 10, 1, 0), nullptr);
  EXPECT_EQ(SoundClip::Create("c", -1, 1, 44100), nullptr);
  EXPECT_EQ(SoundClip::Create("c", SoundClip::kMaxSamples + 1, 1, 44100), nullptr);

  auto clip = SoundClip::Create("c", 4, 2, 8000);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), 4);
  // Four frames of two channels make eight floats: data() counts single values, samples() counts
  // frames.
  EXPECT_EQ(clip->data(), std::vector<float>(8, 0.f));
  const float values[] = {0.5f, -0.5f, 1.f, -1.f};
  // Four values are two stereo frames, so from frame 2 they fill frames 2 and 3, exactly to the
  // end.
  EXPECT_TRUE(clip->SetData(values, 2));
  EXPECT_FALSE(clip->SetData(values, 3));   // one frame past the end
  EXPECT_FALSE(clip->SetData(values, -1));
  std::vector<float> out(4);
  EXPECT_TRUE(clip->GetData(out, 2));
  EXPECT_EQ(out, std::vector<float>(std::begin(values), std::end(values)));
  EXPECT_FALSE(clip->GetData(out, 3));
  // An offset this large would overflow if the range check added the length to it, so it has to be
  // refused without wrapping.
  EXPECT_FALSE(clip->GetData(out, std::numeric_limits<std::int64_t>::max()));
  std::vector<float> none;
  EXPECT_TRUE(clip->GetData(none, 4));  // an empty range at the end
}

TEST(AudioSourceTest, PlaysFromTheNextFrameAndStopsOrWrapsAtTheEnd) {
  TestLoop loop;
  auto clip = HundredHertzClip(60);
  AudioSource* source = loop.scene().CreateObject("speaker")->AddComponent<AudioSource>();
  source->clip = AssetHandle<SoundClip>(clip);
  source->volume = 0.5f;
  source->Play();
  // Play alone does not move the position; the first step does.
  EXPECT_EQ(source->timeSamples(), 0);
  loop.Step();
  EXPECT_EQ(source->timeSamples(), 25);
  ASSERT_EQ(AudioSource::Audible().size(), 1u);
  EXPECT_EQ(AudioSource::Audible()[0].clip, "beep");
  EXPECT_FLOAT_EQ(AudioSource::Audible()[0].volume, 0.5f);
  loop.Steps(2);  // 75 is past the end
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(AudioSource::Audible().empty());

  // The source ran out above, so Play begins again at 0. The wrap keeps the remainder: 75 - 60 =
  // 15.
  source->loop = true;
  source->Play();
  loop.Steps(3);  // 25, 50, 75 -> 15
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->timeSamples(), 15);
}

TEST(AudioSourceTest, PauseHoldsThePlaceAndEveryEndFallsSilent) {
  TestLoop loop;
  auto clip = HundredHertzClip(1000);
  SceneObject* object = loop.scene().CreateObject("speaker");
  AudioSource* source = object->AddComponent<AudioSource>();
  source->clip = AssetHandle<SoundClip>(clip);
  source->Play();
  loop.Step();
  source->Pause();
  // Three steps would have moved a playing source from 25 to 100.
  loop.Steps(3);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->isPaused());
  EXPECT_EQ(source->timeSamples(), 25);
  source->UnPause();
  loop.Step();
  EXPECT_EQ(source->timeSamples(), 50);

  object->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  object->SetActive(true);

  source->Play();
  loop.Step();
  // The source's handle still refers to this clip, and the next step has to notice that it is
  // gone.
  clip->Destroy();  // purged while playing
  loop.Step();
  EXPECT_FALSE(source->isPlaying());
  source->Play();  // no clip: nothing plays
  EXPECT_FALSE(source->isPlaying());
}

TEST(MicrophoneTest, FillsItsClipAsGameTimePasses) {
  TestLoop loop;
  EXPECT_EQ(Microphone::Start("", false, 1, 100), nullptr);  // no microphone
  // Each sample is its frame number over 100, so a value in the clip tells which frame was written
  // there.
  Microphone::SetSampleSource([](std::int64_t frame) { return static_cast<float>(frame) / 100.f; });
  EXPECT_EQ(Microphone::Start("", false, 0, 100), nullptr);

  auto clip = Microphone::Start("", false, 1, 100);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), 100);
  loop.Step();
  EXPECT_TRUE(Microphone::IsRecording(""));
  EXPECT_EQ(Microphone::GetPosition(""), 25);
  EXPECT_FLOAT_EQ(clip->data()[24], 0.24f);
  // Frame 25 has not been recorded yet, so it still holds the silence the clip was made with.
  EXPECT_EQ(clip->data()[25], 0.f);
  loop.Steps(4);  // past its length: full, and done
  EXPECT_FALSE(Microphone::IsRecording(""));
  EXPECT_FLOAT_EQ(clip->data()[99], 0.99f);

  auto looping = Microphone::Start("", true, 1, 100);
  // Frames 100 to 124 land on 0 to 24, so slot 0 holds 100 / 100 = 1.
  loop.Steps(5);  // 125 frames: the first 25 written over
  EXPECT_TRUE(Microphone::IsRecording(""));
  EXPECT_EQ(Microphone::GetPosition(""), 25);
  EXPECT_FLOAT_EQ(looping->data()[0], 1.f);
  Microphone::End("");
  EXPECT_FALSE(Microphone::IsRecording(""));
  // Without this the source would outlive the test, and the null expected from the first Start
  // would fail on a repeated run.
  Microphone::SetSampleSource(nullptr);
}

}  // namespace
}  // namespace engine

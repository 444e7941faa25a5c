/*
 * Checks the 8-bit voice coding in both directions, together with the clip pool that decoding
 * draws from. Each test builds a clip in memory, runs it through RBGlobal and reads the floats
 * back. Most comparisons are exact, because a decoded value is a whole number of steps of 1/128,
 * which a float holds without error. The pool is static and outlives a single test, so the fixture
 * calls ResetGameState when it is torn down.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "audio/VoiceAudioManager.h"
#include "engine/SoundClip.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

// The values are interleaved by channel: with 2 channels, four values make two frames.
std::shared_ptr<engine::SoundClip> VoiceCodingClip(std::vector<float> values, int channels = 1) {
  return std::make_shared<engine::SoundClip>("voice", channels, 44100, std::move(values));
}

std::vector<float> VoiceCodingValues(const engine::SoundClip& clip) {
  // samples() counts frames, not values, so it is multiplied by the channels: 2 stereo frames need
  // room for 4 floats.
  std::vector<float> out(static_cast<std::size_t>(clip.samples() * clip.channels()));
  EXPECT_TRUE(clip.GetData(out, 0));
  return out;
}

struct VoiceCodingTest : ::testing::Test {
  ~VoiceCodingTest() override { ResetGameState(); }
};

TEST_F(VoiceCodingTest, ValuesEncodeScaledRoundedHalvesToEvenAndClamped) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float value;
    std::uint8_t byte;
  };
  // The expected byte is value * 128, rounded, plus 127. 1/256 gives 0.5, which rounds to 0 and so
  // to 127, while 3/256 gives 1.5, which rounds to 2 and so to 129. 5/256 gives 2.5 and also ends
  // at 129, which tells halves-to-even from halves-up. 1 lands exactly on 255, but -1 comes to -1
  // and is clamped to 0.
  const std::vector<Case> cases = {
      {0.f, 127},         {1.f, 255},         {-1.f, 0},         {0.5f, 191},        {1.f / 256, 127},
      {3.f / 256, 129},   {-3.f / 256, 125},  {0.25f, 159},      {-1.f / 256, 127},  {5.f / 256, 129},
      {2.f, 255},         {-2.f, 0},          {inf, 255},        {-inf, 0},
      {std::numeric_limits<float>::quiet_NaN(), 127},
  };
  std::vector<float> values;
  for (const Case& c : cases) values.push_back(c.value);
  const std::vector<std::uint8_t> bytes = RBGlobal::AudioClipToBytes(*VoiceCodingClip(values));
  // An assertion and not an expectation, since the loop below indexes bytes by case.
  ASSERT_EQ(bytes.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(bytes[i], cases[i].byte) << "value " << cases[i].value;
}

TEST_F(VoiceCodingTest, InterleavedChannelsAreAllEncodedAndAnEmptyClipGivesNoBytes) {
  EXPECT_EQ(RBGlobal::AudioClipToBytes(*VoiceCodingClip({0.5f, -1.f, 1.f, 0.f}, 2)),
            (std::vector<std::uint8_t>{191, 0, 255, 127}));
  EXPECT_TRUE(RBGlobal::AudioClipToBytes(*VoiceCodingClip({})).empty());
  // The clip held one sample when it was made, so an empty result shows that nothing is encoded
  // once a clip is destroyed.
  auto destroyed = VoiceCodingClip({0.5f});
  destroyed->Destroy();
  EXPECT_TRUE(RBGlobal::AudioClipToBytes(*destroyed).empty());
}

TEST_F(VoiceCodingTest, BytesDecodeCentredOn127TimesGain) {
  // A byte b decodes to (b - 127) / 128: 159 gives 32/128 = 0.25 and 0 gives -127/128 =
  // -0.9921875. No byte reaches -1, as the range has 128 steps above silence and 127 below.
  const std::vector<std::uint8_t> bytes = {127, 255, 0, 159, 191, 128};
  auto clip = RBGlobal::BytesToAudioClip(bytes, 1, 44100, false, 1.f);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "clip");
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->frequency(), 44100);
  EXPECT_EQ(VoiceCodingValues(*clip), (std::vector<float>{0.f, 1.f, -0.9921875f, 0.25f, 0.5f, 0.0078125f}));

  auto half = RBGlobal::BytesToAudioClip(bytes, 1, 8000, false, 0.5f);
  ASSERT_NE(half, nullptr);
  EXPECT_EQ(half->frequency(), 8000);
  // The gain multiplies the decoded value, so each number is half of the one above.
  EXPECT_EQ(VoiceCodingValues(*half), (std::vector<float>{0.f, 0.5f, -0.49609375f, 0.125f, 0.25f, 0.00390625f}));
}

TEST_F(VoiceCodingTest, RoundTripKeepsValuesWithinOneStepAndSilenceExact) {
  const std::vector<float> values = {0.25f, 1.f, -1.f, 0.f, 0.3f, -0.7f};
  auto back = RBGlobal::BytesToAudioClip(RBGlobal::AudioClipToBytes(*VoiceCodingClip(values)), 1, 44100, false, 1.f);
  ASSERT_NE(back, nullptr);
  const std::vector<float> decoded = VoiceCodingValues(*back);
  EXPECT_EQ(decoded[0], 0.25f);
  EXPECT_EQ(decoded[1], 1.f);
  EXPECT_EQ(decoded[2], -0.9921875f);
  // The bound is inclusive because -1 comes back as -0.9921875, exactly one step away. The others
  // stay within half a step: 0.3 is 38.4 steps, is stored as 38 and returns as 0.296875.
  for (std::size_t i = 0; i < values.size(); ++i) EXPECT_LE(std::fabs(decoded[i] - values[i]), 1.f / 128) << i;

  const std::vector<std::uint8_t> silence = RBGlobal::AudioClipToBytes(*VoiceCodingClip(std::vector<float>(441, 0.f)));
  EXPECT_EQ(silence, std::vector<std::uint8_t>(441, 127));
  auto quiet = RBGlobal::BytesToAudioClip(silence, 1, 44100, false, 1.f);
  ASSERT_NE(quiet, nullptr);
  EXPECT_EQ(VoiceCodingValues(*quiet), std::vector<float>(441, 0.f));
}

TEST_F(VoiceCodingTest, BadShapesMakeNoClipAndPartFramesAreDropped) {
  const std::vector<std::uint8_t> bytes = {255, 0, 127, 191, 159};
  EXPECT_EQ(RBGlobal::BytesToAudioClip(bytes, 0, 44100, false, 1.f), nullptr);
  EXPECT_EQ(RBGlobal::BytesToAudioClip(bytes, -1, 44100, false, 1.f), nullptr);
  EXPECT_EQ(RBGlobal::BytesToAudioClip(bytes, 1, 0, false, 1.f), nullptr);
  // Five bytes over two channels make 5 / 2 = 2 frames, so the last byte, 159, is left out.
  auto stereo = RBGlobal::BytesToAudioClip(bytes, 2, 44100, false, 1.f);
  ASSERT_NE(stereo, nullptr);
  EXPECT_EQ(stereo->samples(), 2);
  EXPECT_EQ(VoiceCodingValues(*stereo), (std::vector<float>{1.f, -0.9921875f, 0.f, 0.5f}));
  // No bytes is a valid size, unlike a bad channel count or frequency: the result is a clip of 0
  // frames, not null.
  auto empty = RBGlobal::BytesToAudioClip({}, 1, 44100, false, 1.f);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->samples(), 0);
}

TEST_F(VoiceCodingTest, ASpareClipOfTheSameShapeIsTakenWhateverItsFrequency) {
  auto other = std::make_shared<engine::SoundClip>("spare3", 1, 44100, std::vector<float>(3, 0.f));
  auto stereo = std::make_shared<engine::SoundClip>("spare2x2", 2, 44100, std::vector<float>(4, 0.f));
  auto gone = std::make_shared<engine::SoundClip>("gone", 2, 8000, std::vector<float>(4, 0.f));
  gone->Destroy();
  auto match = std::make_shared<engine::SoundClip>("spare2x2b", 2, 8000, std::vector<float>(4, 0.f));
  // Only the last two entries can serve a request for two stereo frames: other has the wrong shape
  // and gone is destroyed.
  VoiceAudioManager::clipPool = {other, gone, stereo, match};

  auto taken = RBGlobal::BytesToAudioClip(std::vector<std::uint8_t>{255, 0, 159, 127, 1}, 2, 22050, false, 1.f);
  EXPECT_EQ(taken, stereo);
  EXPECT_EQ(VoiceCodingValues(*taken), (std::vector<float>{1.f, -0.9921875f, 0.25f, 0.f}));
  // The taken clip leaves the pool, so it cannot be handed out twice, and the rest keep their
  // order.
  EXPECT_EQ(VoiceAudioManager::clipPool, (std::vector<std::shared_ptr<engine::SoundClip>>{other, gone, match}));
  // 5 / 2 is again 2 frames. The search passes over the destroyed clip a second time and takes
  // match, although its frequency is 8000.
  EXPECT_EQ(VoiceAudioManager::GetOrCreateAudioClip(5, 2, 44100, false), match);

  // The pool's mono clip has 3 frames, not 4, so a new clip is made and the pool keeps its two
  // entries.
  auto fresh = VoiceAudioManager::GetOrCreateAudioClip(4, 1, 22050, true);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->name(), "clip");
  EXPECT_EQ(fresh->samples(), 4);
  EXPECT_EQ(fresh->frequency(), 22050);
  EXPECT_EQ(VoiceAudioManager::clipPool.size(), 2u);
}

}  // namespace
}  // namespace game

// A 10-second voice clip on its way up and back: the samples coded to bytes, made into the upload
// record and encoded under the zlib rule, then the service's compressed answer decoded and turned
// back into a clip; against zlib compressing and inflating the same 441,000 bytes, the part of the
// job that must be done anyway.
#include <benchmark/benchmark.h>

#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "audio/RBVoiceChatManager.h"
#include "data/Enum.h"
#include "engine/SoundClip.h"
#include "net/DataHelper.h"
#include "net/proto/ChatRecords.pb.h"
#include "shell/RBGlobal.h"

namespace {

constexpr int kFrequency = 44100;
constexpr int kSamples = 10 * kFrequency;

// Something like speech: two tones beating, under a slow swell, with a little noise.
std::shared_ptr<engine::SoundClip> VoiceRecording() {
  std::vector<float> values(kSamples);
  std::uint32_t noise = 12345;
  for (int i = 0; i < kSamples; ++i) {
    const double t = static_cast<double>(i) / kFrequency;
    noise = noise * 1664525u + 1013904223u;
    const double hiss = (static_cast<double>(noise >> 8) / (1 << 24) - 0.5) * 0.05;
    values[i] = static_cast<float>((0.4 * std::sin(2 * M_PI * 220 * t) + 0.2 * std::sin(2 * M_PI * 330 * t)) *
                                       (0.5 + 0.5 * std::sin(2 * M_PI * 3 * t)) +
                                   hiss);
  }
  auto clip = engine::SoundClip::Create("voice", kSamples, 1, kFrequency);
  clip->SetData(values, 0);
  return clip;
}

// What the service answers for the clip: its samples, compressed by the same rule.
std::vector<std::uint8_t> Answer(const std::vector<std::uint8_t>& samples) {
  game::ServerGetAudioChatData answer;
  answer.set_arraudiochat(samples.data(), samples.size());
  return game::DataHelper::ObjectToBytes(answer);
}

void BM_VoiceClipUpAndBack(benchmark::State& state) {
  const auto recording = VoiceRecording();
  const std::vector<std::uint8_t> answer = Answer(game::RBGlobal::AudioClipToBytes(*recording));
  for (auto _ : state) {
    const std::vector<std::uint8_t> samples = game::RBGlobal::AudioClipToBytes(*recording);
    const game::ChatVoiceData record =
        game::RBVoiceChatManager::MakeVoiceChat("", game::Enum::ChatChannel::Near, samples);
    benchmark::DoNotOptimize(game::DataHelper::ObjectToBytes(record));
    std::optional<game::ServerGetAudioChatData> got = game::DataHelper::BytesToObject<game::ServerGetAudioChatData>(
        answer, 0, static_cast<int>(answer.size()));
    const std::string& bytes = got->arraudiochat();
    benchmark::DoNotOptimize(game::RBGlobal::BytesToAudioClip(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 1, kFrequency, false, 1.0f));
  }
}
void BM_VoiceClipUpAndBack_Baseline(benchmark::State& state) {
  const std::vector<std::uint8_t> samples = game::RBGlobal::AudioClipToBytes(*VoiceRecording());
  for (auto _ : state) {
    uLongf size = compressBound(static_cast<uLong>(samples.size()));
    std::vector<std::uint8_t> packed(size);
    compress2(packed.data(), &size, samples.data(), static_cast<uLong>(samples.size()), Z_DEFAULT_COMPRESSION);
    packed.resize(size);
    std::vector<std::uint8_t> plain(samples.size());
    uLongf length = plain.size();
    uncompress(plain.data(), &length, packed.data(), static_cast<uLong>(packed.size()));
    benchmark::DoNotOptimize(plain);
  }
}
BENCHMARK(BM_VoiceClipUpAndBack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VoiceClipUpAndBack_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace

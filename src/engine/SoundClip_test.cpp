#include "engine/SoundClip.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <future>
#include <limits>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Append(Bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

void AppendLE(Bytes& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

struct Chunk {
  std::string_view id;
  Bytes body;
};

// A WAV written out field by field: the RIFF header, then the chunks as given, each of odd size
// followed by its pad byte.
Bytes Riff(const std::vector<Chunk>& chunks) {
  Bytes body;
  Append(body, "WAVE");
  for (const auto& c : chunks) {
    Append(body, c.id);
    AppendLE(body, static_cast<std::uint32_t>(c.body.size()), 4);
    body.insert(body.end(), c.body.begin(), c.body.end());
    if (c.body.size() % 2) body.push_back(0);
  }
  Bytes out;
  Append(out, "RIFF");
  AppendLE(out, static_cast<std::uint32_t>(body.size()), 4);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// Mono at 8000 Hz: tag 1 is integer PCM, tag 3 floating point (with an empty extension).
Bytes Format(int tag, int bits) {
  Bytes f;
  AppendLE(f, static_cast<std::uint32_t>(tag), 2);
  AppendLE(f, 1, 2);
  AppendLE(f, 8000, 4);
  AppendLE(f, static_cast<std::uint32_t>(8000 * bits / 8), 4);
  AppendLE(f, static_cast<std::uint32_t>(bits / 8), 2);
  AppendLE(f, static_cast<std::uint32_t>(bits), 2);
  if (tag == 3) AppendLE(f, 0, 2);
  return f;
}

TEST(SoundClipTest, FloatingPointSamplesAreKeptWithinPlusMinusOne) {
  constexpr float inf = std::numeric_limits<float>::infinity();
  const std::vector<float> stored = {0.25f, 2.f, -3.f, inf, -inf, std::numeric_limits<float>::quiet_NaN(), -1.f};
  Bytes samples, frames;
  for (float s : stored) {
    std::uint32_t bits;
    std::memcpy(&bits, &s, 4);
    AppendLE(samples, bits, 4);
  }
  AppendLE(frames, static_cast<std::uint32_t>(stored.size()), 4);
  auto clip = SoundClip::DecodeWav(Riff({{"fmt ", Format(3, 32)}, {"fact", frames}, {"data", samples}}), "f", "here");
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->frequency(), 8000);
  EXPECT_EQ(clip->data(), (std::vector<float>{0.25f, 1.f, -1.f, 1.f, -1.f, 0.f, -1.f}));
}

// The decode runs on a thread of its own so that one that never ends fails the test.
std::future<std::int64_t> DecodeAside(Bytes wav) {
  auto result = std::make_shared<std::promise<std::int64_t>>();
  auto done = result->get_future();
  std::thread([wav = std::move(wav), result] {
    try {
      result->set_value(SoundClip::DecodeWav(wav, "s", "here")->samples());
    } catch (...) {
      result->set_exception(std::current_exception());
    }
  }).detach();
  return done;
}

TEST(SoundClipTest, MetadataChunksPlayNoPartInTheDecode) {
  Bytes samples;
  for (int v : {0, 1000, -1000, 0}) AppendLE(samples, static_cast<std::uint32_t>(v), 2);
  // A list whose entry claims nearly 4 GiB: a 32-bit count of what was read wraps on it.
  Bytes list;
  Append(list, "INFOabcd");
  AppendLE(list, 0xFFFFFFF4u, 4);
  for (const auto& chunks : std::vector<std::vector<Chunk>>{
           {{"fmt ", Format(1, 16)}, {"LIST", list}, {"data", samples}},
           {{"fmt ", Format(1, 16)}, {"note", {'x'}}, {"LIST", {'I', 'N', 'F', 'O'}}, {"data", samples}},
       }) {
    auto done = DecodeAside(Riff(chunks));
    ASSERT_EQ(done.wait_for(std::chrono::seconds(2)), std::future_status::ready) << "the decode did not end";
    EXPECT_EQ(done.get(), 4);
  }
}

}  // namespace
}  // namespace engine

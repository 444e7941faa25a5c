#include "engine/SoundClip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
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

}  // namespace
}  // namespace engine

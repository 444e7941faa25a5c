#include "engine/Picture.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

void AppendBE(Bytes& out, std::uint32_t v) {
  for (int i = 3; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// One chunk: its length (or the one it claims), type, data and checksum.
void AppendChunk(Bytes& out, std::string_view type, const Bytes& data, std::uint32_t claimed) {
  AppendBE(out, claimed);
  Bytes typed(type.begin(), type.end());
  typed.insert(typed.end(), data.begin(), data.end());
  out.insert(out.end(), typed.begin(), typed.end());
  AppendBE(out, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

// A 2x1 grey picture, with `extra` between its header and its pixels.
Bytes Png(const Bytes& extra = {}) {
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  AppendBE(header, 2);
  AppendBE(header, 1);
  header.insert(header.end(), {8, 0, 0, 0, 0});
  AppendChunk(out, "IHDR", header, 13);
  out.insert(out.end(), extra.begin(), extra.end());
  Bytes raw = {0, 10, 200}, packed(64);
  uLongf size = static_cast<uLongf>(packed.size());
  compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
  packed.resize(size);
  AppendChunk(out, "IDAT", packed, static_cast<std::uint32_t>(packed.size()));
  AppendChunk(out, "IEND", {}, 0);
  return out;
}

// libpng allocates what a chunk claims before it reads it: a claim beyond the bytes is refused first.
TEST(PictureTest, AChunkClaimingMoreThanTheBytesHoldIsRefusedBeforeItIsRead) {
  ASSERT_EQ(Picture::DecodePng(Png(), "p", "here")->rgba(), (Bytes{10, 10, 10, 255, 200, 200, 200, 255}));
  Bytes text;
  AppendChunk(text, "tEXt", {'a', 0, 'b'}, 0x7FFFFFF0u);
  try {
    Picture::DecodePng(Png(text), "p", "archive a.rpk, entry p.png");
    FAIL() << "decoded";
  } catch (const AssetError& e) {
    std::string what = e.what();
    EXPECT_NE(what.find("archive a.rpk, entry p.png"), std::string::npos) << what;
    EXPECT_NE(what.find("tEXt chunk of 2147483632 bytes"), std::string::npos) << what;
  }
}

}  // namespace
}  // namespace engine

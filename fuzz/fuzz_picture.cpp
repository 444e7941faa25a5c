// PNG pictures, as an archive's sprite pictures are decoded. With the first byte's low bit set the
// chunks' checksums are put right first, so that mutations reach past libpng's checksum test.
// AssetError is the only way a bad picture may fail; anything else escaping is a crash.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "FuzzCheck.h"
#include "engine/Picture.h"

namespace {

using engine::Picture;

std::uint32_t ReadBigEndian(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// Each chunk after the signature: length, type, data, then the CRC-32 of type and data.
void FixChecksums(std::vector<std::uint8_t>& png) {
  std::size_t at = 8;
  while (at + 12 <= png.size()) {
    std::uint32_t length = ReadBigEndian(&png[at]);
    if (length > png.size() - at - 12) return;
    uLong crc = crc32(0, &png[at + 4], static_cast<uInt>(length) + 4);
    std::uint8_t* out = &png[at + 8 + length];
    for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    at += 12 + length;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  std::vector<std::uint8_t> png(data + 1, data + size);
  if (data[0] & 1) FixChecksums(png);

  std::shared_ptr<Picture> picture;
  try {
    picture = Picture::DecodePng(png, "picture", "fuzz");
  } catch (const engine::AssetError&) {
    SeedRejected("the picture does not decode");
    return 0;
  }
  FuzzCheck(picture != nullptr, "a picture decoded as nothing");
  int w = picture->width(), h = picture->height();
  FuzzCheck(w >= 1 && h >= 1 && w <= Picture::kMaxSide && h <= Picture::kMaxSide, "a picture size out of range");
  FuzzCheck(picture->rgba().size() == static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4,
            "the pixels do not fill the picture");
  picture->Destroy();
  FuzzCheck(picture->rgba().empty(), "a destroyed picture kept its pixels");
  return 0;
}

#include "engine/Picture.h"

#include <png.h>

#include <cstring>

namespace engine {

namespace {

// The first chunk up to IEND whose declared data runs past the bytes (its checksum may be cut: libpng
// reads a picture whose last bytes are missing), as "<type> chunk of <n> bytes"; empty when none does.
// libpng allocates a chunk's declared length, up to 2 GiB, before it reads the chunk, so such a
// picture is refused before libpng sees it.
std::string ChunkPastTheEnd(std::span<const std::uint8_t> png) {
  for (std::size_t at = 8; at + 8 <= png.size();) {
    const std::uint8_t* p = png.data() + at;
    std::uint32_t length = std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
    std::string type(reinterpret_cast<const char*>(p + 4), 4);
    if (length > png.size() - at - 8) return type + " chunk of " + std::to_string(length) + " bytes";
    if (type == "IEND") break;
    at += 12 + std::size_t{length};
  }
  return {};
}

}  // namespace

Picture::Picture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : Asset(std::move(name)), width_(width), height_(height), rgba_(std::move(rgba)) {}

std::shared_ptr<Picture> Picture::DecodePng(std::span<const std::uint8_t> png, std::string name, std::string_view where) {
  auto fail = [&](std::string_view why) { return AssetError(std::string(where) + ": not a readable PNG picture: " + std::string(why)); };
  if (png.size() < 8 || png_sig_cmp(png.data(), 0, 8) != 0) throw fail("no PNG signature");
  if (std::string chunk = ChunkPastTheEnd(png); !chunk.empty()) throw fail("a " + chunk + " runs past the end");
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) throw fail(image.message);
  if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
    png_image_free(&image);
    throw fail("size " + std::to_string(image.width) + "x" + std::to_string(image.height) + " is out of range");
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
  // Stride 0: rows packed one after another, top first.
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    std::string why = image.message;
    png_image_free(&image);
    throw fail(why);
  }
  int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
  png_image_free(&image);
  return std::make_shared<Picture>(std::move(name), w, h, std::move(pixels));
}

}  // namespace engine

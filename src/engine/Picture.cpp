#include "engine/Picture.h"

#include <png.h>

#include <cstring>

namespace engine {

Picture::Picture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : Asset(std::move(name)), width_(width), height_(height), rgba_(std::move(rgba)) {}

std::shared_ptr<Picture> Picture::DecodePng(std::span<const std::uint8_t> png, std::string name, std::string_view where) {
  auto fail = [&](std::string_view why) { return AssetError(std::string(where) + ": not a readable PNG picture: " + std::string(why)); };
  if (png.size() < 8 || png_sig_cmp(png.data(), 0, 8) != 0) throw fail("no PNG signature");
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

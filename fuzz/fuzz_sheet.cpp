// Sprite sheets: the first four bytes give the picture's width and height (16 bits each, big-endian,
// up to the picture limit), the rest is the sheet's XML, cut against that picture as an archive's
// sprites are. AssetError is the only way a bad sheet may fail; anything else escaping is a crash.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "engine/Picture.h"
#include "engine/SpriteSheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using engine::Picture;
  using engine::SpriteSheet;
  if (size < 4) return 0;
  int w = (data[0] << 8 | data[1]) % (Picture::kMaxSide + 1);
  int h = (data[2] << 8 | data[3]) % (Picture::kMaxSide + 1);
  std::string_view xml(reinterpret_cast<const char*>(data + 4), size - 4);

  std::vector<engine::SheetFrame> frames;
  try {
    frames = SpriteSheet::Parse(xml, w, h, "fuzz");
  } catch (const engine::AssetError&) {
    SeedRejected("the sheet does not read");
    return 0;
  }
  FuzzCheck(!frames.empty(), "a sheet without sprites was read");
  for (const auto& f : frames) {
    const auto& r = f.rect;
    FuzzCheck(!f.name.empty(), "a sprite without a name");
    FuzzCheck(r.width > 0 && r.height > 0, "an empty sprite");
    FuzzCheck(r.x >= 0 && r.y >= 0 && r.x <= w - r.width && r.y <= h - r.height, "a sprite outside its picture");
    FuzzCheck(std::isfinite(f.pivotX) && std::isfinite(f.pivotY), "a pivot that is not a number");
  }
  // The sprites share the picture; its pixels play no part in the cut.
  auto picture = std::make_shared<Picture>("sheet", w, h, std::vector<std::uint8_t>{});
  auto sprites = SpriteSheet::Cut(picture, frames);
  FuzzCheck(sprites.size() == frames.size(), "the cut lost sprites");
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    FuzzCheck(sprites[i]->texture() == picture.get(), "a sprite on another picture");
    FuzzCheck(sprites[i]->rect() == frames[i].rect && sprites[i]->name() == frames[i].name, "a sprite not as listed");
  }
  return 0;
}

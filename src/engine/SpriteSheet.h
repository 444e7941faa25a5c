#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Picture.h"
#include "engine/Sprite.h"

namespace engine {

// One <sprite> of a sheet.
struct SheetFrame {
  std::string name;
  PixelRect rect;
  float pivotX = 0.5f;
  float pivotY = 0.5f;
};

// The named sub-pictures of a picture, listed in the entry "<name>.sheet.xml" beside "<name>.png":
//   <sheet>
//     <sprite name="run_0" x="0" y="0" width="32" height="48" pivotX="0.5" pivotY="0"/>
//   </sheet>
// x, y, width and height are whole pixels (docs/assets.md); the pivots are optional (0.5 each).
class SpriteSheet {
 public:
  // Raises AssetError naming `where` for malformed XML, a missing or bad attribute, an empty sheet,
  // or a rectangle that is empty or leaves the picture.
  static std::vector<SheetFrame> Parse(std::string_view xml, int pictureWidth, int pictureHeight, std::string_view where);
  // The sprites in the sheet's order, sharing the picture.
  static std::vector<std::shared_ptr<Sprite>> Cut(const std::shared_ptr<Picture>& picture,
                                                  const std::vector<SheetFrame>& frames);
};

}  // namespace engine

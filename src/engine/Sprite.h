#pragma once

#include <memory>
#include <string>

#include "engine/Asset.h"
#include "engine/Picture.h"

namespace engine {

// A rectangle of a picture in pixels: x, y of its top-left corner, y counting down from the top row.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const PixelRect&) const = default;
};

// A named sub-picture. Its pivot is a fraction of its own size from its bottom-left corner.
// The sprites of one sheet share their picture.
class Sprite final : public Asset {
 public:
  Sprite(std::string name, std::shared_ptr<Picture> texture, PixelRect rect, float pivotX, float pivotY)
      : Asset(std::move(name)), texture_(std::move(texture)), rect_(rect), pivotX_(pivotX), pivotY_(pivotY) {}

  // Nothing once the sprite or its picture was destroyed.
  Picture* texture() const { return texture_ && !texture_->destroyed() ? texture_.get() : nullptr; }
  const PixelRect& rect() const { return rect_; }
  float pivotX() const { return pivotX_; }
  float pivotY() const { return pivotY_; }

 protected:
  void ReleasePayload() override { texture_.reset(); }

 private:
  std::shared_ptr<Picture> texture_;
  PixelRect rect_;
  float pivotX_;
  float pivotY_;
};

}  // namespace engine

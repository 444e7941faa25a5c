#pragma once

#include <iosfwd>
#include <string>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

namespace engine {

// What one sprite (or, later, one label) would put on a camera's target, as the draw list gives it.
struct DrawItem {
  struct Source {
    std::string archive;  // empty for a picture made in memory
    std::string picture;
    std::string sprite;
    PixelRect rect;
    friend bool operator==(const Source&, const Source&) = default;
  };

  std::string camera;  // the camera's object's name
  std::string object;  // scene path of the drawn object: '/'-joined names from the root
  Source picture;
  std::string text;
  Vector2 position;  // world x, y of the pivot
  Vector2 size;      // drawn size in world units, after the object's world scale
  Color color;
  bool flipX = false;
  bool flipY = false;
  std::string sortingLayer;
  int sortingOrder = 0;
  double depth = 0;  // world z

  // One line, fields in a fixed order and fixed decimals, so that lists compare as text:
  //   camera | object | archive:picture:sprite [x,y wxh] | "text" | (x, y) | w x h | rgba(r, g, b, a)
  //   | flip XY | layer order | z depth
  std::string ToString() const;
  friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

std::ostream& operator<<(std::ostream& out, const DrawItem& item);

}  // namespace engine

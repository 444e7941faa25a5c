#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"
#include "engine/RichText.h"
#include "engine/Sprite.h"

namespace engine {

// What one sprite, image or label would put on a camera's target or a canvas, as the draw list gives
// it. A canvas item's camera is the canvas's object's name, its position the lower-left corner of
// its rect in canvas pixels, its size the rect's, its sorting order the canvas's.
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
  std::string text;  // a label's visible text
  std::vector<TextRun> runs;
  std::vector<std::string> linkIds;  // what the runs' link indices name
  int fontSize = 0;  // a label's; what a run without its own size takes
  Vector2 position;  // world x, y of the pivot
  Vector2 size;      // drawn size in world units, after the object's world scale
  float angle = 0;   // degrees about the view axis, counter-clockwise round the pivot
  // A line renderer's points (world x, y) and its widths at the first and the last point.
  std::vector<Vector2> line;
  float startWidth = 0;
  float endWidth = 0;
  Color color;
  bool flipX = false;
  bool flipY = false;
  std::string sortingLayer;
  int sortingOrder = 0;
  double depth = 0;  // world z

  // One line, fields in a fixed order and fixed decimals, so that lists compare as text:
  //   camera | object | archive:picture:sprite [x,y wxh] | "text" | (x, y) | w x h | rgba(r, g, b, a)
  //   | flip XY | layer order | z depth
  // then | rot A when turned, | line N (x0, y0)..(xn, yn) width s..e for a line, and, for a label,
  // | size N | its runs, each [ "text" or sprite N, then colour, size, b i s, link=id as far as the
  // run sets them ].
  std::string ToString() const;
  friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

std::ostream& operator<<(std::ostream& out, const DrawItem& item);

}  // namespace engine

#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/DrawItem.h"

namespace engine {

// A UI component that draws into its object's rect on the canvas above it.
class Graphic : public Component {
 public:
  Color color;

 protected:
  friend class Canvas;
  // Fills what it draws (picture, text); false when it draws nothing now.
  virtual bool Fill(DrawItem& item) const = 0;
  // The part of the rect's width it covers, from the left edge.
  virtual float DrawnWidth() const { return 1; }
};

}  // namespace engine

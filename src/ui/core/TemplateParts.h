#pragma once

#include <string>

#include "engine/Math.h"

namespace engine {
class SceneObject;
}

namespace game {

// The placements the window templates built in code are made of; each window keeps its own look.
struct TemplateParts {
  // Gives the object a rect that fills its parent.
  static void FillParent(engine::SceneObject& object);
  // A new child at a fixed place, measured from the parent's lower-left corner.
  static engine::SceneObject& AtCorner(engine::SceneObject& parent, std::string name, float x, float y, float width,
                                       float height);
  // A new child placed by its centre, relative to the parent's centre.
  static engine::SceneObject& AtCentre(engine::SceneObject& parent, std::string name, engine::Vector2 at,
                                       engine::Vector2 size);
};

}  // namespace game

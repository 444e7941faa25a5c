#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace engine {
class RectTransform;
}

namespace game {

// The map window's parts made from registered templates and placed on a picture.

// A shown instance of the template `name` (a name under the canvas' template folder) under
// `parent`; null for an empty name, no parent or an unknown template.
engine::SceneObject* MakeMapPart(const std::string& name, engine::SceneObject* parent);
// Destroys every child of `root` that is not being destroyed already.
void DestroyMapParts(engine::SceneObject* root);
engine::RectTransform* MapRectOf(engine::SceneObject* object);
// Moves the object's rect to `at` (picture units from its anchor).
void PlaceMapPart(engine::SceneObject* object, engine::Vector2 at);

}  // namespace game

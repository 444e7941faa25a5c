#pragma once

#include "engine/Handle.h"
#include "shell/NXBehaviour.h"

namespace engine {
class SceneObject;
}

namespace game {

// Follows a world object on the world navigation map's picture while the current map shows a
// minimap.
class WorldNavigationMapObject : public NXBehaviour {
 public:
  static void BuildTemplate(engine::SceneObject& root);

  engine::Handle<engine::SceneObject> ReferenceObject;

  void Update() override;
};

}  // namespace game

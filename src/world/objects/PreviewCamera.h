#pragma once

#include "engine/Handle.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace game {

// A window preview's own camera, drawing the model into a 512 x 512 target the window shows.
engine::Handle<engine::Camera> MakePreviewCamera(engine::SceneObject& preview);

}  // namespace game

/*
 * Hangs a new camera on a child of the given preview, in the preview's own scene, and returns a
 * handle to it.
 */
#include "world/objects/PreviewCamera.h"

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace game {

engine::Handle<engine::Camera> MakePreviewCamera(engine::SceneObject& preview) {
  engine::SceneObject* holder = preview.scene().CreateObject("ReferenceCamera", &preview);
  auto* camera = holder->AddComponent<engine::Camera>();
  camera->SetTargetSize(512, 512);
  return camera;
}

}  // namespace game

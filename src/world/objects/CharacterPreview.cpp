#include "world/objects/CharacterPreview.h"

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "shell/RBRolePreviewManager.h"

namespace game {

void CharacterPreview::Awake() {
  if (auto* manager = RBRolePreviewManager::Instance()) manager->AddElement(this);
}

void CharacterPreview::Start() {
  engine::SceneObject* holder = gameObject().scene().CreateObject("ReferenceCamera", &gameObject());
  auto* camera = holder->AddComponent<engine::Camera>();
  camera->SetTargetSize(512, 512);
  ReferenceCamera = camera;
  auto started = OnStart;
  if (started) started();
}

void CharacterPreview::OnDestroy() {
  if (auto* manager = RBRolePreviewManager::Instance()) manager->RemoveElement(this);
}

}  // namespace game

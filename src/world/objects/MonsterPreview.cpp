/*
 * Keeps one model standing in a window by driving the MonsterAnimation2D beside it. Awake joins
 * the animation to the "Body" renderer, and Start makes the camera before raising OnStart.
 * UpdateResID passes on ResID but starts no action; SetDirection and ReloadAnimation both end in
 * InstantStand.
 */
#include "world/objects/MonsterPreview.h"

#include "data/ActionSets.h"
#include "data/Loader.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "shell/RBMonsterPreviewManager.h"
#include "world/objects/MonsterAnimation2D.h"
#include "world/objects/PreviewCamera.h"

namespace game {

void MonsterPreview::BuildTemplate(engine::SceneObject& root) {
  engine::SceneObject* body = root.scene().CreateObject("Body", &root);
  body->AddComponent<engine::SpriteRenderer>();
  root.AddComponent<MonsterAnimation2D>();
  root.AddComponent<MonsterPreview>();
}

void MonsterPreview::Awake() {
  if (auto* manager = RBMonsterPreviewManager::Instance()) manager->AddElement(this);
  if (engine::Transform* body = transform().Find("Body")) Body = &body->gameObject();
  animation = gameObject().GetComponent<MonsterAnimation2D>();
  if (animation && Body) animation->Body = Body->GetComponent<engine::SpriteRenderer>();
}

void MonsterPreview::Start() {
  ReferenceCamera = MakePreviewCamera(gameObject());
  // Called through a copy, so a handler that replaces or clears OnStart does not destroy the
  // function while it runs.
  auto started = OnStart;
  if (started) started();
}

void MonsterPreview::OnDestroy() {
  if (auto* manager = RBMonsterPreviewManager::Instance()) manager->RemoveElement(this);
  if (engine::Camera* camera = ReferenceCamera.get()) engine::Destroy(&camera->gameObject());
}

void MonsterPreview::SetDirection(Enum::Direction direction) {
  if (direction == _Direction) return;
  _Direction = direction;
  ResumeCurrentAction();
}

void MonsterPreview::UpdateResID() {
  if (MonsterAnimation2D* animator = animation.get()) animator->SetResID(ResID);
  if (!Loader::MonsterActionSetXML || !Body) return;
  auto it = Loader::MonsterActionSetXML->Monsters.find(ResID);
  // A model without a catalogue entry keeps the Body where the last one put it.
  if (it == Loader::MonsterActionSetXML->Monsters.end()) return;
  Body->transform().localPosition = {static_cast<float>(it->second.PosX), static_cast<float>(it->second.PosY), 0};
}

void MonsterPreview::InstantStand() {
  MonsterAnimation2D* animator = animation.get();
  if (!animator || !gameObject().activeInHierarchy()) return;
  // The id belongs to the animation's runner, not the preview's, so it must be stopped there.
  if (actionSequence) animator->StopSequence(actionSequence);
  actionSequence = animator->StartSequence(
      animator->DoActionAsync(Enum::MonsterActionType::NormalStand, _Direction, 0.5f, 2147483647, 0, false, nullptr));
}

void MonsterPreview::ReloadAnimation() {
  if (reloadAnimationSequence) StopSequence(reloadAnimationSequence);
  // The preview comes in as a parameter because a coroutine keeps its parameters in its frame,
  // while captures would die with this temporary lambda.
  reloadAnimationSequence = StartSequence([](MonsterPreview* self) -> engine::Sequence {
    co_await engine::WaitForFrames{3};
    // Cleared first, so a later reload does not stop an id that has already run out.
    self->reloadAnimationSequence = 0;
    if (MonsterAnimation2D* animator = self->animation.get()) animator->Reload();
    self->InstantStand();
  }(this));
}

}  // namespace game

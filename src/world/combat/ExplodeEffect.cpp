/*
 * Runs a pooled explosion from its set-up to its return. ContinueCurrentState is the step that
 * sets the picture and offset and then plays; Run carries the timed part and finishes in Destroy.
 * A second loop, Upkeep, refreshes cover and depth independently of it. Only Run's id is kept in
 * sequence_, so Play and Destroy can stop the timed part without touching the upkeep.
 */
#include "world/combat/ExplodeEffect.h"

#include <memory>

#include "autoplay/RBSystemSetting.h"
#include "data/ActionSets.h"
#include "data/Loader.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "shell/RBObjectPoolManager.h"
#include "world/GroupColor.h"
#include "world/combat/Bullet.h"
#include "world/objects/BulletExplodeEffectAnimation2D.h"

namespace game {

void ExplodeEffect::BuildTemplate(engine::SceneObject& root) {
  engine::Scene& scene = root.scene();
  engine::SceneObject* model = scene.CreateObject("Model", &root);
  engine::SceneObject* body = scene.CreateObject("Body", model);
  auto* renderer = body->AddComponent<engine::SpriteRenderer>();
  root.AddComponent<BulletExplodeEffectAnimation2D>()->Body = renderer;
  root.AddComponent<GroupColor>()->TargetObjects = {engine::Handle<engine::SceneObject>(body)};
  // Added last, when the model, animator and colour group that Awake looks up already exist.
  root.AddComponent<ExplodeEffect>();
}

void ExplodeEffect::Awake() {
  if (engine::Transform* model = transform().Find("Model")) model_ = &model->gameObject();
  animation_ = gameObject().GetComponent<BulletExplodeEffectAnimation2D>();
  group_ = gameObject().GetComponent<GroupColor>();
}

void ExplodeEffect::OnEnable() { StartSequence(Upkeep()); }

void ExplodeEffect::Update() {
  if (engine::SceneObject* target = Target.get()) transform().localPosition = target->transform().localPosition;
}

engine::Sequence ExplodeEffect::Upkeep() {
  for (;;) {
    // The work comes before the wait, so a fresh explosion does not spend its first 0.2 s without
    // cover and depth.
    ApplyCoverAndDepth(gameObject(), group_.get());
    co_await engine::WaitForSeconds{0.2f};
  }
}

void ExplodeEffect::RefreshAction() {
  if (BulletExplodeEffectAnimation2D* a = animation_.get()) a->ResID = ResID;
  // Stays zero when the action set is not loaded or lacks the resource, which also clears the
  // offset a pooled model had from its previous use.
  engine::Vector3 offset;
  if (Loader::BulletActionSetXML) {
    auto it = Loader::BulletActionSetXML->ResDatas.find(ResID);
    if (it != Loader::BulletActionSetXML->ResDatas.end())
      offset = {static_cast<float>(it->second.ExplodePosX), static_cast<float>(it->second.ExplodePosY), 0};
  }
  if (engine::SceneObject* model = model_.get()) model->transform().localPosition = offset;
}

void ExplodeEffect::Play() {
  if (!gameObject().activeInHierarchy()) return;
  // A replay must end the earlier run first, or that run would later destroy the explosion in the
  // middle of the new one.
  if (sequence_) StopSequence(sequence_);
  sequence_ = 0;
  if (!Target) transform().localPosition = {Position.x, Position.y, 0};
  sequence_ = StartSequence(Run());
}

engine::Sequence ExplodeEffect::Run() {
  if (Delay > 0) co_await engine::WaitForSeconds{Delay};
  isReady_ = true;
  if (BulletExplodeEffectAnimation2D* a = animation_.get()) {
    // The flag is shared because the callback may outlive this coroutine when Destroy or a replay
    // stops it.
    auto done = std::make_shared<bool>(false);
    a->DoActionAsync(0.5f, 0, false, false, [done] { *done = true; });
    engine::WaitUntil played{[done] { return *done; }};
    // Tested first, so an action that has already reported its end costs no wait.
    if (!*done) co_await std::move(played);
  }
  co_await engine::WaitForSeconds{0.5f};
  // Forgotten before Destroy, which would otherwise stop the very sequence it is being called
  // from.
  sequence_ = 0;
  Destroy();
}

void ExplodeEffect::PauseAllActions() {
  if (BulletExplodeEffectAnimation2D* a = animation_.get()) a->Pause();
}

void ExplodeEffect::ResumeActions() {
  // While explosions are hidden a resume is ignored, so a paused animation stays paused.
  if (RBSystemSetting::HideSkillExplodeEffect()) return;
  if (BulletExplodeEffectAnimation2D* a = animation_.get()) a->Resume();
}

void ExplodeEffect::ContinueCurrentState() {
  // -1 is what Destroy leaves behind: there is no resource to show, so the object goes straight
  // back.
  if (ResID == -1) {
    Destroy();
    return;
  }
  RefreshAction();
  Play();
}

void ExplodeEffect::Destroy() {
  if (!gameObject().activeSelf()) return;
  if (sequence_) StopSequence(sequence_);
  sequence_ = 0;
  if (BulletExplodeEffectAnimation2D* a = animation_.get()) a->Stop();
  ResID = -1;
  Position = {};
  Target.Reset();
  isReady_ = false;
  // A delayed step that stored Use() as 4 finds 5 after this and knows the explosion is no longer
  // its own.
  ++use_;
  std::function<void()> destroyed = std::move(Destroyed);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly before the
  // callback runs.
  Destroyed = nullptr;
  if (destroyed) destroyed();
  RBObjectPoolManager::ReturnToPoolOrDestroy(gameObject());
}

}  // namespace game

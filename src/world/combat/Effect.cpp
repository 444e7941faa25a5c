/*
 * Drives one pooled state effect through its uses. In a use the maker fills Data, Type and the
 * owner, RefreshAction hands the record to the animator, and Play starts the pictures. Update then
 * copies the owner's position each frame, while a slower upkeep loop started by OnEnable handles
 * transparency, depth and the hide setting. Play and the upkeep share lastHidden, which tells
 * whether a change of the setting still has to be applied. Destroy resets the state of the use and
 * gives the object back.
 */
#include "world/combat/Effect.h"

#include <utility>

#include "autoplay/RBSystemSetting.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "shell/RBObjectPoolManager.h"
#include "world/GroupColor.h"
#include "world/objects/Character.h"
#include "world/objects/EffectAnimation2D.h"
#include "world/objects/Monster.h"

namespace game {

namespace {
constexpr const char* kModelPath = "Model";
constexpr float kUpkeepPeriod = 0.2f;
// One pass of a state effect's pictures.
constexpr float kPlayDuration = 1.0f;
}  // namespace

void Effect::BuildTemplate(engine::SceneObject& root) {
  root.AddComponent<Effect>();
  auto* animator = root.AddComponent<EffectAnimation2D>();
  auto* group = root.AddComponent<GroupColor>();
  engine::SceneObject* model = root.scene().CreateObject(kModelPath, &root);
  animator->Body = model->AddComponent<engine::SpriteRenderer>();
  group->TargetObjects.emplace_back(model);
}

void Effect::Awake() {
  groupColor = gameObject().GetComponent<GroupColor>();
  animation = gameObject().GetComponent<EffectAnimation2D>();
  Body = gameObject().Find(kModelPath);
  justAwaken = true;
}

void Effect::OnEnable() {
  if (backgroundSequence_) StopSequence(backgroundSequence_);
  // The first pass waits: the maker sets the effect up and plays it in this frame.
  backgroundSequence_ = StartSequence([](engine::Handle<Effect> self) -> engine::Sequence {
    // The handle is a parameter, not a capture: the coroutine frame keeps its parameters, while a
    // capture would die with the temporary closure at the end of the statement.
    for (;;) {
      co_await engine::WaitForSeconds{kUpkeepPeriod};
      Effect* e = self.get();
      if (!e) co_return;
      e->ExecuteBackgroundWork();
    }
  }(engine::Handle<Effect>(this)));
}

void Effect::OnDisable() {
  backgroundSequence_ = 0;
  // The pool disables a new object once; every later disable ends a use.
  if (justAwaken) {
    justAwaken = false;
    return;
  }
  // Destroy leaves Data alone, so a Destroyed callback can still read the record of the use that
  // is ending.
  Data = {};
}

void Effect::Update() {
  if (engine::SceneObject* owner = owner_.get()) transform().SetPosition(owner->transform().position());
}

void Effect::SetOwner(engine::SceneObject* owner) {
  // Both views are looked up once here so that the upkeep need not search for components. A null
  // owner clears all three handles, and the effect then stays where it is.
  owner_ = owner;
  ownerCharacter = owner ? owner->GetComponent<Character>() : nullptr;
  ownerMonster = owner ? owner->GetComponent<Monster>() : nullptr;
}

void Effect::RefreshAction() {
  ++Refreshes;
  if (EffectAnimation2D* a = animation.get()) a->Data = Data;
  if (engine::SceneObject* body = Body.get()) {
    body->transform().localPosition = {static_cast<float>(Data.PosX), static_cast<float>(Data.PosY), 0};
  }
}

bool Effect::HiddenBySetting() const {
  switch (Type) {
    case Enum::EffectType::Buff:
      return RBSystemSetting::HideSkillBuffEffect();
    case Enum::EffectType::CastEffect:
      return RBSystemSetting::HideSkillCastEffect();
    default:
      return false;
  }
}

void Effect::Play() {
  if (!gameObject().activeInHierarchy()) return;
  if (HiddenBySetting()) {
    // Recorded, so that the upkeep shows it once the setting is switched off, however soon.
    if (!lastHidden) ApplyHideState(true);
    return;
  }
  ++Plays;
  EffectAnimation2D* a = animation.get();
  if (!a) return;
  // Stays empty for a looping record, which therefore runs until someone calls Destroy. The
  // callback holds a handle because the effect may be gone when the pass ends.
  std::function<void()> done;
  if (!Data.Loop) {
    done = [self = engine::Handle<Effect>(this)] {
      if (Effect* e = self.get()) e->Destroy();
    };
  }
  a->DoActionAsync(kPlayDuration, Data.Loop, 0, false, std::move(done));
  // A pause left by an earlier PauseAllActions would hold the new pass still. The handle is read
  // again after the call instead of reusing the earlier pointer.
  if (EffectAnimation2D* still = animation.get(); still && still->IsPausing) still->Resume();
}

void Effect::ApplyHideState(bool hidden) {
  // Set before anything else because the showing branch ends in Play, which reads it. Example:
  // Play under an active setting records true and leaves Plays as it was; when the next upkeep
  // finds the setting off, false differs from true and the effect is placed and played from the
  // start.
  lastHidden = hidden;
  engine::SceneObject* body = Body.get();
  if (hidden) {
    PauseAllActions();
    if (body) body->SetActive(false);
    return;
  }
  ResumeActions();
  if (body) body->SetActive(true);
  RefreshAction();
  Play();
}

void Effect::ExecuteBackgroundWork() {
  // 1. The owner's transparency, or opaque without one.
  float alpha = 1;
  if (owner_) {
    if (Character* c = ownerCharacter.get()) {
      alpha = c->CurrentAlpha();
    } else if (Monster* m = ownerMonster.get()) {
      alpha = m->CurrentAlpha();
    }
  }
  SetAlpha(alpha);
  // 2. Lower on the map is nearer the viewer.
  engine::Vector3& p = transform().localPosition;
  // The division keeps depth tiny but ordered: y 250 gives 0.025 and y 400 gives 0.04.
  p.z = p.y / 10000;
  // 3. The hide setting, as it changed.
  bool hidden = HiddenBySetting();
  if (hidden != lastHidden) ApplyHideState(hidden);
}

float Effect::Alpha() const {
  const GroupColor* group = groupColor.get();
  return group ? group->Alpha() : alpha_;
}

void Effect::SetAlpha(float alpha) {
  alpha_ = alpha;
  if (GroupColor* group = groupColor.get()) group->SetAlpha(alpha);
}

void Effect::PauseAllActions() {
  if (EffectAnimation2D* a = animation.get()) a->Pause();
}

void Effect::ResumeActions() {
  if (EffectAnimation2D* a = animation.get()) a->Resume();
}

void Effect::Destroy() {
  // One that went back already is not given back twice.
  if (!gameObject().activeSelf()) return;
  StopAllSequences();
  backgroundSequence_ = 0;
  if (EffectAnimation2D* a = animation.get()) a->Stop();
  SetAlpha(1);
  SetOwner(nullptr);
  // A hidden use leaves the model inactive. It is switched on together with the reset of
  // lastHidden, so the next use starts with the two in agreement.
  if (engine::SceneObject* body = Body.get()) body->SetActive(true);
  lastHidden = false;
  Type = Enum::EffectType::None;
  // Emptied before it runs, so the callback cannot fire again for a later use of the same pooled
  // object.
  if (std::function<void()> destroyed = std::exchange(Destroyed, nullptr)) destroyed();
  RBObjectPoolManager::ReturnToPoolOrDestroy(gameObject());
}

}  // namespace game

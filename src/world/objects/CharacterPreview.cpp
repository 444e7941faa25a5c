/*
 * Lays out a character model as part objects and keeps it standing. BuildTemplate creates the
 * objects and Awake finds them again by name through the same part table, so the two stay matched.
 * A new facing acts at once, while costume changes pass through ReloadAnimation; both hand over
 * the record first and then stand. The two sequence ids hold the latest stand and the pending
 * reload, zero meaning there is nothing to stop.
 */
#include "world/objects/CharacterPreview.h"

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "shell/RBDebug.h"
#include "shell/RBRolePreviewManager.h"
#include "world/objects/CharacterAnimation2D.h"
#include "world/objects/CharacterParts.h"
#include "world/objects/DrawnFacing.h"
#include "world/objects/PreviewCamera.h"

namespace game {

namespace {

using Object = engine::Handle<engine::SceneObject> CharacterPreview::*;
using Layer = engine::Handle<engine::SpriteRenderer> CharacterAnimation2D::*;
using P = CharacterPreview;
using A = CharacterAnimation2D;

struct PartSpec {
  const char* name;
  Object object;
  Layer layer;
};

// The horse layers stay unbound.
const PartSpec kParts[] = {
    {"Head", &P::Head, &A::Head},
    {"Hair", &P::Hair, &A::Hair},
    {"Garment", &P::Garment, &A::Garment},
    {"TrangSuc", &P::TrangSuc, &A::TrangSuc},
    {"Body", &P::Body, &A::Armor},
    {"LeftArm", &P::LeftArm, &A::LeftHand},
    {"RightArm", &P::RightArm, &A::RightHand},
    {"LeftWeapon", &P::LeftWeapon, &A::LeftWeapon},
    {"RightWeapon", &P::RightWeapon, &A::RightWeapon},
    {"Coat", &P::Coat, &A::Mantle},
    {"Wind", &P::Wind, &A::Wind},
    {"HeadOut", &P::HeadOut, &A::HeadOut},
    {"HairOut", &P::HairOut, &A::HairOut},
    {"LeftGar", &P::LeftGar, &A::LeftHandOut},
    {"RightGar", &P::RightGar, &A::RightHandOut},
};

constexpr const char* kModelPath = "Model";

}  // namespace

void CharacterPreview::BuildTemplate(engine::SceneObject& root) {
  engine::Scene& scene = root.scene();
  root.AddComponent<CharacterPreview>();
  root.AddComponent<CharacterAnimation2D>();
  CharacterParts::Build(scene, *scene.CreateObject(kModelPath, &root), kParts);
}

void CharacterPreview::Awake() {
  if (auto* manager = RBRolePreviewManager::Instance()) manager->AddElement(this);
  animation = gameObject().GetComponent<CharacterAnimation2D>();
  // Without a model or animator the bind still runs and leaves the part handles empty, which is
  // why later methods test `animation`.
  CharacterParts::Bind(*this, gameObject().Find(kModelPath), animation.get(), kParts);
}

void CharacterPreview::Start() {
  ReferenceCamera = MakePreviewCamera(gameObject());
  // Runs a copy, so a callback that replaces or clears OnStart does not destroy the function being
  // executed.
  auto started = OnStart;
  if (started) started();
}

void CharacterPreview::OnDisable() {
  StopAllSequences();
  actionSequence = 0;
  reloadAnimationSequence = 0;
}

void CharacterPreview::OnDestroy() {
  if (auto* manager = RBRolePreviewManager::Instance()) manager->RemoveElement(this);
}

void CharacterPreview::SetDirection(Enum::Direction direction) {
  // Normalised before the comparison, so a stray value such as 8 counts as down and restarts
  // nothing if the model already faces down.
  direction = DrawnFacing(direction, "CharacterPreview");
  if (direction == _Direction) return;
  _Direction = direction;
  ResumeCurrentAction();
}

void CharacterPreview::UpdateRoleData() {
  if (animation) animation->SetData(Data);
}

void CharacterPreview::ResumeCurrentAction() {
  UpdateRoleData();
  InstantStand();
}

void CharacterPreview::InstantStand() {
  if (!gameObject().activeInHierarchy() || !animation) return;
  // An earlier stand is stopped first, or two sequences would drive the same animator.
  if (actionSequence) StopSequence(actionSequence);
  actionSequence = StartSequence(animation->DoActionAsync(false, Enum::PlayerActionType::NormalStand, _Direction,
                                                          0.5f, true, 0, false, nullptr));
}

void CharacterPreview::ReloadAnimation() {
  if (reloadAnimationSequence) StopSequence(reloadAnimationSequence);
  reloadAnimationSequence = 0;
  if (!gameObject().activeInHierarchy()) return;
  // The handle is a parameter, not a capture: the coroutine keeps its parameters, while the lambda
  // is gone before the wait ends.
  reloadAnimationSequence = StartSequence([](engine::Handle<CharacterPreview> self) -> engine::Sequence {
    co_await engine::WaitForFrames{3};
    CharacterPreview* p = self.get();
    if (!p) co_return;
    // Cleared first, so a later change does not try to stop this finished wait.
    p->reloadAnimationSequence = 0;
    // The animator keeps its own copy of the record: handing it the changed one reloads it.
    p->UpdateRoleData();
    p->InstantStand();
  }(engine::Handle<CharacterPreview>(this)));
}

}  // namespace game

#pragma once

#include <functional>

#include "data/Enum.h"
#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/NXBehaviour.h"
#include "world/objects/CostumeSetters.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace game {

class CharacterAnimation2D;

// A character model standing still in a window, framed by its own camera. It never shows the
// horse.
class CharacterPreview : public NXBehaviour, public CostumeSetters<CharacterPreview> {
 public:
  // The appearance shown.
  RoleDataMini Data;
  // Made when the object starts, drawing into a texture of its own.
  engine::Handle<engine::Camera> ReferenceCamera;
  // Raised when the object starts, once its camera exists.
  std::function<void()> OnStart;

  // Bound on wake-up from the template's objects.
  engine::Handle<CharacterAnimation2D> animation;
  engine::Handle<engine::SceneObject> HeadOut, HairOut, Head, Hair, Body, Wind, Garment, TrangSuc, LeftGar, RightGar,
      LeftArm, RightArm, LeftWeapon, RightWeapon, Coat;
  engine::Handle<engine::SceneObject> LeftWeaponEnhanceEffects, RightWeaponEnhanceEffects;

  Enum::Direction Direction() const { return _Direction; }
  // A changed facing stands again in it; one outside the eight other than NONE faces down.
  void SetDirection(Enum::Direction direction);

  // Hands Data to the animator and stands.
  void ResumeCurrentAction();
  // Hands Data to the animator.
  void UpdateRoleData();
  void InstantStand();

  // The preview's part objects and animator, on the template's root.
  static void BuildTemplate(engine::SceneObject& root);

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The piece setters' reload, 3 frames after the last change.
  void ReloadAnimation();
  friend class CostumeSetters<CharacterPreview>;

  // No facing until one is given, so that the first facing, down included, stands the model.
  Enum::Direction _Direction = Enum::Direction::NONE;
  engine::SequenceId actionSequence = 0;
  engine::SequenceId reloadAnimationSequence = 0;
};

}  // namespace game

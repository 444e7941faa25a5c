#pragma once

#include <string_view>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "world/objects/CharacterAnimation2D.h"

namespace game {

// The part objects of a character model, shared by the world's view and a window's preview. Each
// model lists its parts (a `name`, its own handle `object`, the animator's `layer`), in the order
// they are drawn.
namespace CharacterParts {

inline constexpr const char* kLeftGlow = "LeftWeaponEnhanceEffects";
inline constexpr const char* kRightGlow = "RightWeaponEnhanceEffects";

// Nothing more for a part.
struct Plain {
  template <class... A>
  void operator()(A&&...) const {}
};

// A part object under the model for each part, drawing a sprite layer and then given what `dress`
// adds, followed by the two weapon glows, each outlining its weapon's layer.
template <class Parts, class Extra = Plain>
void Build(engine::Scene& scene, engine::SceneObject& model, const Parts& parts, Extra dress = {}) {
  engine::SpriteRenderer* leftWeapon = nullptr;
  engine::SpriteRenderer* rightWeapon = nullptr;
  for (const auto& part : parts) {
    engine::SceneObject* object = scene.CreateObject(part.name, &model);
    auto* renderer = object->template AddComponent<engine::SpriteRenderer>();
    dress(*object);
    const std::string_view name = part.name;
    if (name == "LeftWeapon") leftWeapon = renderer;
    if (name == "RightWeapon") rightWeapon = renderer;
  }
  scene.CreateObject(kLeftGlow, &model)->AddComponent<WeaponEnhanceEffect_Particle>()->Weapon = leftWeapon;
  scene.CreateObject(kRightGlow, &model)->AddComponent<WeaponEnhanceEffect_Particle>()->Weapon = rightWeapon;
}

// Points the owner's part handles and the animator's layers at the part objects found under the
// model (at nothing without a model or an object), `bind` seeing each part with its object, and
// hands the owner's weapon glows to the animator.
template <class Owner, class Parts, class Extra = Plain>
void Bind(Owner& owner, engine::SceneObject* model, CharacterAnimation2D* animation, const Parts& parts,
          Extra bind = {}) {
  for (const auto& part : parts) {
    engine::SceneObject* object = model ? model->Find(part.name) : nullptr;
    owner.*part.object = object;
    bind(part, object);
    if (animation) animation->*part.layer = object ? object->template GetComponent<engine::SpriteRenderer>() : nullptr;
  }
  owner.LeftWeaponEnhanceEffects = model ? model->Find(kLeftGlow) : nullptr;
  owner.RightWeaponEnhanceEffects = model ? model->Find(kRightGlow) : nullptr;
  if (animation) {
    animation->LeftWeaponEnhanceEffects = WeaponEnhanceEffect_Particle::On(owner.LeftWeaponEnhanceEffects);
    animation->RightWeaponEnhanceEffects = WeaponEnhanceEffect_Particle::On(owner.RightWeaponEnhanceEffects);
  }
}

}  // namespace CharacterParts

}  // namespace game

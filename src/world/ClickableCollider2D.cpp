/*
 * Turns pointer input into clicks on an object's box collider. The press is remembered across
 * frames and counts only if the release hits the same collider.
 */
#include "world/ClickableCollider2D.h"

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "shell/Global.h"
#include "shell/Utils.h"

namespace game {

bool ColliderClick::UnderPointer(const engine::Component& owner) {
  auto* own = owner.gameObject().GetComponent<engine::BoxCollider2D>();
  engine::Camera* camera = Global::MainCamera.get();
  if (!own || !camera || Utils::IsClickOnGUI()) return false;
  engine::Vector2 screen = engine::Input::pointerPosition();
  engine::Vector3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  return engine::BoxCollider2D::FrontMostAt(owner.scene(), {w.x, w.y}) == own;
}

bool ColliderClick::Step(const engine::Component& owner) {
  // The press is recorded before the release is checked, so both may fall in one frame.
  if (engine::Input::GetPointerDown()) pressed_ = UnderPointer(owner);
  if (!engine::Input::GetPointerUp()) return false;
  bool clicked = pressed_ && UnderPointer(owner);
  // Any release ends the press, so one outside the collider can't complete a click later.
  pressed_ = false;
  return clicked;
}

void ClickableCollider2D::Update() {
  // The handler may take the object out of the scene.
  if (click_.Step(*this) && OnClick) OnClick();
}

}  // namespace game

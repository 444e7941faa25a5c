#include "world/ClickableCollider2D.h"

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "shell/Global.h"
#include "shell/Utils.h"

namespace game {

bool ClickableCollider2D::UnderPointer() const {
  auto* own = gameObject().GetComponent<engine::BoxCollider2D>();
  engine::Camera* camera = Global::MainCamera.get();
  if (!own || !camera || Utils::IsClickOnGUI()) return false;
  engine::Vector2 screen = engine::Input::pointerPosition();
  engine::Vector3 w = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  return engine::BoxCollider2D::FrontMostAt(scene(), {w.x, w.y}) == own;
}

void ClickableCollider2D::Update() {
  if (engine::Input::GetPointerDown()) pressed_ = UnderPointer();
  if (!engine::Input::GetPointerUp()) return;
  bool clicked = pressed_ && UnderPointer();
  pressed_ = false;
  // The handler may take the object out of the scene.
  if (clicked && OnClick) OnClick();
}

}  // namespace game

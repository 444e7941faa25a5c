/*
 * Marks an area with a circle drawn by a CircleMaker and a sprite sized to enclose it. SetRadius
 * only stores its value, and the circle's points are worked out from the object's position at the
 * time of drawing, so changes to a visible marker need a Refresh. Start refreshes once, and each
 * later enabling does so again, which brings changes made while hidden onto the screen.
 */
#include "world/AutoFarmAreaDeco.h"

#include <cmath>

#include "engine/LineRenderer.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "world/CircleMaker.h"

namespace game {

// The circle maker finds its line renderer when it wakes, so the renderer comes first. The
// square's picture belongs to the scene that carries the marker.
void AutoFarmAreaDeco::BuildTemplate(engine::SceneObject& root) {
  root.AddComponent<engine::LineRenderer>();
  auto* maker = root.AddComponent<CircleMaker>();
  auto* square = root.AddComponent<engine::SpriteRenderer>();
  auto* deco = root.AddComponent<AutoFarmAreaDeco>();
  deco->_Maker = maker;
  deco->_Square = square;
}

float AutoFarmAreaDeco::Radius() const {
  const CircleMaker* maker = _Maker.get();
  return maker ? maker->Radius : 0;
}

void AutoFarmAreaDeco::SetRadius(float radius) {
  if (CircleMaker* maker = _Maker.get()) maker->Radius = std::isfinite(radius) && radius > 0 ? radius : 0;
}

engine::Vector2 AutoFarmAreaDeco::Position() const {
  const engine::Vector3& at = transform().localPosition;
  return {at.x, at.y};
}

void AutoFarmAreaDeco::SetPosition(const engine::Vector2& position) {
  transform().localPosition = {position.x, position.y, 0};
}

void AutoFarmAreaDeco::Refresh() {
  if (CircleMaker* maker = _Maker.get()) maker->Render();
  if (engine::SpriteRenderer* square = _Square.get()) {
    square->drawMode = engine::SpriteDrawMode::Sliced;
    // The side is the diameter: a radius of 10 gives a square of 20 by 20.
    const float side = 2 * Radius();
    square->size = {side, side};
  }
}

void AutoFarmAreaDeco::Show() { gameObject().SetActive(true); }
void AutoFarmAreaDeco::Hide() { gameObject().SetActive(false); }

void AutoFarmAreaDeco::Start() {
  isStarted = true;
  Refresh();
}

void AutoFarmAreaDeco::OnEnable() {
  // Enabling before Start draws nothing; Start sets the flag and does the first refresh itself.
  if (isStarted) Refresh();
}

}  // namespace game

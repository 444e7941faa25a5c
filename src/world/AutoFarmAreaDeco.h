#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CircleMaker;

// Marks the area of automatic fighting on the map: a circle of `Radius` round the object and the
// square that holds it.
class AutoFarmAreaDeco : public engine::Component {
 public:
  static void BuildTemplate(engine::SceneObject& root);

  engine::Handle<CircleMaker> _Maker;
  engine::Handle<engine::SpriteRenderer> _Square;
  bool isStarted = false;

  // The circle maker's radius; 0 without one.
  float Radius() const;
  // A negative or non-finite radius counts as 0, so the circle and the square never disagree.
  // Takes effect on the next Refresh.
  void SetRadius(float radius);
  // The object's local x and y.
  engine::Vector2 Position() const;
  void SetPosition(const engine::Vector2& position);

  // Redraws the circle and sizes the square to it; a part the template lacks is skipped.
  void Refresh();
  void Show();
  void Hide();

 protected:
  void Start() override;
  void OnEnable() override;
};

}  // namespace game

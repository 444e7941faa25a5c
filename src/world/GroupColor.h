#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class SceneObject;
}

namespace game {

// Tints and fades a group of renderers together (a model's parts). Each target takes its sprite
// renderer, else its image, else its text; one with none of them, or gone, is skipped.
class GroupColor : public engine::Component {
 public:
  // Set by the template.
  std::vector<engine::Handle<engine::SceneObject>> TargetObjects;

  float Alpha() const { return alpha_; }
  // Keeps each target's own red, green and blue.
  void SetAlpha(float alpha);
  const engine::Color& Color() const { return color_; }
  // The colour's red, green and blue with the group's alpha: the colour's own alpha is not used.
  void SetColor(const engine::Color& color);

 private:
  void ChangeAlpha();
  void ChangeColor();

  float alpha_ = 1;
  engine::Color color_;
};

}  // namespace game

#pragma once

#include <string>

#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "shell/NXBehaviour.h"

namespace game {

class UIAnimatedSprite;

// The resident loading frame of the main canvas: a hint under a busy animation, shown and hidden,
// never destroyed; the animation runs while it is shown.
class UILoadingProgress : public NXBehaviour {
 public:
  // Set where the frame is built.
  engine::Handle<engine::Label> UIText_Hint;
  engine::Handle<UIAnimatedSprite> UIAnimatedSprite_Busy;

  const std::string& Hint() const { return hint_; }
  void SetHint(std::string hint);
  bool Visible() const { return gameObject().activeSelf(); }
  void Show();
  void Hide();

 protected:
  void Start() override;

 private:
  std::string hint_;
};

}  // namespace game

#pragma once

#include <string>

#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "shell/NXBehaviour.h"

namespace game {

// The resident loading frame of the main canvas: a hint under a busy picture, shown and hidden,
// never destroyed. The picture does not animate yet.
class UILoadingProgress : public NXBehaviour {
 public:
  // Set where the frame is built.
  engine::Handle<engine::Label> UIText_Hint;

  const std::string& Hint() const { return hint_; }
  void SetHint(std::string hint);
  bool Visible() const { return gameObject().activeSelf(); }
  void Show();
  void Hide();

 private:
  std::string hint_;
};

}  // namespace game

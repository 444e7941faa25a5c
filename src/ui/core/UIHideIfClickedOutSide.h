#pragma once

#include <functional>

#include "shell/NXBehaviour.h"

namespace game {

// A panel that closes when the player presses anywhere outside it: it hides a tenth of a second
// after the press, then runs Hidden.
class UIHideIfClickedOutSide : public NXBehaviour {
 public:
  static constexpr float kHideDelay = 0.1f;
  std::function<void()> Hidden;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  engine::Sequence HideLater();
  bool hiding_ = false;
};

}  // namespace game

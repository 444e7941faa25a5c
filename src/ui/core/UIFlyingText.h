#pragma once

#include "shell/NXBehaviour.h"

namespace game {

// A floating gain text. Its rise and fade come with the floating texts of the world; here it only
// shows itself when played.
class UIFlyingText : public NXBehaviour {
 public:
  void Play() { gameObject().SetActive(true); }
};

}  // namespace game

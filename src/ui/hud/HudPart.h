#pragma once

#include "engine/SceneObject.h"
#include "shell/NXBehaviour.h"

namespace game {

// A part of the head-up display: shown while its object is active. It stays made when hidden.
class HudPart : public NXBehaviour {
 public:
  bool Visible() const { return gameObject().activeSelf(); }
  void SetVisible(bool on) { gameObject().SetActive(on); }
};

}  // namespace game

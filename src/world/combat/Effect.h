#pragma once

#include <optional>

#include "data/SkillData.h"
#include "shell/NXBehaviour.h"

namespace game {

// A state effect shown on the map, such as the click-move mark. Only what its makers set is
// here; the animation comes with the effects.
class Effect : public NXBehaviour {
 public:
  std::optional<StateEffectXML> Data;
  int Refreshes = 0;
  int Plays = 0;
  // 1 opaque; the click mark shows through (0.5) under a cover.
  float Transparency = 1;

  void RefreshAction() { ++Refreshes; }
  void Play() { ++Plays; }
};

}  // namespace game

#pragma once

#include "shell/NXBehaviour.h"

namespace game {

// A character model standing still in a window. For now only its place in the role preview
// manager; its model, camera and animation come with the previews.
class CharacterPreview : public NXBehaviour {
 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game

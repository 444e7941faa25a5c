#pragma once

#include "shell/NXBehaviour.h"

namespace game {

// A monster model standing still in a window. For now only its place in the monster preview
// manager; its model, camera and animation come with the previews.
class MonsterPreview : public NXBehaviour {
 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game

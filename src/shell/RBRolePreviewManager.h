#pragma once

#include <memory>

#include "shell/ChainOfResponsibility.h"

namespace game {

class CharacterPreview;

// The role previews shown in windows; each preview adds itself when it wakes and removes itself
// when it is destroyed. A new, empty manager comes with every start of the game.
class RBRolePreviewManager : public ChainOfResponsibility<CharacterPreview*> {
 public:
  static RBRolePreviewManager* Instance() { return instance_.get(); }
  static void NewInstance() { instance_ = std::make_unique<RBRolePreviewManager>(); }
  static void Reset() { instance_.reset(); }

  // Destroys the scene object of every listed preview, then empties the list (the scene is being
  // cleared).
  void RemoveAllInstances();

 private:
  static inline std::unique_ptr<RBRolePreviewManager> instance_;
};

}  // namespace game

#pragma once

#include <memory>

#include "shell/ChainOfResponsibility.h"

namespace game {

class MonsterPreview;

// The monster previews shown in windows; each preview adds itself when it wakes and removes itself
// when it is destroyed. A new, empty manager comes with every start of the game.
class RBMonsterPreviewManager : public ChainOfResponsibility<MonsterPreview*> {
 public:
  static RBMonsterPreviewManager* Instance() { return instance_.get(); }
  static void NewInstance() { instance_ = std::make_unique<RBMonsterPreviewManager>(); }
  static void Reset() { instance_.reset(); }

 private:
  static inline std::unique_ptr<RBMonsterPreviewManager> instance_;
};

}  // namespace game

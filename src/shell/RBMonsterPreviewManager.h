#pragma once

#include <memory>

namespace game {

// Keeps the monster previews shown in windows. Its previews come with the preview windows.
class RBMonsterPreviewManager {
 public:
  static RBMonsterPreviewManager* Instance() { return instance_.get(); }
  static void NewInstance() { instance_ = std::make_unique<RBMonsterPreviewManager>(); }
  static void Reset() { instance_.reset(); }

 private:
  static inline std::unique_ptr<RBMonsterPreviewManager> instance_;
};

}  // namespace game

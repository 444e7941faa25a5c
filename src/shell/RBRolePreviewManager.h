#pragma once

#include <memory>

namespace game {

// Keeps the role previews shown in windows. Its previews come with the preview windows.
class RBRolePreviewManager {
 public:
  static RBRolePreviewManager* Instance() { return instance_.get(); }
  static void NewInstance() { instance_ = std::make_unique<RBRolePreviewManager>(); }
  static void Reset() { instance_.reset(); }

 private:
  static inline std::unique_ptr<RBRolePreviewManager> instance_;
};

}  // namespace game

#pragma once

#include <memory>

namespace game {

// Automatic travel across maps. Only its state is here; the walk itself comes with automatic
// play. One instance, made on first use.
class AutoPathManager {
 public:
  static AutoPathManager* Instance() {
    if (!instance_) instance_ = std::make_unique<AutoPathManager>();
    return instance_.get();
  }
  static void Reset() { instance_.reset(); }

  bool IsAutoPathing = false;

  // Stops the cross-map walk in progress.
  void StopAutoPath() { IsAutoPathing = false; }

 private:
  static inline std::unique_ptr<AutoPathManager> instance_;
};

}  // namespace game

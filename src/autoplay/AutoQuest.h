#pragma once

#include <memory>

namespace game {

// Automatic questing. Only its state is here; the questing itself comes with automatic play. One
// instance, made on first use.
class AutoQuest {
 public:
  static AutoQuest* Instance() {
    if (!instance_) instance_ = std::make_unique<AutoQuest>();
    return instance_.get();
  }
  static void Reset() { instance_.reset(); }

  bool IsAutoQuesting = false;

  void StopAutoQuest() { IsAutoQuesting = false; }

 private:
  static inline std::unique_ptr<AutoQuest> instance_;
};

}  // namespace game

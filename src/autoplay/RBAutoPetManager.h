#pragma once

#include <memory>

namespace game {

class GSprite;

// The companion's automatic behaviour. Only its state is here: the companion it drives and
// whether it runs; its position reports and decisions come with automatic play. One instance,
// made with the game screen.
class RBAutoPetManager {
 public:
  static RBAutoPetManager* Instance() { return instance_.get(); }
  static void NewInstance() { instance_ = std::make_unique<RBAutoPetManager>(); }
  static void Reset() { instance_.reset(); }

  // The leader's own companion, once shown.
  std::weak_ptr<GSprite> Pet;
  bool Running = false;

  // Runs again after a map load.
  void Restart() { Running = true; }
  // Stops and forgets the companion.
  void Clear() {
    Running = false;
    Pet.reset();
  }

 private:
  static inline std::unique_ptr<RBAutoPetManager> instance_;
};

}  // namespace game

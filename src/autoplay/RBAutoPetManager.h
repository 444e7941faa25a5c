#pragma once

#include <cstdint>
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
  // The companion's last cast, written by the combat handlers (wall-clock milliseconds).
  std::int64_t LastUseSkillTick = 0;
  std::int64_t LastUseSkillNoAffectAtkSpeedTick = 0;
  std::int32_t LastUseSkillID = -1;
  // A companion skill request awaits the server.
  bool IsWaitingToUseSkill = false;

  // What the companion attacks; none is idle.
  std::shared_ptr<GSprite> Target() const { return target_.lock(); }
  // A new target stops the companion where it is; the same one again changes nothing.
  void Target(const std::shared_ptr<GSprite>& target);

  // Runs again after a map load.
  void Restart() { Running = true; }
  // Stops and forgets the companion and its target.
  void Clear() {
    Running = false;
    Pet.reset();
    target_.reset();
    LastUseSkillID = -1;
    IsWaitingToUseSkill = false;
  }

 private:
  static inline std::unique_ptr<RBAutoPetManager> instance_;
  std::weak_ptr<GSprite> target_;
};

}  // namespace game

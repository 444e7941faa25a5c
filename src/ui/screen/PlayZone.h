#pragma once

#include <atomic>

#include "engine/Handle.h"
#include "shell/NXBehaviour.h"

namespace game {

// The game screen controller. The shell reaches it only to close the game connection on quit;
// the rest of it comes with the game screen.
class PlayZone : public NXBehaviour {
 public:
  static PlayZone* Instance() { return instance_.get(); }
  void CloseSocket();

  // Pings sent and not yet answered; every received command and an accepted login reset it.
  static inline std::atomic<int> InWaitPingCount{0};
  // Set by an accepted login and by the ping reply.
  static inline std::atomic<bool> IsSpeedCheck{false};

  static void Reset() {
    InWaitPingCount = 0;
    IsSpeedCheck = false;
  }

 protected:
  void Awake() override { instance_ = this; }

 private:
  static inline engine::Handle<PlayZone> instance_;
};

}  // namespace game

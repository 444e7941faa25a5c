#pragma once

#include <atomic>

#include "engine/Handle.h"
#include "shell/NXBehaviour.h"

namespace game {

// The game screen controller. The shell reaches it to close the game connection on quit and, on
// each later map change, to load the new map.
class PlayZone : public NXBehaviour {
 public:
  static PlayZone* Instance() { return instance_.get(); }
  void CloseSocket();
  // Logs the request: the world scene is not loaded here.
  void LoadScene(int mapCode, float x, float y, float direction);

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

#pragma once

#include "engine/Handle.h"
#include "shell/NXBehaviour.h"

namespace game {

// The game screen controller. The shell reaches it only to close the game connection on quit;
// the rest of it comes with the game screen.
class PlayZone : public NXBehaviour {
 public:
  static PlayZone* Instance() { return instance_.get(); }
  void CloseSocket();

 protected:
  void Awake() override { instance_ = this; }

 private:
  static inline engine::Handle<PlayZone> instance_;
};

}  // namespace game

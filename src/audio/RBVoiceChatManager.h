#pragma once

#include "engine/Handle.h"
#include "shell/NXBehaviour.h"

namespace game {

// The voice chat of the game screen, on the screen's own object: it lives while the screen does.
class RBVoiceChatManager : public NXBehaviour {
 public:
  // The manager of the game screen, or null outside the game.
  static RBVoiceChatManager* Instance() { return instance_.get(); }

 protected:
  void Awake() override {
    if (!instance_) instance_ = this;
  }
  void OnDestroy() override {
    if (instance_.get() == this) instance_.Reset();
  }

 private:
  static inline engine::Handle<RBVoiceChatManager> instance_;
};

}  // namespace game

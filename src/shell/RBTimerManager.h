#pragma once

#include <functional>

#include "engine/Handle.h"
#include "shell/NXBehaviour.h"

namespace game {

// Delayed actions on the main thread.
class RBTimerManager : public NXBehaviour {
 public:
  static RBTimerManager* Instance() { return instance_.get(); }

  // Runs the action once, after the delay in seconds of game time; a delay of 0 means the next
  // frame. Cannot be cancelled.
  void SetTimeout(float delay, std::function<void()> action);

 protected:
  void Awake() override { instance_ = this; }

 private:
  static engine::Sequence Delay(float delay, std::function<void()> action);
  static inline engine::Handle<RBTimerManager> instance_;
};

}  // namespace game

#pragma once

#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"

namespace game {

// Applies changed system settings to the world objects already on screen, one view a frame, so
// that a crowded map does not stall on a settings change.
class RBBackgroundWorkManager : public NXBehaviour {
 public:
  // Objects refreshed before a frame is waited.
  static constexpr int ExecuteSystemSettingMaxObjectsPerFrame = 1;

  static RBBackgroundWorkManager* Instance() { return instance_.get(); }

  // Stops a pass still running and starts a new one: the leader first, then other players, bots,
  // monsters and NPCs as registered now. Objects gone by their turn are skipped.
  void ExecuteSystemSetting();
  bool Running() const { return running_ != 0 && sequences().Running(running_); }

 protected:
  void Awake() override { instance_ = this; }
  void OnDestroy() override {
    if (instance_.get() == this) instance_.Reset();
  }

 private:
  engine::Sequence ExecuteSystemSettingPass();

  engine::SequenceId running_ = 0;
  static inline engine::Handle<RBBackgroundWorkManager> instance_;
};

}  // namespace game

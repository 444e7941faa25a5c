#pragma once

#include "engine/Handle.h"
#include "shell/NXBehaviour.h"

namespace game {

// The movement storyboard of world objects: the host of their path sequences. Only the host is
// here; the storyboards themselves come with automatic play.
class RBStoryBoard : public NXBehaviour {
 public:
  static RBStoryBoard* Instance() { return instance_.get(); }

 protected:
  void Awake() override { instance_ = this; }

 private:
  static inline engine::Handle<RBStoryBoard> instance_;
};

}  // namespace game

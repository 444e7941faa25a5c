#pragma once

#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Label.h"
#include "shell/NXBehaviour.h"

namespace game {

// The resident list of short feedback lines on the main canvas, newest last. Lines do not fade
// yet: each stays until newer ones push it out.
class UINotificationTip : public NXBehaviour {
 public:
  // A new line under the tip; the oldest go at once while the tip is full.
  void AddText(std::string text);

  // The lines on screen, oldest first.
  const std::vector<engine::Handle<engine::Label>>& listContents() const { return listContents_; }

 private:
  static constexpr int kMaxCapacity = 4;
  std::vector<engine::Handle<engine::Label>> listContents_;
};

}  // namespace game

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "shell/NXBehaviour.h"
#include "ui/core/UIFadeOutText.h"

namespace game {

// The resident list of short feedback lines on the main canvas, newest last: each line fades
// away, and the oldest go at once while the tip is full.
class UINotificationTip : public NXBehaviour {
 public:
  // The template of one line (a UIFadeOutText), by its full template name.
  std::string LineTemplate;

  // A new line under the tip; without the line template an error naming it and no line.
  void AddText(std::string text);

  std::int32_t MaxCapacity() const { return _MaxCapacity; }
  // Below 1 counts as 1. Removes the oldest lines at once while the tip is at the new limit.
  void SetMaxCapacity(std::int32_t capacity);

  // The lines on screen, oldest first.
  const std::vector<engine::Handle<UIFadeOutText>>& listContents() const { return listContents_; }

 private:
  void RemoveOldestWhileFull();
  void Rebuild();

  std::int32_t _MaxCapacity = 4;
  std::vector<engine::Handle<UIFadeOutText>> listContents_;
};

}  // namespace game

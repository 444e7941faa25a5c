#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Label.h"

namespace engine {

// A list of texts with one of them chosen. Only a player's choice is reported: what the code
// selects itself (a placeholder after filling the list) runs no listener.
class Dropdown : public Component {
 public:
  bool interactable = true;
  Event<int> onValueChanged;
  // Shows the chosen option's text, when set.
  Handle<Label> captionText;

  const std::vector<std::string>& options() const { return options_; }
  // The chosen option's index; -1 while there is none.
  int value() const { return value_; }
  // No options, nothing chosen.
  void ClearOptions();
  // Appended; the first option is chosen when there was none.
  void AddOptions(const std::vector<std::string>& texts);
  // Chooses without reporting; an index past either end chooses the nearest option.
  void SetValueWithoutNotify(int index);
  // A player's choice of an option: only while active, enabled and interactable, and only for an
  // option that exists. The listeners run when the choice changed. Returns whether it acted.
  bool Choose(int index);

 private:
  void ShowCaption();
  std::vector<std::string> options_;
  int value_ = -1;
};

}  // namespace engine

#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace engine {

class ToggleGroup;

// An on/off switch, alone or one of an exclusive group.
class Toggle : public Component {
 public:
  bool interactable = true;
  Event<bool> onValueChanged;

  bool isOn() const { return on_; }
  // Listeners run when the state changes. In a group, switching one on switches the group's
  // other one off first (its listeners run before this one's); switching the last one off is
  // refused unless the group allows all off.
  void SetIsOn(bool on);
  // A press: flips the state, only while active, enabled and interactable. Returns whether it acted.
  bool Click();

  ToggleGroup* group() const { return group_.get(); }
  // Leaves the old group; joining one while on switches the group's other one off.
  void SetGroup(ToggleGroup* group);

 private:
  bool on_ = false;
  Handle<ToggleGroup> group_;
};

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  // The live members that are on, in the order they joined.
  std::vector<Toggle*> ActiveToggles() const;
  bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
  // Every member off, whatever allowSwitchOff says.
  void SetAllTogglesOff();

 private:
  friend class Toggle;
  void Join(Toggle* toggle);
  void Leave(const Toggle* toggle);
  void TurnOffOthers(const Toggle* keep);
  bool forcingOff_ = false;
  std::vector<Handle<Toggle>> members_;
};

}  // namespace engine

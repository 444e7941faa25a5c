/*
 * Switches toggles on and off and keeps at most one on in a group. Every change goes through
 * SetIsOn, which asks the group to turn the others off first; forcingOff_ lets those calls past
 * the rule against switching the last one off.
 */
#include "engine/Toggle.h"

#include <algorithm>

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (on == on_) return;
  ToggleGroup* g = group_.get();
  if (g && !on && !g->allowSwitchOff && !g->forcingOff_) return;
  if (g && on) g->TurnOffOthers(this);
  // Stored before the listeners run, so they read the new state.
  on_ = on;
  onValueChanged.Invoke(on_);
}

bool Toggle::Click() {
  if (!interactable || !isActiveAndEnabled() || destroyed()) return false;
  SetIsOn(!on_);
  return true;
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group == group_.get()) return;
  if (ToggleGroup* old = group_.get()) old->Leave(this);
  group_ = group;
  if (group) {
    group->Join(this);
    if (on_) group->TurnOffOthers(this);
  }
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const auto& m : members_) {
    if (Toggle* t = m.get(); t && t->isOn()) on.push_back(t);
  }
  return on;
}

void ToggleGroup::SetAllTogglesOff() {
  forcingOff_ = true;
  // ActiveToggles returns a new list, so a listener that makes a toggle join or leave does not
  // disturb this loop.
  for (Toggle* t : ActiveToggles()) t->SetIsOn(false);
  forcingOff_ = false;
}

void ToggleGroup::Join(Toggle* toggle) {
  std::erase_if(members_, [](const Handle<Toggle>& m) { return !m; });
  members_.emplace_back(toggle);
}

void ToggleGroup::Leave(const Toggle* toggle) {
  std::erase_if(members_, [toggle](const Handle<Toggle>& m) { return !m || m.get() == toggle; });
}

void ToggleGroup::TurnOffOthers(const Toggle* keep) {
  forcingOff_ = true;
  for (Toggle* t : ActiveToggles()) {
    if (t != keep) t->SetIsOn(false);
  }
  forcingOff_ = false;
}

}  // namespace engine

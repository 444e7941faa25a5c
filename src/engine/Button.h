#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {

class Button : public Component {
 public:
  bool interactable = true;
  Event<> onClick;

  // A press: runs the listeners only while the button is active, enabled and interactable.
  // Returns whether it acted.
  bool Click();
};

}  // namespace engine

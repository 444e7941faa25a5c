#pragma once

#include <functional>

#include "shell/DispatcherTimer.h"
#include "shell/NXBehaviour.h"

namespace game {

// The server list window (template "SelectServer/UISelectServer").
class UISelectServer : public NXBehaviour {
 public:
  // Raised once a server is chosen and its addresses are in the launch values.
  std::function<void(engine::Component* sender, const EventArgs& e)> NextStep;
};

}  // namespace game

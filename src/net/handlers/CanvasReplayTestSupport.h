#pragma once

// A replay whose notifications and loading frame the cases' tests read.

#include <string>
#include <vector>

#include "net/handlers/ReplayTestSupport.h"
#include "ui/core/UILoadingProgress.h"
#include "ui/core/UINotificationTip.h"

namespace game::testing {

// A replay with the main canvas whose notification tip keeps every line.
struct CanvasReplay : Replay {
  CanvasReplay() {
    WithCanvas();
    canvas->UINotificationTip->SetMaxCapacity(1000);
  }
  std::string LastNotification() const {
    auto texts = Notifications();
    return texts.empty() ? std::string() : texts.back();
  }
  UILoadingProgress& LoadingFrame() const { return *canvas->UILoadingProgress; }
};

}  // namespace game::testing

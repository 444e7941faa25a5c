#pragma once

// List payloads, and a replay whose notifications and loading frame the cases' tests read.

#include <string>
#include <vector>

#include "net/handlers/ReplayTestSupport.h"
#include "ui/core/UILoadingProgress.h"
#include "ui/core/UINotificationTip.h"

namespace game::testing {

// A list payload: each record an entry of repeated field 1.
template <class T>
std::string ListPayload(const std::vector<T>& entries) {
  std::string out;
  for (const T& e : entries) {
    std::string bytes = e.SerializeAsString();
    out.push_back('\x0A');
    for (std::size_t n = bytes.size(); ; n >>= 7) {
      if (n < 0x80) {
        out.push_back(static_cast<char>(n));
        break;
      }
      out.push_back(static_cast<char>((n & 0x7F) | 0x80));
    }
    out += bytes;
  }
  return out;
}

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

#pragma once

// A replay whose game screen has the main canvas, so that the notifications and the loading frame
// the cases show can be read.

#include <string>
#include <vector>

#include "net/handlers/ReplayTestSupport.h"
#include "shell/FirstScene.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/PopupTemplates.h"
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

struct CanvasReplay : Replay {
  CanvasManager* canvas = nullptr;

  CanvasReplay() {
    RegisterPopupTemplates();
    canvas = FirstScene::BuildMainCanvas(*w.loop.scene().CreateObject("Scene"));
    canvas->UINotificationTip->SetMaxCapacity(1000);
  }
  // The notification tip's lines, oldest first.
  std::vector<std::string> Notifications() const {
    std::vector<std::string> texts;
    for (const auto& line : canvas->UINotificationTip->listContents()) texts.push_back(line->UIText->text());
    return texts;
  }
  std::string LastNotification() const {
    auto texts = Notifications();
    return texts.empty() ? std::string() : texts.back();
  }
  UILoadingProgress& LoadingFrame() const { return *canvas->UILoadingProgress; }
};

}  // namespace game::testing

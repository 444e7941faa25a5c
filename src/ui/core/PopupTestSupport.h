#pragma once

// A main canvas with the popups' templates, for tests of the popups and their openers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "shell/FirstScene.h"
#include "shell/ResetGameState.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/PopupTemplates.h"
#include "ui/core/UINotificationTip.h"

namespace game {

// The windows of one kind on a canvas's on-top layer, oldest first.
template <class T>
std::vector<T*> OnTopOf(const CanvasManager& canvas) {
  std::vector<T*> found;
  for (engine::Transform* child : canvas.OnTopUIRoot->transform().children()) {
    if (child->gameObject().destroyed()) continue;
    if (T* window = child->gameObject().GetComponent<T>()) found.push_back(window);
  }
  return found;
}

// The lines of a canvas's notification tip.
inline std::vector<std::string> NotificationsOf(const CanvasManager& canvas) {
  std::vector<std::string> texts;
  for (const auto& line : canvas.UINotificationTip->listContents()) texts.push_back(line->UIText->text());
  return texts;
}

struct PopupTest : ::testing::Test {
  PopupTest() { RegisterPopupTemplates(); }
  ~PopupTest() override {
    engine::Templates::Reset();
    ResetGameState();
  }

  // The windows of one kind on the on-top layer, oldest first.
  template <class T>
  std::vector<T*> OnTop() const {
    return OnTopOf<T>(*canvas);
  }
  // The one window of that kind on the on-top layer; a failure when there is not exactly one.
  template <class T>
  T* Only() const {
    std::vector<T*> found = OnTop<T>();
    EXPECT_EQ(found.size(), 1u);
    return found.size() == 1 ? found[0] : nullptr;
  }
  // The notification tip's lines.
  std::vector<std::string> Notifications() const { return NotificationsOf(*canvas); }

  engine::TestLoop loop;
  CanvasManager* canvas = FirstScene::BuildMainCanvas(*loop.scene().CreateObject("Scene"));
};

}  // namespace game

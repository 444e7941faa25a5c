#pragma once

// A frame loop with pointer presses and moves, and panels to press on, for the tests of widgets
// that follow the pointer.

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/TestLoop.h"

namespace game::testing {

struct PointerTest : ::testing::Test {
  ~PointerTest() override { engine::Input::Reset(); }
  // A 200 x 100 panel in the middle of the screen: x 540..740, y 310..410.
  engine::SceneObject* Panel() {
    engine::SceneObject* object = loop.scene().CreateObject("Panel");
    object->AddComponent<engine::RectTransform>()->sizeDelta = {200, 100};
    return object;
  }
  void Press(float x, float y) {
    engine::Input::PointerDown({x, y});
    loop.Step(0.05f);
  }
  void Move(float x, float y) {
    engine::Input::PointerMove({x, y});
    loop.Step(0.05f);
  }
  engine::TestLoop loop;
};

}  // namespace game::testing

/*
 * Holds a button for a number of 0.1 s frames, releases it and compares the order of the
 * callbacks, logged as one letter each.
 */
#include "ui/core/UIHoverableObject.h"

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/TestLoop.h"

namespace game {
namespace {

TEST(UIHoverableObjectTest, ShortPressClicksLongPressHoversAndContinuousHoldTicks) {
  struct Case {
    bool continuous;
    int frames;  // of 0.1 s held before the release
    const char* log;
  } cases[] = {
      {false, 2, "C"},
      {false, 6, "HE"},
      {true, 2, "C"},
      {true, 8, "HHHTHE"},  // hovers from 0.5 s, a tick after 0.2 s more
  };
  for (const Case& c : cases) {
    engine::TestLoop loop;
    auto* hold = loop.scene().CreateObject("button")->AddComponent<UIHoverableObject>();
    // Set between the fourth and fifth frame, so rounding in the summed time cannot move the first
    // hover off the fifth.
    hold->_HoverDuration = 0.45f;
    hold->_Continuously = c.continuous;
    hold->_HoverTick = 0.2f;
    std::string log;
    hold->Hover = [&] { log += "H"; };
    hold->Tick = [&] { log += "T"; };
    hold->HoverEnd = [&] { log += "E"; };
    hold->Click = [&] { log += "C"; };
    // One frame passes before the press, so it does not count towards the hold.
    loop.Step(0.1f);
    hold->PointerDown();
    loop.Steps(c.frames, 0.1f);
    hold->PointerUp();
    EXPECT_EQ(log, c.log) << c.continuous << " " << c.frames;
  }
}

}  // namespace
}  // namespace game

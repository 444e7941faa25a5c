/*
 * Drives a drag with simulated pointer input and checks the frame's anchored position after an
 * accepted move, a refused one, and moves that must do nothing after a release or a press
 * elsewhere.
 */
#include "ui/core/UIDragablePanel.h"

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "ui/core/PointerTestSupport.h"

namespace game {
namespace {

using DragTest = testing::PointerTest;

TEST_F(DragTest, ADragMovesTheFrameUnlessACornerWouldLeaveTheScreen) {
  engine::SceneObject* frame = Panel();
  auto* handle = frame->AddComponent<UIDragablePanel>();
  handle->frame = frame->GetComponent<engine::RectTransform>();
  auto* rect = frame->GetComponent<engine::RectTransform>();
  Press(600, 350);
  Move(650, 370);
  EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{50, 20}));
  Move(650, 700);  // the top would pass 720
  EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{50, 20}));
  // Counted from the refused position: (650, 700) to (640, 650) is (-10, -50), which takes (50,
  // 20) to (40, -30).
  Move(640, 650);
  EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{40, -30}));
  engine::Input::PointerUp();
  loop.Step(0.05f);
  Move(0, 0);
  EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{40, -30})) << "released";
  Press(100, 100);  // a press off the handle drags nothing
  Move(150, 150);
  EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{40, -30}));
}

}  // namespace
}  // namespace game

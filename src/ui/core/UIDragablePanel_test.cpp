#include "ui/core/UIDragablePanel.h"

#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/TestLoop.h"

namespace game {
namespace {

struct DragTest : ::testing::Test {
  ~DragTest() override { engine::Input::Reset(); }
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

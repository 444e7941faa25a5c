/*
 * Checks that a window list is laid out again when rows are added or dropped after its first
 * layout, and that an unknown template gives null. The world registers a row template, builds a
 * list on a canvas and steps once, so later changes meet a list already laid out.
 */
#include "ui/core/WindowRows.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/TestLoop.h"
#include "shell/NXBehaviour.h"

namespace game {
namespace {

class WindowRowsTestRow : public NXBehaviour {
 public:
  // Read by the AddWindowRow form that takes no template name.
  static constexpr const char* kTemplate = "Test/WindowRowsTestRow";
};

struct WindowRowsWorld {
  // Declared before the loop and so destroyed after it: the scene is gone by the time the shared
  // template registry is emptied.
  struct Restart {
    ~Restart() { engine::Templates::Reset(); }
  } restart;
  engine::TestLoop loop;
  engine::SceneObject* list = nullptr;

  WindowRowsWorld() {
    engine::Templates::Register(std::string(CanvasManager::kTemplateFolder) + WindowRowsTestRow::kTemplate,
                                [](engine::SceneObject& root) {
                                  root.AddComponent<engine::RectTransform>()->sizeDelta = {100, 20};
                                  root.AddComponent<WindowRowsTestRow>();
                                });
    engine::SceneObject* canvas = loop.scene().CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    list = loop.scene().CreateObject("List", canvas);
    auto* rect = list->AddComponent<engine::RectTransform>();
    // Anchored at the canvas's bottom left corner, so with a height of 200 the list's top lies at
    // y 200.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
    rect->sizeDelta = {100, 200};
    list->AddComponent<engine::VerticalLayoutGroup>();
    loop.Step();
  }
  static float Top(const WindowRowsTestRow* row) { return row->gameObject().GetComponent<engine::RectTransform>()->worldCorners()[1].y; }
};

// Rows added or dropped after the list was first laid out take their places at the frame's end.
TEST(WindowRowsTest, AListIsLaidOutAgainAfterItsRowsChange) {
  WindowRowsWorld w;
  std::vector<engine::Handle<WindowRowsTestRow>> first{AddWindowRow<WindowRowsTestRow>(w.list, "test")};
  w.loop.Step();
  WindowRowsTestRow* second = AddWindowRow<WindowRowsTestRow>(w.list, "test");
  ASSERT_TRUE(first[0] && second);
  w.loop.Step();
  // Rows are 20 high and stack downwards from 200, which puts the second one's top at 180.
  EXPECT_EQ(WindowRowsWorld::Top(first[0].get()), 200);
  EXPECT_EQ(WindowRowsWorld::Top(second), 180) << "under the first";

  DropWindowRows(first);
  w.loop.Step();
  EXPECT_EQ(WindowRowsWorld::Top(second), 200) << "moved up into the dropped row's place";
  EXPECT_EQ(AddWindowRow<WindowRowsTestRow>(w.list, "Test/Missing", "test"), nullptr);
}

}  // namespace
}  // namespace game

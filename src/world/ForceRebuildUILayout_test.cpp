/*
 * Builds the same panel with and without the forced layout and compares where its child finds
 * itself in its first Update. By the end of the frame both must agree.
 */
#include "world/ForceRebuildUILayout.h"

#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/TestLoop.h"

namespace game {
namespace {

// What a child's first frame sees of where its layout put it.
struct FirstFrameProbe : engine::Component {
  // A negative x means nothing is recorded yet; a reading of 0 or more is kept.
  engine::Vector2 seen{-1, -1};
  void Update() override {
    if (seen.x < 0) seen = gameObject().GetComponent<engine::RectTransform>()->worldCorners()[1];
  }
};

TEST(ForceRebuildUILayoutTest, TheChildrenArePlacedBeforeTheFirstFrameRuns) {
  for (bool forced : {false, true}) {
    engine::TestLoop loop;
    engine::SceneObject* canvas = loop.scene().CreateObject("MainCanvas");
    canvas->AddComponent<engine::Canvas>();
    engine::SceneObject* panel = loop.scene().CreateObject("Panel", canvas);
    auto* rect = panel->AddComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
    rect->anchoredPosition = {100, 100};
    rect->sizeDelta = {300, 200};
    panel->AddComponent<engine::VerticalLayoutGroup>();
    // Added before the item exists, but its Start runs in the step below, when the child is there
    // to be placed.
    if (forced) panel->AddComponent<ForceRebuildUILayout>();
    engine::SceneObject* item = loop.scene().CreateObject("Item", panel);
    item->AddComponent<engine::RectTransform>()->sizeDelta = {50, 30};
    auto* probe = item->AddComponent<FirstFrameProbe>();
    loop.Step();
    // The panel's lower left corner is at 100, 100 and it is 200 high, so its first child's top
    // left corner belongs at 100, 300.
    EXPECT_EQ(probe->seen == (engine::Vector2{100, 300}), forced) << probe->seen.x << ", " << probe->seen.y;
    EXPECT_EQ(item->GetComponent<engine::RectTransform>()->worldCorners()[1], (engine::Vector2{100, 300}));
  }
}

}  // namespace
}  // namespace game

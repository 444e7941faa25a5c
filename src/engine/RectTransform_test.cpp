/*
 * Checks the rect arithmetic at two levels. The first test feeds PlaceIn a fixed parent and a
 * table of anchor, pivot and size settings; the second builds a small object tree and reads the
 * rects that come out of the whole parent chain.
 */
#include "engine/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/TestLoop.h"

namespace engine {
namespace {

struct RectCase {
  const char* what;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expected;  // inside a parent at (100, 50) of 400 x 200
};

TEST(RectTransformTest, PlaceInParent) {
  // In the last case the anchors span x 200 to 400 of the parent; with the pivot at the left, the
  // offset of 5 moves the edge to 205 and leaves the width at 200.
  const RectCase cases[] = {
      {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {280, 140, 40, 20}},
      {"point moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -5}, {40, 20}, {290, 135, 40, 20}},
      {"top-left pivot at top-left", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {40, 20}, {100, 230, 40, 20}},
      {"bottom-right pivot", {1, 0}, {1, 0}, {1, 0}, {-8, 8}, {40, 20}, {452, 58, 40, 20}},
      {"stretched whole", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 50, 400, 200}},
      {"stretched inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {110, 55, 380, 190}},
      {"stretched across, pinned at top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -4}, {0, 30}, {100, 216, 400, 30}},
      {"stretched moved off-centre pivot", {0.25f, 0}, {0.75f, 1}, {0, 0}, {5, 0}, {0, 0}, {205, 50, 200, 200}},
  };
  TestLoop loop;
  // One component serves all cases, so each case must set all five fields or it would inherit the
  // previous one's.
  auto* r = loop.scene().CreateObject("R")->AddComponent<RectTransform>();
  for (const RectCase& c : cases) {
    r->anchorMin = c.anchorMin;
    r->anchorMax = c.anchorMax;
    r->pivot = c.pivot;
    r->anchoredPosition = c.anchoredPosition;
    r->sizeDelta = c.sizeDelta;
    EXPECT_EQ(r->PlaceIn({100, 50, 400, 200}), c.expected) << c.what;
  }
}

TEST(RectTransformTest, ScreenRectFollowsTheChainFromTheCanvas) {
  TestLoop loop;
  SceneObject* canvas = loop.scene().CreateObject("MainCanvas");
  auto* own = canvas->AddComponent<RectTransform>();
  own->sizeDelta = {5, 5};  // a screen canvas is the reference screen whatever it says
  canvas->AddComponent<Canvas>();
  SceneObject* window = loop.scene().CreateObject("Window", canvas);
  auto* w = window->AddComponent<RectTransform>();
  w->sizeDelta = {400, 300};  // centred: (440, 210)
  SceneObject* plain = loop.scene().CreateObject("Plain", window);  // no rect: fills the window
  auto* close = loop.scene().CreateObject("Close", plain)->AddComponent<RectTransform>();
  close->anchorMin = close->anchorMax = {1, 1};
  close->pivot = {1, 1};
  close->anchoredPosition = {-10, -10};
  close->sizeDelta = {32, 32};

  EXPECT_EQ(RectTransform::ScreenRectOf(*canvas), (Rect{0, 0, 1280, 720}));
  EXPECT_EQ(w->screenRect(), (Rect{440, 210, 400, 300}));
  EXPECT_EQ(RectTransform::ScreenRectOf(*plain), w->screenRect());
  // The window's upper-right corner is (840, 510); 10 in from it puts the pivot at (830, 500), and
  // the 32 x 32 size reaches back to (798, 468).
  EXPECT_EQ(close->screenRect(), (Rect{798, 468, 32, 32}));
  // With the pivot at the upper right, the own rect lies wholly at negative coordinates.
  EXPECT_EQ(close->rect(), (Rect{-32, -32, 32, 32}));
  auto corners = close->worldCorners();
  EXPECT_EQ(corners[0], (Vector2{798, 468}));
  EXPECT_EQ(corners[2], (Vector2{830, 500}));

  // Moving the parent moves the child.
  w->anchoredPosition = {100, 0};
  // No refresh is called in between: the rect is computed from the parents at each read.
  EXPECT_EQ(close->screenRect(), (Rect{898, 468, 32, 32}));
}

}  // namespace
}  // namespace engine

/*
 * Checks scrolling on real canvas objects: each test builds a 200 x 100 view with a content of a
 * chosen size, scrolls it, then compares the offset, the normalised position read back and, in
 * places, the content's corner in world space. The corner catches a wrong sign or pivot that the
 * offset, read back from the same field, would hide.
 */
#include "engine/ScrollRect.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/LayoutGroup.h"
#include "engine/RectTransform.h"
#include "engine/TestLoop.h"

namespace engine {
namespace {

struct ScrollRectTest : ::testing::Test {
  // A 200 x 100 view with its lower-left corner at (100, 100), and its content.
  ScrollRect* View(Vector2 contentSize) {
    SceneObject* o = loop.scene().CreateObject("View", canvas);
    auto* r = o->AddComponent<RectTransform>();
    r->anchorMin = r->anchorMax = r->pivot = {0, 0};
    r->anchoredPosition = {100, 100};
    r->sizeDelta = {200, 100};
    auto* view = o->AddComponent<ScrollRect>();
    auto* c = loop.scene().CreateObject("Content", o)->AddComponent<RectTransform>();
    c->sizeDelta = contentSize;
    view->content = c;
    return view;
  }

  // Declared before canvas, whose initialiser already creates an object in this loop's scene.
  TestLoop loop;
  SceneObject* canvas = [this] {
    SceneObject* o = loop.scene().CreateObject("MainCanvas");
    o->AddComponent<Canvas>();
    return o;
  }();
};

TEST_F(ScrollRectTest, NormalisedPositionMovesTheContentWithinWhatDoesNotFit) {
  struct Case {
    Vector2 position;
    Vector2 offset;
    Vector2 contentTopLeft;
  };
  // A 300 x 400 content: 100 across and 300 down do not fit.
  const Case cases[] = {
      {{0, 1}, {0, 0}, {100, 200}},
      {{0, 0}, {0, 300}, {100, 500}},     // the bottom in view
      {{1, 0.5f}, {100, 150}, {0, 350}},
      {{-2, 7}, {0, 0}, {100, 200}},      // clamped
  };
  // At rest the content's top left is the view's, (100, 200). Position {1, 0.5} gives the offset
  // {100, 150}, which moves that corner left by 100 and up by 150, to (0, 350).
  ScrollRect* view = View({300, 400});
  for (const Case& c : cases) {
    view->SetNormalizedPosition(c.position);
    EXPECT_EQ(view->contentOffset(), c.offset);
    EXPECT_EQ(view->content->worldCorners()[1], c.contentTopLeft);
    const Vector2 back{std::clamp(c.position.x, 0.0f, 1.0f), std::clamp(c.position.y, 0.0f, 1.0f)};
    EXPECT_EQ(view->normalizedPosition(), back);
  }
  view->SetContentOffset({500, -5});
  EXPECT_EQ(view->contentOffset(), (Vector2{100, 0})) << "an offset stays within the range";
}

TEST_F(ScrollRectTest, ContentThatFitsStaysAtTheTopLeft) {
  ScrollRect* view = View({150, 60});
  EXPECT_EQ(view->ScrollRange(), (Vector2{0, 0}));
  // Asks for the right and bottom edges, yet a zero range turns any position into offset 0.
  view->SetNormalizedPosition({1, 0});
  EXPECT_EQ(view->contentOffset(), (Vector2{0, 0}));
  EXPECT_EQ(view->normalizedPosition(), (Vector2{0, 1}));
  EXPECT_EQ(view->content->worldCorners()[1], (Vector2{100, 200}));
}

TEST_F(ScrollRectTest, ShowBottomGrowsTheContentToItsShownEntriesAndShowsTheLast) {
  ScrollRect* view = View({200, 0});
  SceneObject& list = view->content->gameObject();
  auto* layout = list.AddComponent<VerticalLayoutGroup>();
  layout->spacing = 5;
  layout->padding.top = 10;
  for (int i = 0; i < 4; ++i) {
    SceneObject* entry = loop.scene().CreateObject("Entry", &list);
    entry->AddComponent<RectTransform>()->sizeDelta = {200, 40};
    entry->SetActive(i != 1);  // a hidden template takes no room
  }
  // Three shown entries give 10 + 3 * 40 + 2 * 5 = 140; less the view's 100 that leaves a range of
  // 40, so the bottom is at offset 40.
  view->ShowBottom();
  EXPECT_EQ(view->content->sizeDelta.y, 10 + 3 * 40 + 2 * 5);
  EXPECT_EQ(view->contentOffset(), (Vector2{0, 40}));
  EXPECT_EQ(view->normalizedPosition().y, 0);
}

}  // namespace
}  // namespace engine

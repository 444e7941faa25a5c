#include "engine/LayoutGroup.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/TestLoop.h"

namespace engine {
namespace {

struct LayoutGroupTest : ::testing::Test {
  // A 300 x 200 panel with its lower-left corner at (100, 100) of the screen.
  template <class Group>
  Group* Panel() {
    SceneObject* o = loop.scene().CreateObject("Panel", canvas);
    auto* r = o->AddComponent<RectTransform>();
    r->anchorMin = r->anchorMax = r->pivot = {0, 0};
    r->anchoredPosition = {100, 100};
    r->sizeDelta = {300, 200};
    auto* g = o->AddComponent<Group>();
    g->padding = {10, 0, 20, 0};
    return g;
  }
  RectTransform* Child(LayoutGroup* group, Vector2 size) {
    auto* r = loop.scene().CreateObject("Item", &group->gameObject())->AddComponent<RectTransform>();
    r->sizeDelta = size;
    children.push_back(r);
    return r;
  }
  std::vector<Vector2> TopLefts() const {
    std::vector<Vector2> at;
    for (auto* c : children) at.push_back(c->worldCorners()[1]);
    return at;
  }

  TestLoop loop;
  SceneObject* canvas = [this] {
    SceneObject* o = loop.scene().CreateObject("MainCanvas");
    o->AddComponent<Canvas>();
    return o;
  }();
  std::vector<RectTransform*> children;
};

TEST_F(LayoutGroupTest, VerticalRebuildsAtFrameEndOnlyWhenDirty) {
  auto* group = Panel<VerticalLayoutGroup>();
  group->spacing = 5;
  Child(group, {50, 30})->pivot = {0, 1};  // the pivot does not move the placed corner
  Child(group, {80, 40});
  loop.Step();
  // Panel top-left (100, 300), padded to (110, 280).
  EXPECT_EQ(TopLefts(), (std::vector<Vector2>{{110, 280}, {110, 245}}));

  children[0]->sizeDelta.y = 60;
  Child(group, {10, 10});
  loop.Step();
  EXPECT_EQ(children[1]->worldCorners()[1], (Vector2{110, 245})) << "not marked dirty: left alone";

  group->SetDirty();
  EXPECT_EQ(children[1]->worldCorners()[1], (Vector2{110, 245})) << "waits for the frame's end";
  loop.Step();
  EXPECT_EQ(TopLefts(), (std::vector<Vector2>{{110, 280}, {110, 215}, {110, 170}}));
  EXPECT_FALSE(group->dirty());

  // An inactive child takes no place; forced, the layout is there at once.
  children[1]->gameObject().SetActive(false);
  group->ForceRebuild();
  EXPECT_EQ(children[2]->worldCorners()[1], (Vector2{110, 215}));
}

TEST_F(LayoutGroupTest, HorizontalAndGrid) {
  auto* row = Panel<HorizontalLayoutGroup>();
  row->spacing = 4;
  Child(row, {50, 30});
  Child(row, {20, 30});
  row->ForceRebuild();
  EXPECT_EQ(TopLefts(), (std::vector<Vector2>{{110, 280}, {164, 280}}));

  children.clear();
  loop.scene().Destroy(&row->gameObject());
  auto* grid = Panel<GridLayoutGroup>();
  grid->cellSize = {90, 40};
  grid->spacing = {5, 5};
  // Padded width 290: three cells of 90 with two gaps of 5 fit, not four.
  for (int i = 0; i < 4; ++i) Child(grid, {1, 1});
  loop.Step();
  EXPECT_EQ(TopLefts(), (std::vector<Vector2>{{110, 280}, {205, 280}, {300, 280}, {110, 235}}));
  EXPECT_EQ(children[3]->sizeDelta, (Vector2{90, 40}));
  grid->columns = 2;
  grid->ForceRebuild();
  EXPECT_EQ(children[2]->worldCorners()[1], (Vector2{110, 235}));
}

}  // namespace
}  // namespace engine

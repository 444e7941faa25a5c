/*
 * Exercises the interface pool with one small template: a header rectangle holding a name label.
 * The tests follow a header out of the pool, onto a canvas and back, and check what happens to a
 * second return and to an object the pool did not create.
 */
#include "shell/RBUIElementPoolManager.h"

#include <gtest/gtest.h>

#include "engine/DrawList.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "shell/FirstScene.h"
#include "shell/ResetGameState.h"
#include "ui/core/CanvasManager.h"

namespace game {
namespace {

// Builds a fresh pool for each test. The template is registered before the pool that names it in
// Models.
struct UIPoolTest : ::testing::Test {
  UIPoolTest() {
    engine::Templates::Register("UIRoleHeader", [](engine::SceneObject& root) {
      auto* rect = root.AddComponent<engine::RectTransform>();
      // With anchors and pivot all at zero, anchoredPosition is the plain offset from the parent's
      // corner, so {300, 400} below can be compared directly with the drawn position.
      rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
      rect->sizeDelta = {80, 20};
      engine::SceneObject* name = root.scene().CreateObject("Name", &root);
      name->AddComponent<engine::Label>()->SetText("Lão Tô");
    });
    pool = loop.scene().CreateObject("RBUIElementPoolManager")->AddComponent<RBUIElementPoolManager>();
    // The 2 is the count the tests later expect in listSpawns.
    pool->Models = {{"UIRoleHeader", "UIRoleHeader", 2}};
    loop.Step();
  }
  ~UIPoolTest() override {
    // Runs before the members are destroyed, so the loop and its scene still exist during both
    // resets.
    engine::Templates::Reset();
    ResetGameState();
  }
  engine::TestLoop loop;
  RBUIElementPoolManager* pool = nullptr;
};

TEST_F(UIPoolTest, AReturnedElementComesBackUnderThePoolOnce) {
  EXPECT_EQ(RBUIElementPoolManager::Instance(), pool);
  engine::SceneObject* canvas = loop.scene().CreateObject("MainCanvas");
  engine::SceneObject* header = pool->Instantiate("UIRoleHeader");
  ASSERT_NE(header, nullptr);
  header->transform().SetParent(&canvas->transform());
  header->transform().localPosition = {10, 20, 0};
  pool->ReturnToPool(header);
  EXPECT_EQ(header->transform().parent(), &pool->transform());
  EXPECT_EQ(header->transform().localPosition, (engine::Vector3{0, 0, 0}));
  EXPECT_FALSE(header->activeSelf());
  // Returned twice: it stays in the list, alive.
  engine::Handle<engine::SceneObject> alive(header);
  // By now the header is held but not handed out, so neither branch of ReturnToPool touches it.
  // The step after this gives a wrongly requested destruction time to clear the handle.
  pool->ReturnToPool(header);
  loop.Step();
  ASSERT_TRUE(alive);
  // Still 2: a duplicate entry would make it 3, and could hand one header to two users.
  EXPECT_EQ(pool->listSpawns["UIRoleHeader"].size(), 2u);
  EXPECT_EQ(pool->Instantiate("UIRoleHeader")->name(), "UIRoleHeader");
}

TEST_F(UIPoolTest, AHeaderDrawsWhereTheUnderLayerPutsItAndGoesBackWithItsLayout) {
  CanvasManager* canvas = FirstScene::BuildMainCanvas(*loop.scene().CreateObject("Scene"));
  auto* header = pool->Instantiate<engine::RectTransform>("UIRoleHeader");
  ASSERT_NE(header, nullptr);
  canvas->AddUnderLayerUI(header);
  header->anchoredPosition = {300, 400};
  loop.Step();
  std::vector<engine::DrawItem> items = engine::DrawList::Capture(loop.scene()).items();
  // The header has no graphic of its own, so its label is the single item drawn.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].object, "Scene/MainCanvas/UnderLayUIRoot/UIRoleHeader/Name");
  EXPECT_EQ(items[0].position, (engine::Vector2{300, 400}));
  EXPECT_EQ(items[0].size, (engine::Vector2{80, 20}));

  pool->ReturnToPool(header);
  EXPECT_EQ(header->transform().parent(), &pool->transform());
  EXPECT_FALSE(header->gameObject().activeSelf());
  EXPECT_EQ(header->anchoredPosition, (engine::Vector2{0, 0}));
  // Only the position was cleared; the size must survive for the next user.
  EXPECT_EQ(header->sizeDelta, (engine::Vector2{80, 20}));
  EXPECT_EQ(pool->listSpawns["UIRoleHeader"].size(), 2u);
  loop.Step();
  EXPECT_TRUE(engine::DrawList::Capture(loop.scene()).items().empty());
}

TEST_F(UIPoolTest, AnElementThePoolNeverHandedOutIsDestroyed) {
  engine::SceneObject* stranger = loop.scene().CreateObject("UITextMiss");
  pool->ReturnToPool(stranger);
  // The lookup comes after a frame, so the destruction has taken effect.
  loop.Step();
  EXPECT_EQ(loop.scene().Find("UITextMiss"), nullptr);
  EXPECT_EQ(pool->listSpawns["UIRoleHeader"].size(), 2u);
}

}  // namespace
}  // namespace game

#include "shell/RBUIElementPoolManager.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

struct UIPoolTest : ::testing::Test {
  UIPoolTest() {
    engine::Templates::Register("UIRoleHeader",
                                [](engine::SceneObject& root) { root.scene().CreateObject("Name", &root); });
    pool = loop.scene().CreateObject("RBUIElementPoolManager")->AddComponent<RBUIElementPoolManager>();
    pool->Models = {{"UIRoleHeader", "UIRoleHeader", 2}};
    loop.Step();
  }
  ~UIPoolTest() override {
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
  pool->ReturnToPool(header);
  loop.Step();
  ASSERT_TRUE(alive);
  EXPECT_EQ(pool->listSpawns["UIRoleHeader"].size(), 2u);
  EXPECT_EQ(pool->Instantiate("UIRoleHeader")->name(), "UIRoleHeader");
}

TEST_F(UIPoolTest, AnElementThePoolNeverHandedOutIsDestroyed) {
  engine::SceneObject* stranger = loop.scene().CreateObject("UITextMiss");
  pool->ReturnToPool(stranger);
  loop.Step();
  EXPECT_EQ(loop.scene().Find("UITextMiss"), nullptr);
  EXPECT_EQ(pool->listSpawns["UIRoleHeader"].size(), 2u);
}

}  // namespace
}  // namespace game

/*
 * Checks the waiting queue's limit and that texts leaving the queue return to their pool. The
 * fixture puts a pool and the queue's manager in one test scene, and Queue moves a text from the
 * first to the second.
 */
#include "ui/core/UIBottomTextManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "shell/RBUIElementPoolManager.h"
#include "shell/ResetGameState.h"
#include "ui/core/UIFlyingText.h"

namespace game {
namespace {

// The texts' pool and the queue, as the game scene has them.
struct BottomTextTest : ::testing::Test {
  BottomTextTest() {
    RegisterFlyingTextTemplates();
    engine::SceneObject* host = loop.scene().CreateObject("Texts");
    pool = host->AddComponent<RBUIElementPoolManager>();
    pool->Models = FlyingTextPoolModels();
    pool->MaxSpawnEachFrame = -1;
    host->AddComponent<UIBottomTextManager>();
    // Lets the manager take its first turn on an empty queue, so the next one comes a full delay
    // later, after the test has filled it.
    loop.Step(0.01f);
  }
  // The body runs before the loop member is destroyed, so the shared state is reset while the
  // scene still exists.
  ~BottomTextTest() override {
    engine::Templates::Reset();
    ResetGameState();
  }
  // A gain text taken from the pool and queued, as a gain does.
  UIFlyingText* Queue() {
    engine::SceneObject* object = pool->TakeSpawn(UIFlyingText::kBottomText);
    auto* text = object ? object->GetComponent<UIFlyingText>() : nullptr;
    EXPECT_NE(text, nullptr);
    if (text) UIBottomTextManager::AddText(text);
    return text;
  }
  engine::TestLoop loop;
  RBUIElementPoolManager* pool = nullptr;
};

TEST_F(BottomTextTest, AFullQueuePushesOutTheOldestAndEveryTextLeftWaitingGoesBackToThePool) {
  const std::size_t cap = UIBottomTextManager::kMaxWaiting;
  std::vector<engine::Handle<UIFlyingText>> texts;
  // Twenty texts go in: the first twelve are pushed out, and indexes 12 to 19 are left waiting.
  for (std::size_t i = 0; i < cap + 12; ++i) texts.emplace_back(Queue());
  // A reference, so the later checks see the live queue change.
  const auto& waiting = UIBottomTextManager::Instance()->elements;
  ASSERT_EQ(waiting.size(), cap);
  EXPECT_EQ(waiting.front().get(), texts[12].get()) << "the oldest went";
  EXPECT_EQ(waiting.back().get(), texts.back().get());
  EXPECT_EQ(pool->listUnavailableSpawns.size(), cap) << "the pushed-out texts are back in the pool";

  // The 0.8 s step covers one delay of 0.75 s but not two, so exactly one text is released.
  loop.Step(UIBottomTextManager::ShowDelayEach + 0.05f);  // the first waiting one takes its turn
  ASSERT_TRUE(texts[12]);
  EXPECT_TRUE(texts[12]->gameObject().activeSelf());
  EXPECT_EQ(waiting.size(), cap - 1);
  UIBottomTextManager::Clear();
  EXPECT_TRUE(waiting.empty());
  EXPECT_EQ(pool->listUnavailableSpawns.size(), 1u) << "only the one flying is still out";
  // The cleared texts still exist but are inactive: Destroy returned them to the pool instead of
  // deleting them.
  for (std::size_t i = 13; i < texts.size(); ++i) {
    ASSERT_TRUE(texts[i]);
    EXPECT_FALSE(texts[i]->gameObject().activeSelf());
  }
}

}  // namespace
}  // namespace game

#include "autoplay/RBAutoFightManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"
#include "world/objects/GSprite.h"

namespace game {
namespace {

TEST(RBAutoFightManagerTest, APickedTargetIsTheFightsWithTheTimeOfTheChange) {
  ResetGameState();
  auto first = std::make_shared<GSprite>();
  auto second = std::make_shared<GSprite>();
  const std::int64_t before = RBGlobal::GetCurrentTimeMilis();
  RBAutoFightManager::ChangeAutoFightTarget(first);
  RBAutoFightManager::ChangeAutoFightTarget(second);
  const std::int64_t after = RBGlobal::GetCurrentTimeMilis();
  EXPECT_EQ(RBAutoFightManager::AutoFightLastTarget.lock(), second);
  EXPECT_GE(RBAutoFightManager::AutoFightLastSuccessAttackTick, before);
  EXPECT_LE(RBAutoFightManager::AutoFightLastSuccessAttackTick, after);
  // The fight keeps no object alive once the scene lets it go.
  second.reset();
  EXPECT_TRUE(RBAutoFightManager::AutoFightLastTarget.expired());
  ResetGameState();
}

}  // namespace
}  // namespace game

/*
 * Checks the exact bytes of the cast request as captured in castBytes: with a target, with the
 * target ignored, and with zero values left out. It then checks that nothing goes out once the
 * session has left the game world.
 */
#include "net/handlers/RBTCPSkillManager.h"

#include <gtest/gtest.h>

#include "net/NetTestSupport.h"
#include "world/combat/SkillUseTestSupport.h"

namespace game {
namespace {

struct SendUseSkillTest : ::testing::Test, testing::SkillUseWorld {};

TEST_F(SendUseSkillTest, TheRequestsBytes) {
  SkillManager::SelectedTarget = Enemy(50, Point(150, 100));
  leader->SetDirection(Enum::Direction::LEFT);
  ASSERT_TRUE(RBTCPSkillManager::SendUseSkill(100, false));
  ASSERT_TRUE(RBTCPSkillManager::SendUseSkill(100, true));
  leader->SetDirection(Enum::Direction::DOWN);
  leader->SetCoordinate(Point(0, 250));
  ASSERT_TRUE(RBTCPSkillManager::SendUseSkill(100, false));
  // Numbers of 128 and more take several bytes, low seven bits first: FA 01 is 122 + 1 * 128 =
  // 250.
  EXPECT_EQ(castBytes, (std::vector<std::string>{
                           // 1 SkillID 100, 2 Direction 2, 3 TargetID 50, 4 PosX 100, 5 PosY 100
                           testing::HexBytes("08 64 10 02 18 32 20 64 28 64"),
                           // no target: TargetID -1 as ten bytes
                           testing::HexBytes("08 64 10 02 18 FF FF FF FF FF FF FF FF FF 01 20 64 28 64"),
                           // direction 0 and x 0 are left out; y 250
                           testing::HexBytes("08 64 18 32 28 FA 01"),
                       }));
  GameInstance::Game->CurrentSession.PlayGame = false;
  EXPECT_FALSE(RBTCPSkillManager::SendUseSkill(100, false)) << "outside the game world";
  // Still three, so the refused call added no request.
  EXPECT_EQ(castBytes.size(), 3u);
}

}  // namespace
}  // namespace game

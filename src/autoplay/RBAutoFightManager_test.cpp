#include "autoplay/RBAutoFightManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "autoplay/RBAutoPetManager.h"
#include "shell/GData.h"
#include "shell/Global.h"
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

// The life a target records comes from the first table that holds its id: roles, then monsters,
// companions, carriages.
TEST(RBAutoFightManagerTest, APickedTargetRecordsItsLifeFromTheFirstTableThatHoldsIt) {
  ResetGameState();
  Global::Data = std::make_unique<GData>();
  GData& data = *Global::Data;
  auto role = std::make_shared<RoleData>();
  role->set_currenthp(11);
  data.OtherRoles[1] = role;
  auto monster = std::make_shared<MonsterData>();
  monster->set_hp(22);
  data.SystemMonsters[1] = data.SystemMonsters[2] = monster;
  auto pet = std::make_shared<PetDataMini>();
  pet->set_hp(33);
  data.SystemPets[1] = data.SystemPets[2] = data.SystemPets[3] = pet;
  auto carriage = std::make_shared<TraderCarriageData>();
  carriage->set_hp(44);
  data.TraderCarriages[4] = carriage;
  data.SystemMonsters[5] = nullptr;  // an emptied entry holds nothing
  struct Case {
    std::int64_t id;  // -1: no target
    std::int64_t hp;
  } cases[] = {{1, 11}, {2, 22}, {3, 33}, {4, 44}, {5, 0}, {6, 0}, {-1, 0}};
  for (const Case& c : cases) {
    std::shared_ptr<GSprite> target;
    if (c.id >= 0) {
      target = std::make_shared<GSprite>();
      target->RoleID = c.id;
    }
    RBAutoFightManager::AutoFightLastTargetHP = -7;
    RBAutoFightManager::ChangeAutoFightTarget(target);
    EXPECT_EQ(RBAutoFightManager::AutoFightLastTargetHP, c.hp) << "id " << c.id;
  }
  Global::Data.reset();
  RBAutoFightManager::ChangeAutoFightTarget(std::make_shared<GSprite>());
  EXPECT_EQ(RBAutoFightManager::AutoFightLastTargetHP, 0) << "no game data";
  ResetGameState();
}

TEST(RBAutoPetManagerTest, TheCompanionsTargetIsKeptWeaklyAndForgottenOnClear) {
  ResetGameState();
  RBAutoPetManager::NewInstance();
  RBAutoPetManager& pets = *RBAutoPetManager::Instance();
  EXPECT_EQ(pets.LastUseSkillID, -1);
  auto target = std::make_shared<GSprite>();
  pets.Target(target);
  pets.Target(target);
  EXPECT_EQ(pets.Target(), target);
  pets.LastUseSkillID = 4;
  pets.IsWaitingToUseSkill = true;
  pets.Clear();
  EXPECT_EQ(pets.Target(), nullptr);
  EXPECT_EQ(pets.LastUseSkillID, -1);
  EXPECT_FALSE(pets.IsWaitingToUseSkill);
  pets.Target(target);
  target.reset();
  EXPECT_EQ(pets.Target(), nullptr) << "the companion keeps no object alive";
  ResetGameState();
}

}  // namespace
}  // namespace game

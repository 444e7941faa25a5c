#include "autoplay/RBAutoPetManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "data/MAGIC_ATTRIB.h"
#include "data/SkillData.h"
#include "net/proto/SkillRecords.pb.h"
#include "world/combat/SkillUseTestSupport.h"

namespace game {
namespace {

// The leader's companion on the open skill world: the companion (move speed 10) beside its owner,
// the leader; its casts (command 71) and position reports (command 66) recorded.
struct PetAutoTest : ::testing::Test, testing::SkillUseWorld {
  static constexpr std::int64_t kPetObject = 0x7F460001;
  static constexpr int kPetBite = 200;    // the base attack: radius 100, no cooldown
  static constexpr int kPetClaw = 201;    // 1000 ms
  static constexpr int kPetRoar = 202;    // 2000 ms
  static constexpr int kPetHowl = 203;    // 2000 ms, held after the roar
  std::shared_ptr<GSprite> pet;
  RBAutoPetManager* pets = nullptr;
  std::vector<C2G_UseSkill> petCasts;
  std::vector<std::string> petReports;

  PetAutoTest() {
    auto previous = TCPGame::PacketObserver;
    TCPGame::PacketObserver = [this, previous](const TCPOutPacket& p) {
      previous(p);
      const int cmd = static_cast<std::uint16_t>(p.PacketCmdID);
      auto bytes = p.GetPacketBytes();
      std::string payload(bytes.begin() + TCPOutPacket::kHeaderSize, bytes.begin() + p.PacketDataSize());
      if (cmd == 71) petCasts.emplace_back().ParseFromString(payload);
      if (cmd == 66) petReports.push_back(payload);
    };
    Loader::PetConfig = std::make_shared<PetConfigXML>();
    Loader::PetConfig->BaseAttackSkillID = kPetBite;
    Skill(kPetBite, 5, "enemy", 100);
    PetSkill(kPetClaw, 18);
    PetSkill(kPetRoar, 36);
    PetSkill(kPetHowl, 36);
    registry->AddObject(leader);
    pet = Make(GSpriteTypes::Pet, static_cast<int>(kPetObject));
    pet->PetData->set_id(static_cast<std::int32_t>(kPetObject));
    pet->PetData->set_roleid(1);
    pet->PetData->set_movespeed(10);
    pet->SetCoordinate(Point(100, 100));
    registry->AddObject(pet);
    pets = RBAutoPetManager::Instance();
  }

  // A skill with two level records, the given cooldown in eighteenths of a second.
  void PetSkill(int id, int castSteps) {
    SkillDataEx& s = Skill(id, 5, "enemy", 100,
                           {{static_cast<std::int16_t>(MAGIC_ATTRIB::magic_skill_mintimepercast_v),
                             Attribute(MAGIC_ATTRIB::magic_skill_mintimepercast_v, castSteps)}});
    s.Properties[2] = s.Properties[1];
  }
  void Hold(int skillID, int level) { (*pet->PetData->mutable_skills())[skillID] = level; }
  double FromOwner() const { return std::hypot(pet->PosX() - leader->PosX(), pet->PosY() - leader->PosY()); }
};

TEST_F(PetAutoTest, TheCompanionIsAComponentOfTheGameScreenFindingItsOwner) {
  ASSERT_NE(pets, nullptr);
  pets->Pet(pet);
  EXPECT_EQ(pets->Owner(), leader);
  pets->Target(Enemy(50, Point(150, 100)));
  pets->LastUseSkillID = 7;
  pets->Pet(nullptr);
  EXPECT_EQ(pets->Owner(), nullptr);
  EXPECT_EQ(pets->Target(), nullptr);
  EXPECT_EQ(pets->LastUseSkillID, -1);
  pets->Pet(pet);
  pets->Clear();
  EXPECT_EQ(pets->Pet(), nullptr);
  EXPECT_EQ(pets->Owner(), nullptr);
}

// The held skill with the longest cooldown that is not cooling; ties keep the lower id; none
// left, the base attack. The companion's times are its own: the leader's casts do not count.
TEST_F(PetAutoTest, SkillChoiceFollowsTheCompanionsOwnCooldowns) {
  pets->Pet(pet);
  EXPECT_EQ(pets->ChooseSkill(), kPetBite) << "no skills held";
  Hold(kPetClaw, 1);
  Hold(kPetHowl, 1);
  Hold(kPetRoar, 1);
  struct Case {
    int skillID;
    std::int64_t cooldown;
  } cooldowns[] = {{kPetClaw, 1000}, {kPetRoar, 2000}, {kPetBite, -1}, {999, -1}};
  for (const Case& c : cooldowns) EXPECT_EQ(pets->GetSkillCooldown(c.skillID), c.cooldown) << c.skillID;
  Hold(kPetClaw, 2);
  EXPECT_EQ(pets->GetSkillCooldown(kPetClaw), -1) << "a level the skill has no record above";
  Hold(kPetClaw, 0);
  EXPECT_EQ(pets->GetSkillCooldown(kPetClaw), -1) << "level 0";
  Hold(kPetClaw, 1);

  EXPECT_EQ(pets->ChooseSkill(), kPetRoar);
  pets->PetUseSkillSuccess(kPetRoar);
  EXPECT_TRUE(pets->IsSkillCooldown(kPetRoar));
  EXPECT_FALSE(SkillManager::IsSkillCooldown(kPetRoar)) << "the leader's cooldowns are apart";
  EXPECT_EQ(pets->ChooseSkill(), kPetHowl);
  pets->PetUseSkillSuccess(kPetHowl);
  EXPECT_EQ(pets->ChooseSkill(), kPetClaw);
  pets->PetUseSkillSuccess(kPetClaw);
  EXPECT_EQ(pets->ChooseSkill(), kPetBite) << "everything cooling";
  loop.clock().Advance(std::chrono::milliseconds(999));
  EXPECT_TRUE(pets->IsSkillCooldown(kPetClaw));
  loop.clock().Advance(std::chrono::milliseconds(1));
  EXPECT_EQ(pets->ChooseSkill(), kPetClaw);
  loop.clock().Advance(std::chrono::milliseconds(1000));
  EXPECT_EQ(pets->ChooseSkill(), kPetRoar);

  for (int type : {3, 4}) {
    Loader::Skills.Find(kPetRoar)->Type = static_cast<Enum::SkillType>(type);
    Loader::Skills.Find(kPetHowl)->Type = static_cast<Enum::SkillType>(type);
    EXPECT_EQ(pets->ChooseSkill(), kPetClaw) << "type " << type << " is never cast";
  }
  pets->Pet(pet);
  EXPECT_FALSE(pets->IsSkillCooldown(kPetClaw)) << "a new companion starts afresh";
}

// Within reach it casts; beyond it chases; during a chase it also casts up to reach + 100 and then
// lets the target go.
TEST_F(PetAutoTest, ACastWithinReachOrReachPlusAHundredAfterAChase) {
  pets->Pet(pet);
  struct Case {
    int dx;
    bool chasing;
    bool cast;
    bool keepsTarget;
  } cases[] = {
      {100, false, true, true},   {101, false, false, true}, {150, true, true, false},
      {200, true, true, false},   {201, true, false, true},
  };
  int id = 60;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    petCasts.clear();
    pets->StopChase();
    pets->IsWaitingToUseSkill = false;
    std::shared_ptr<GSprite> target = Enemy(id++, Point(100 + c.dx, 100));
    pets->Target(target);
    pets->DoUseSkill(kPetBite, c.chasing);
    ASSERT_EQ(petCasts.size(), c.cast ? 1u : 0u);
    EXPECT_EQ(pets->IsChasing(), !c.cast);
    EXPECT_EQ(pets->Target(), c.keepsTarget ? target : nullptr);
    EXPECT_EQ(pets->IsWaitingToUseSkill, c.cast);
    if (c.cast) {
      EXPECT_EQ(petCasts[0].skillid(), kPetBite);
      EXPECT_EQ(petCasts[0].targetid(), target->RoleID);
      EXPECT_EQ(petCasts[0].posx(), 100);
    }
  }
  pets->IsWaitingToUseSkill = false;
  pets->StopChase();
  pets->Target(nullptr);
  petCasts.clear();
  pets->DoUseSkill(kPetBite, false);
  EXPECT_TRUE(petCasts.empty()) << "no target, no cast";
}

// The chase walks into reach and casts; a target no path reaches ends the chase and is forgotten.
TEST_F(PetAutoTest, AChaseCastsOnArrivalAndGivesUpWithoutAPath) {
  pets->Pet(pet);
  std::shared_ptr<GSprite> near = Enemy(70, Point(400, 100));
  pets->Target(near);
  pets->DoUseSkill(kPetBite, false);
  ASSERT_TRUE(pets->IsChasing());
  for (int i = 0; i < 40 && petCasts.empty(); ++i) Step(0.1f);
  ASSERT_EQ(petCasts.size(), 1u);
  EXPECT_EQ(petCasts[0].targetid(), 70);
  EXPECT_FALSE(pets->IsChasing());
  EXPECT_LE(std::abs(pet->PosX() - 400), 100);

  SetColumns(40, 41, 0, 0);
  SetColumns(42, 63, 1, 3);
  pet->SetCoordinate(Point(300, 100));
  std::shared_ptr<GSprite> walledOff = Enemy(71, Point(1000, 100));
  pets->Target(walledOff);
  pets->IsWaitingToUseSkill = false;
  pets->DoUseSkill(kPetBite, false);
  EXPECT_FALSE(pets->IsChasing());
  EXPECT_EQ(pets->Target(), nullptr);
  EXPECT_EQ(petCasts.size(), 1u);
}

// A companion fights on up to 799 units from its owner and returns at 800.
TEST_F(PetAutoTest, AtEightHundredFromItsOwnerTheCompanionReturns) {
  pets->Pet(pet);
  pets->Restart();
  Step(0.25f);  // the first pass remembers where the owner stands
  ASSERT_TRUE(petCasts.empty());
  struct Case {
    int dx;
    bool fights;
  } cases[] = {{799, true}, {800, false}};
  int id = 80;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    petCasts.clear();
    pet->StopMove(true);
    pet->SetCoordinate(Point(100 + c.dx, 100));
    pets->IsWaitingToUseSkill = false;
    pets->LastUseSkillTick = RBGlobal::kNeverTick;
    pets->Target(Enemy(id++, Point(100 + c.dx + 50, 100)));
    Step(0.25f);
    EXPECT_EQ(petCasts.size(), c.fights ? 1u : 0u);
    EXPECT_EQ(pets->IsReturning(), !c.fights);
  }
}

// With no target the companion follows its owner, settles within 100 units and reports where it
// went; a report needs a move of more than 10 units.
TEST_F(PetAutoTest, AnIdleCompanionFollowsItsOwnerAndReportsItsPosition) {
  pets->Pet(pet);
  pets->Restart();
  Step(0.6f);
  EXPECT_EQ(petReports, (std::vector<std::string>{std::to_string(kPetObject) + ":100:100"}));
  leader->SetCoordinate(Point(600, 300));
  for (int i = 0; i < 80 && (FromOwner() > 100 || pet->IsMoving || pets->IsReturning()); ++i) Step(0.1f);
  EXPECT_LE(FromOwner(), 100);
  EXPECT_FALSE(pet->IsMoving);
  EXPECT_FALSE(pets->IsReturning());
  Step(0.6f);
  ASSERT_GE(petReports.size(), 2u);
  EXPECT_EQ(petReports.back(),
            std::to_string(kPetObject) + ":" + std::to_string(pet->PosX()) + ":" + std::to_string(pet->PosY()));
  const std::size_t reports = petReports.size();
  Step(1.0f);
  EXPECT_EQ(petReports.size(), reports) << "standing still is not reported";
  EXPECT_TRUE(petCasts.empty()) << "no target, nothing cast";
}

// Each map load replaces the loops: two loads still make one behaviour and one report loop.
TEST_F(PetAutoTest, RestartStopsTheOldLoopsFirst) {
  pets->Pet(pet);
  pets->Restart();
  pets->Restart();
  pets->Restart();
  petReports.clear();
  pet->SetCoordinate(Point(150, 100));
  Step(0.6f);
  EXPECT_EQ(petReports.size(), 1u);
}

}  // namespace
}  // namespace game

/*
 * Checks skill use from refusal to sent cast, on top of the shared SkillUseWorld, which supplies
 * the leader, the sprites and the recorded casts. Some tests press through Use and then read the
 * casts, the notices and SkillManager's static fields; others call the checks and the target
 * search directly. Those static fields survive from one press to the next, so IsWaitingToUseSkill
 * is lowered before a further press that is meant to go through.
 */
#include "world/combat/SkillManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "autoplay/RBAutoAttackSetting.h"
#include "autoplay/RBAutoPetManager.h"
#include "autoplay/RBLeaderMovingManager.h"
#include "data/ContentRecords.h"
#include "data/ItemData.h"
#include "net/ProtocolRecords.h"
#include "net/handlers/RBTCPSkillManager.h"
#include "shell/RBGlobal.h"
#include "world/combat/SkillUseTestSupport.h"

namespace game {
namespace {

using testing::SkillUseWorld;

struct SkillUseTest : ::testing::Test, SkillUseWorld {
  // The notices a call added.
  std::vector<std::string> NoticesOf(const std::function<void()>& call) {
    // Counts the notices beforehand and returns the tail added since, so earlier notices do not
    // disturb a comparison. It relies on the call not removing any.
    std::size_t before = Notifications().size();
    call();
    std::vector<std::string> all = Notifications();
    return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
  }
  // Leaves ignoreTarget false, so each press goes through the choice of a target.
  bool Use(bool findNearest = false, bool silent = false, bool subPhrase = false) {
    return SkillManager::LeaderUseSkill(kSkill, findNearest, false, silent, subPhrase);
  }
};

TEST_F(SkillUseTest, RefusalsComeInOrderWithTheirNotices) {
  auto monster = Enemy(50, Point(150, 100));
  SkillData* learnt = leader->RoleData->mutable_skilldatalist(0);
  // Copied before the reset, which empties the tables; a later stage puts the copy back, and until
  // then the skill does not exist.
  SkillDataEx kept = *Loader::Skills.Find(kSkill);
  Loader::Reset();
  // Every check fails at first; each stage mends the earliest one.
  leader->IsDeath = true;
  Global::Data->StallDataItem = StallData();
  leader->AddSeriesState(Enum::KE_STATE::emSTATE_STUN, 60);
  // Makes the last skill action appear to be still running.
  RBGlobal::LastUseSkillTick = Now();
  // These settings jointly look like a running chase for the same skill and target. Taking away
  // IsMoving alone is enough to end that refusal.
  SkillManager::CurrentWaitingSkillID = kSkill;
  SkillManager::SelectedTarget = SkillManager::LastWaitingTarget = monster;
  leader->IsMoving = true;
  learnt->set_skilllevel(2);  // a level the template has no properties for
  learnt->set_cooldowntick(60000);
  // The cooldown starts at the present server time, so it is still running when its stage comes
  // and ends when that stage sets it to 0.
  learnt->set_lastusedtick(RBGlobal::GetServerTime());
  // The test skill must cost more than 10 and at most 100 for the cost stage to refuse now and
  // pass once mended.
  leader->RoleData->set_currentmp(10);
  // Any faction other than 0 and the leader's own would do; the last stage clears it directly in
  // the loaded template.
  kept.FactionID = 3;
  struct Stage {
    const char* refusal;  // "" for a silent one
    std::function<void()> mend;
  };
  // Rows stand in the order of LeaderUseSkill's checks. Each row is pressed while the faults of
  // all later rows still stand, so a check moved forward shows up as the wrong notice in an
  // earlier row.
  const Stage stages[] = {
      {"Các hạ đã tử nạn, không thể sử dụng kỹ năng!", [&] { leader->IsDeath = false; }},
      {"Trong trạng thái bán hàng không thể sử dụng kỹ năng!", [&] { Global::Data->StallDataItem.reset(); }},
      {"", [&] { leader->RemoveSeriesState(Enum::KE_STATE::emSTATE_STUN); }},  // not ready to move
      {"", [&] { RBGlobal::LastUseSkillTick = RBGlobal::kNeverTick; }},         // the last action runs
      {"", [&] { leader->IsMoving = false; }},                                  // the chase for it runs
      {"Kỹ năng không tồn tại!", [&] { Loader::Skills.Set(kSkill, kept); }},
      {"Kỹ năng đang trong trạng thái phục hồi!", [&] { learnt->set_cooldowntick(0); }},
      {"Dữ liệu kỹ năng không tồn tại!", [&] { learnt->set_skilllevel(1); }},
      {"Nội lực không đủ!", [&] { leader->RoleData->set_currentmp(100); }},
      {"Môn phái không thích hợp!", [&] { Loader::Skills.Find(kSkill)->FactionID = 0; }},
  };
  for (const Stage& s : stages) {
    // Lowered for each row so that no row can be refused for a pending request instead of its own
    // fault.
    SkillManager::IsWaitingToUseSkill = false;
    bool used = true;
    std::vector<std::string> notices = NoticesOf([&] { used = Use(); });
    EXPECT_FALSE(used) << s.refusal;
    // Compares the whole list, so a second notice from one press fails as well as a wrong one.
    EXPECT_EQ(notices, s.refusal[0] ? std::vector<std::string>{s.refusal} : std::vector<std::string>{}) << s.refusal;
    s.mend();
  }
  EXPECT_TRUE(casts.empty());
  // The cost refusal is silent when asked; a target search that finds nothing never is.
  leader->RoleData->set_currentmp(0);
  EXPECT_TRUE(NoticesOf([&] { EXPECT_FALSE(Use(false, true)); }).empty());
  leader->RoleData->set_currentmp(100);
  // With no selection and no search allowed, the target stays null and the press ends in the
  // notice.
  SkillManager::SelectedTarget.reset();
  EXPECT_EQ(NoticesOf([&] { EXPECT_FALSE(Use(false, true)); }),
            (std::vector<std::string>{"Không tìm thấy mục tiêu xung quanh!"}));
  SkillManager::SelectedTarget = monster;
  // The same world now casts, which shows that nothing beyond the mended faults was holding the
  // skill back.
  EXPECT_TRUE(Use());
  EXPECT_EQ(TargetIDs(), (std::vector<std::int64_t>{50}));
  // The flag outlives the call: sending raises it and success does not lower it.
  EXPECT_TRUE(SkillManager::IsWaitingToUseSkill);
}

// The first press merely uses up the flag; the second finds it lowered and casts. Were it not
// cleared, a lost reply would keep the leader from casting for good.
TEST_F(SkillUseTest, APressWhileARequestIsPendingIsRefusedAndClearsTheFlag) {
  SkillManager::SelectedTarget = Enemy(50, Point(150, 100));
  SkillManager::IsWaitingToUseSkill = true;
  EXPECT_TRUE(NoticesOf([&] { EXPECT_FALSE(Use()); }).empty());
  EXPECT_FALSE(SkillManager::IsWaitingToUseSkill);
  EXPECT_TRUE(casts.empty());
  EXPECT_TRUE(Use());
  EXPECT_EQ(casts.size(), 1u);
}

TEST_F(SkillUseTest, ARequestThatDoesNotLeaveReleasesTheLeader) {
  SkillManager::SelectedTarget = Enemy(50, Point(150, 100));
  // Makes SendUseSkill return false, so the press passes every check and fails at the send itself.
  GameInstance::Game->CurrentSession.PlayGame = false;
  EXPECT_FALSE(Use());
  EXPECT_FALSE(SkillManager::IsWaitingToUseSkill) << "taps and the joystick stay free";
  EXPECT_TRUE(casts.empty());
  GameInstance::Game->CurrentSession.PlayGame = true;
  // Shows first that the restored session sends again, so the failure after life drops to 0 comes
  // from the life and not from the session.
  EXPECT_TRUE(RBTCPSkillManager::SendUseSkill(kSkill, false));
  leader->RoleData->set_currenthp(0);
  EXPECT_FALSE(RBTCPSkillManager::SendUseSkill(kSkill, false)) << "not while the leader cannot act";
}

TEST_F(SkillUseTest, TargetChoice) {
  // The monster is nearer, 50 units against 60, so the later switch to the player shows that kind
  // decides before distance.
  auto monster = Enemy(50, Point(150, 100));
  auto player = Player(2, Point(160, 100));
  // Makes the other player attackable; the search considers attackable sprites alone.
  leader->RoleData->set_pkmode(static_cast<int>(Enum::PKMode::All));

  // Train mode keeps the selected monster.
  RBAutoAttackSetting::IsTrainMode = true;
  SkillManager::SelectedTarget = monster;
  EXPECT_TRUE(Use());
  EXPECT_EQ(RBAutoPetManager::Instance()->Target(), monster);
  EXPECT_EQ(ring->TargetSprite, monster);
  // Outside it the nearest attackable player is aimed at instead.
  RBAutoAttackSetting::IsTrainMode = false;
  SkillManager::IsWaitingToUseSkill = false;
  EXPECT_TRUE(Use());
  EXPECT_EQ(RBAutoPetManager::Instance()->Target(), player);
  EXPECT_EQ(ring->TargetSprite, player);
  // Nothing selected: the search picks the player and selects it.
  SkillManager::IsWaitingToUseSkill = false;
  SkillManager::SelectedTarget.reset();
  EXPECT_TRUE(Use(true));
  EXPECT_EQ(SkillManager::SelectedTarget.lock(), player);
  // The second cast still names 50: the companion and the ring turned to the player, but the
  // selection stayed on the monster. The third names 2 because the search wrote the selection.
  EXPECT_EQ(TargetIDs(), (std::vector<std::int64_t>{50, 50, 2}));

  // A revivable skill takes a dead player the leader cannot attack (a teammate), and no living
  // enemy. Train mode, so that the selection is not swapped for the nearest player.
  casts.clear();
  RBAutoAttackSetting::IsTrainMode = true;
  // Replaces the test skill by one whose target must be dead and not attackable.
  Skill(kSkill, 5, "revivable", 100);
  auto fallen = Player(3, Point(140, 100), 0);
  fallen->IsDeath = true;
  RoleDataMini mate;
  mate.set_roleid(3);
  Global::Data->Teammates.push_back(mate);
  SkillManager::IsWaitingToUseSkill = false;
  SkillManager::SelectedTarget = fallen;
  EXPECT_TRUE(Use());
  // Without findNearestTarget an invalid selection is itself the target.
  SkillManager::IsWaitingToUseSkill = false;
  SkillManager::SelectedTarget = monster;
  EXPECT_TRUE(Use());
  EXPECT_EQ(TargetIDs(), (std::vector<std::int64_t>{3, 50}));
  // The companion still holds the player from the casts before, since a revival skips the call
  // that would give it a new target.
  EXPECT_EQ(RBAutoPetManager::Instance()->Target(), player) << "no companion target for a revival";
  EXPECT_EQ(ring->TargetSprite, monster);
}

TEST_F(SkillUseTest, AFarTargetIsChasedAndTheRetryBeyondTheRadiusGoesWithoutATarget) {
  // Stands 300 units away with a skill radius of 100, so the press begins a chase and returns true
  // without a cast.
  auto monster = Enemy(50, Point(400, 100));
  SkillManager::SelectedTarget = monster;
  EXPECT_TRUE(Use());
  EXPECT_TRUE(casts.empty());
  EXPECT_EQ(SkillManager::LastWaitingTarget.lock(), monster);
  EXPECT_TRUE(RBLeaderMovingManager::IsChasing());
  // Runs at most 60 steps of 0.05, or 3 seconds of game time, and stops at the first cast. A chase
  // that never arrives thus fails the next check instead of hanging the test.
  for (int i = 0; i < 60 && casts.empty(); ++i) Step(0.05f);
  EXPECT_EQ(TargetIDs(), (std::vector<std::int64_t>{50})) << "cast once within the radius";
  // The arrival callback cleared it before retrying the cast.
  EXPECT_FALSE(SkillManager::LastWaitingTarget.lock());
  EXPECT_LE(std::abs(leader->PosX() - 400), 100);

  // The retry finds it between the radius and the radius + 100.
  casts.clear();
  // The cast at the end of the chase left the flag up.
  SkillManager::IsWaitingToUseSkill = false;
  // At 150 units the target lies above the radius of 100 but within the 200 a retry tolerates. A
  // plain press would start another chase here.
  monster->SetCoordinate(Point(leader->PosX() + 150, leader->PosY()));
  EXPECT_TRUE(Use(false, false, true));
  // The selection is cleared before the send, and the recorded cast then carries -1 in place of a
  // target.
  EXPECT_EQ(TargetIDs(), (std::vector<std::int64_t>{-1}));
  EXPECT_FALSE(SkillManager::SelectedTarget.lock());
}

TEST_F(SkillUseTest, SkillChecks) {
  // Cooldown: 1/18 s steps in 64 bits.
  const SkillDataEx s = Skill(101, 5, "enemy", 100, {{1283, Attribute(MAGIC_ATTRIB::magic_skill_mintimepercast_v, 18)}});
  EXPECT_EQ(SkillManager::GetSkillCooldown(s, 1), 1000);
  // Level 2 has no properties, which gives 0 and not an error.
  EXPECT_EQ(SkillManager::GetSkillCooldown(s, 2), 0);
  const SkillDataEx one = Skill(102, 5, "enemy", 100, {{1283, Attribute(MAGIC_ATTRIB::magic_skill_mintimepercast_v, 1)}});
  // 1000 / 18 is 55.6, and integer division drops the fraction.
  EXPECT_EQ(SkillManager::GetSkillCooldown(one, 1), 55);
  const SkillDataEx huge =
      Skill(103, 5, "enemy", 100, {{1283, Attribute(MAGIC_ATTRIB::magic_skill_mintimepercast_v, 2147483647)}});
  // The product is about 2.1 million million, far past 32 bits, so this fails if the widening is
  // lost.
  EXPECT_EQ(SkillManager::GetSkillCooldown(huge, 1), 2147483647LL * 1000 / 18);

  // Targets needed by kind and target type.
  struct NeedCase {
    int type;
    const char* targetType;
    bool noTarget;
    bool expected;
  } needs[] = {{5, "self", false, false}, {4, "enemy", false, true}, {2, "self", false, true},
               {2, "ally", false, false},  {2, "enemy", true, true},  {2, "revivable", false, false}};
  for (const NeedCase& c : needs) {
    SkillDataEx k;
    k.Type = static_cast<Enum::SkillType>(c.type);
    k.TargetType = c.targetType;
    k.IsSkillNoTarget = c.noTarget;
    EXPECT_EQ(SkillManager::IsSkillNoNeedTarget(k), c.expected) << c.type << " " << c.targetType;
  }

  // Weapons: bare hand or its kind; another kind; a template the item table lacks passes.
  ItemData sword;
  sword.ItemID = 7;
  sword.Category = 12;
  Loader::Items.Set(7, sword);
  // Clears the list first, so at most one item is worn. Item 7 is the sword set above; item 8 is
  // never put into the item table, which makes its template unknown.
  auto wear = [&](int goodsID) {
    leader->RoleData->clear_goodsdatalist();
    if (goodsID == 0) return;
    GoodsData& g = *leader->RoleData->add_goodsdatalist();
    g.set_goodsid(goodsID);
    g.set_using_(3);
  };
  // Limit 11 accepts an empty slot and limit 13 does not, while the unknown item 8 passes both.
  // Comparing rows 0 and 8 under limit 13 shows why being worn is tracked apart from the template.
  struct WeaponCase {
    int worn;  // 0 none, 7 a sword, 8 unknown
    int limit;
    const char* notice;
  } weapons[] = {{0, 11, ""}, {7, 11, "Kỹ năng này yêu cầu vũ khí tay không hoặc Triền thủ!"},
                 {8, 11, ""}, {0, 13, "Kỹ năng này yêu cầu vũ khí Đao!"},
                 {7, 13, "Kỹ năng này yêu cầu vũ khí Đao!"}, {8, 13, ""}, {7, 12, ""},
                 {7, 21, "Kỹ năng này yêu cầu vũ khí !"}};
  for (const WeaponCase& c : weapons) {
    wear(c.worn);
    SkillDataEx k;
    k.Type = static_cast<Enum::SkillType>(5);
    k.WeaponLimit = c.limit;
    bool ok = true;
    std::vector<std::string> notices = NoticesOf([&] { ok = SkillManager::ValidateUseSkill(k, true); });
    EXPECT_EQ(ok, !c.notice[0]) << c.worn << " " << c.limit;
    EXPECT_EQ(notices, c.notice[0] ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
    // The same check without notification must stay quiet whether it passes or fails.
    EXPECT_TRUE(NoticesOf([&] { SkillManager::ValidateUseSkill(k, false); }).empty());
  }

  // Faction and branch; kind 3 is never cast.
  leader->RoleData->set_factionid(4);
  leader->RoleData->set_subid(1);
  SkillDataEx k;
  k.Type = static_cast<Enum::SkillType>(5);
  k.FactionID = 4;
  k.SubID = 2;
  EXPECT_EQ(NoticesOf([&] { SkillManager::ValidateUseSkill(k, true); }), (std::vector<std::string>{"Hệ phái không phù hợp!"}));
  EXPECT_FALSE(RBGlobal::IsCanUseSkill(k));
  k.SubID = 1;
  EXPECT_TRUE(RBGlobal::IsCanUseSkill(k));
  // Faction and branch fit by now, which leaves the kind as the sole reason for the refusal.
  k.Type = static_cast<Enum::SkillType>(3);
  EXPECT_EQ(NoticesOf([&] { SkillManager::ValidateUseSkill(k, true); }),
            (std::vector<std::string>{"Kỹ năng này không thể sử dụng!"}));

  // A cost type other than 0, 1, 2 never refuses; no properties for the level is an error notice.
  SkillDataEx odd = Skill(104, 5, "enemy", 100);
  odd.SkillCostType = 7;
  leader->RoleData->set_currentmp(0);
  EXPECT_TRUE(SkillManager::IsAbleToUseSkill(odd, 1, true));
  EXPECT_EQ(NoticesOf([&] { SkillManager::IsAbleToUseSkill(odd, 2, true); }),
            (std::vector<std::string>{"Dữ liệu kỹ năng bị lỗi!"}));

  // The basic attack of the worn weapon's kind.
  for (int id : {1, 2, 3}) {
    SkillDataEx basic;
    basic.ID = id;
    basic.WeaponLimit = id == 1 ? 11 : 12;  // skills 2 and 3 both for swords
    Loader::Skills.Set(id, basic);
  }
  wear(7);
  ASSERT_TRUE(RBGlobal::GetNewbieSkillCorrespondingToCurrentWeapon());
  EXPECT_EQ(RBGlobal::GetNewbieSkillCorrespondingToCurrentWeapon()->ID, 2) << "the first of the list";
  // The weapon limit is enforced here because the skill is a basic attack: limit 11 against the
  // sword's category 12.
  EXPECT_FALSE(RBGlobal::IsCanUseSkill(*Loader::Skills.Find(1))) << "bare-hand basic attack with a sword";
  wear(8);
  EXPECT_FALSE(RBGlobal::GetNewbieSkillCorrespondingToCurrentWeapon()) << "unknown template";
  wear(0);
  EXPECT_FALSE(RBGlobal::GetNewbieSkillCorrespondingToCurrentWeapon());
  EXPECT_FALSE(RBGlobal::IsCanUseSkill(*Loader::Skills.Find(2))) << "a sword's basic attack without a weapon";
}

// The leader (faction 1, metal) at (100, 100) in All mode; players at 100 to 400 units.
TEST_F(SkillUseTest, TargetOrders) {
  Loader::LoadAccrueSeries();
  // Metal restrains wood, so players of faction 2 are the ones the element order puts first; those
  // of faction 3 are not restrained.
  for (auto [id, element] : {std::pair{1, Enum::Elemental::METAL}, {2, Enum::Elemental::WOOD}, {3, Enum::Elemental::WATER}}) {
    FactionXML f;
    f.ID = id;
    f.Elemental = element;
    Loader::Factions.Set(id, f);
  }
  leader->RoleData->set_factionid(1);
  leader->RoleData->set_pkmode(static_cast<int>(Enum::PKMode::All));
  struct Placed {
    int id, distance, hp, faction;
  } placed[] = {{2, 100, 50, 3}, {3, 200, 10, 3}, {4, 300, 30, 2}, {5, 400, 20, 2}};
  // Each rule has its own winner: player 2 is nearest, 3 has the least life, 4 is the nearest
  // restrained one and 5 is the restrained one with the least life. A rule applied wrongly
  // therefore returns a different id.
  for (const Placed& p : placed) Player(p.id, Point(100 + p.distance, 100), p.hp)->RoleData->set_factionid(p.faction);
  // Has less life than any player, so the low life row for PK would return it if monsters were not
  // filtered out.
  auto weak = Enemy(60, Point(100, 350), 5);
  // Nearer than the weak monster, 150 units against 250, so the train row has to go by life and
  // not by distance.
  auto strong = Enemy(61, Point(100, 250), 80);

  struct Case {
    const char* name;
    bool train, trainLow, elemental, low;
    int expected;
  } cases[] = {
      {"no flags: nearest", false, false, false, false, 2},
      {"PK, low life", false, false, false, true, 3},
      {"PK, element: restrained first", false, false, true, false, 4},
      {"PK, element and low life", false, false, true, true, 5},
      {"train, low life: monsters only", true, true, false, false, 60},
      {"train without flags: nearest", true, false, true, true, 2},
  };
  // Every flag is written for each row, because the settings are static and would carry over. The
  // last row sets both PK flags to show that train mode ignores them.
  for (const Case& c : cases) {
    RBAutoAttackSetting::IsTrainMode = c.train;
    RBAutoAttackSetting::AutoConfig.mutable_autotrainconfig()->set_islowhpselect(c.trainLow);
    RBAutoAttackSetting::AutoConfig.mutable_autopkconfig()->set_iselementalselect(c.elemental);
    RBAutoAttackSetting::AutoConfig.mutable_autopkconfig()->set_islowhpselect(c.low);
    // The range of 500 takes in everything placed. It is also what brings the fight's order into
    // play, since that order applies to enemies within a given range.
    std::shared_ptr<GSprite> found = SkillManager::FindNearestEnemy(*leader, nullptr, 500);
    ASSERT_TRUE(found) << c.name;
    EXPECT_EQ(found->RoleID, c.expected) << c.name;
  }
  // Without a range, or none within it, the nearest within 800 that the predicate accepts.
  auto notTwo = [](const std::shared_ptr<GSprite>& s) { return s->SpriteType() == GSpriteTypes::Other && s->RoleID != 2; };
  EXPECT_EQ(SkillManager::FindNearestEnemy(*leader, notTwo, -1)->RoleID, 3);
  // Nobody stands within 50 units, so the search falls back to the nearest accepted player at 200.
  EXPECT_EQ(SkillManager::FindNearestEnemy(*leader, notTwo, 50)->RoleID, 3);
  EXPECT_EQ(SkillManager::FindNearestEnemy(*leader)->RoleID, 2);
  (void)weak;
  (void)strong;
}

TEST_F(SkillUseTest, NearestEnemiesSortOnRealDistances) {
  // 100.6 units, registered first, against 100.0: a truncated difference calls them equal.
  Enemy(50, Point(200, 111));
  Enemy(51, Point(200, 100));
  // At 1400 units it is beyond the 800 of the single search, yet the full list includes it.
  Enemy(52, Point(100, 1500));
  // Would come first at 10 units if life were not checked.
  auto dead = Enemy(53, Point(110, 100), 0);
  std::vector<std::int64_t> ids;
  for (const auto& s : SkillManager::FindNearestEnemies(*leader)) ids.push_back(s->RoleID);
  EXPECT_EQ(ids, (std::vector<std::int64_t>{51, 50, 52})) << "living enemies only";
  EXPECT_EQ(SkillManager::FindNearestEnemy(*leader)->RoleID, 51);
  (void)dead;
}

// The search is one pass; what it finds is what the nearest-first list gave: the first accepted
// within the range when there is one (the automatic fight's order off), else within 800.
TEST_F(SkillUseTest, NearestEnemyIsTheSortedListsFirstAndTheFirstOfEqualDistances) {
  // Makes distances easy to read off the coordinates: 1800 is exactly 800 away, and 1801 is just
  // outside.
  leader->SetCoordinate(Point(1000, 1000));
  leader->RoleData->set_pkmode(static_cast<int>(Enum::PKMode::All));
  // Both life and element orders are off, because the sorted list used for comparison knows
  // distance alone.
  RBAutoAttackSetting::IsTrainMode = false;
  RBAutoAttackSetting::AutoConfig.mutable_autopkconfig()->set_iselementalselect(false);
  RBAutoAttackSetting::AutoConfig.mutable_autopkconfig()->set_islowhpselect(false);
  auto players = [](const std::shared_ptr<GSprite>& s) { return s->SpriteType() == GSpriteTypes::Other; };
  auto distance = [this](const GSprite& s) { return std::hypot(s.PosX() - leader->PosX(), s.PosY() - leader->PosY()); };
  // Restates the rule in the plainest form: first the nearest accepted one in range, with no limit
  // of 800 on it, then the nearest accepted one up to 800.
  auto bySort = [&](const SkillManager::TargetPredicate& accepted, int range) -> std::shared_ptr<GSprite> {
    const std::vector<std::shared_ptr<GSprite>> sorted = SkillManager::FindNearestEnemies(*leader);
    for (const auto& s : sorted) {
      if (range != -1 && distance(*s) <= range && (!accepted || accepted(s))) return s;
    }
    for (const auto& s : sorted) {
      // Can stop at once because the list ascends; all that follow are at least as far.
      if (distance(*s) > SkillManager::FindEnemyRange) break;
      if (!accepted || accepted(s)) return s;
    }
    return nullptr;
  };
  struct Placed {
    bool player;
    int id, x, y, hp;
  };
  // Ties follow the registry's own order, which is not the order of placement: in the second row
  // 11 is placed first and 10 still wins, and in the third a player placed last beats the monster.
  // The other rows probe the limits: exactly 800 counts, 801 does not, and a range without an
  // accepted enemy falls back to the wider search.
  struct Case {
    const char* name;
    std::vector<Placed> placed;
    bool playersOnly;
    int range;
    int expected;  // 0: none
  } cases[] = {
      {"equal distances: the first registered", {{false, 10, 1300, 1000, 100}, {false, 11, 1000, 700, 100}}, false, -1, 10},
      {"the same, places swapped", {{false, 11, 1300, 1000, 100}, {false, 10, 1000, 700, 100}}, false, -1, 10},
      {"a player registers before a monster", {{false, 21, 1300, 1000, 100}, {true, 25, 1000, 1300, 100}}, false, -1, 25},
      {"the nearest dead", {{false, 30, 1010, 1000, 0}, {false, 31, 1100, 1000, 100}}, false, -1, 31},
      {"800 in, 801 out", {{false, 41, 1000, 1801, 100}, {false, 40, 1800, 1000, 100}}, false, -1, 40},
      {"beyond 800 only", {{false, 50, 1000, 1801, 100}}, false, -1, 0},
      {"the predicate passes over the nearest",
       {{false, 60, 1050, 1000, 100}, {true, 62, 800, 1000, 100}, {true, 61, 1200, 1000, 100}}, true, -1, 61},
      {"within a range, the first of equal distances",
       {{false, 71, 1300, 1000, 100}, {false, 70, 1000, 700, 100}, {false, 72, 1600, 1000, 100}}, false, 500, 70},
      {"none accepted in range: the nearest within 800",
       {{false, 80, 1100, 1000, 100}, {true, 82, 1000, 1700, 100}, {true, 81, 1700, 1000, 100}}, true, 200, 81},
  };
  for (const Case& c : cases) {
    std::vector<std::shared_ptr<GSprite>> made;
    for (const Placed& p : c.placed)
      made.push_back(p.player ? Player(p.id, Point(p.x, p.y), p.hp) : Enemy(p.id, Point(p.x, p.y), p.hp));
    // A null predicate accepts everyone, so rows without the player filter also cover that path.
    const SkillManager::TargetPredicate accepted = c.playersOnly ? SkillManager::TargetPredicate(players) : nullptr;
    const std::shared_ptr<GSprite> found = SkillManager::FindNearestEnemy(*leader, accepted, c.range);
    EXPECT_EQ(found ? found->RoleID : 0, c.expected) << c.name;
    // Compares the sprite itself with the result from the sorted list, so the table's expectation
    // and the reference must both agree with the search.
    EXPECT_EQ(found, bySort(accepted, c.range)) << c.name;
    // Empties the field for the next row, where a sprite left behind could be nearer and win.
    for (const auto& s : made) registry->RemoveObject(*s);
  }
}

}  // namespace
}  // namespace game

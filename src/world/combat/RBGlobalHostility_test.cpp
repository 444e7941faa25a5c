/*
 * Checks the three hostility verdicts together, as one Verdict, for players, monsters, companions,
 * carriages and bots, then the safe cells, name colours and teammate updates. The fixture builds a
 * world in which the leader and player 2 are neutral, and the tests change the records the rules
 * read. Those records, the map and RBGlobal's fight state are shared, so the table test restores
 * them before each case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "net/proto/TeamRecords.pb.h"
#include "shell/RBGlobal.h"
#include "world/InputTestSupport.h"

namespace game {
namespace {

using Enum::PKMode;

// The leader (level 50, Peace, no camp) on a map that allows PK, another player 2 (level 50,
// Peace) at (300, 100), a safe cell under (200..219, 200..219).
struct HostilityTest : ::testing::Test, testing::InputWorld {
  std::shared_ptr<GSprite> other;
  RoleData& me() { return *leader->RoleData; }
  RoleData& them() { return *other->RoleData; }

  HostilityTest() {
    map->Setting.AllowPK = true;
    map->SafeAreas = ByteGrid(kMapCellsX, kMapCellsY);
    // Cells are 20 units wide, so index 10 covers 200 up to just below 220 on both axes.
    map->SafeAreas.Set(10, 10, 1);
    me().set_level(50);
    me().set_camp(-1);
    me().set_zoneid(1);
    other = Player(2);
    other->SetCoordinate(Point(300, 100));
  }
  // The duel partner, the active fights and the cached colours are static and outlive the fixture,
  // so RBGlobal is reset after each test.
  ~HostilityTest() override { RBGlobal::Reset(); }

  // The table and the sprite share one record, so a change through them() is what the rules read.
  // The registry entry lets a companion or carriage find this player as its owner.
  std::shared_ptr<GSprite> Player(int id) {
    auto p = Make(GSpriteTypes::Other, id, testing::RecordingView::ViewKind::Character);
    p->RoleData->set_roleid(id);
    p->RoleData->set_level(50);
    p->RoleData->set_camp(-1);
    p->RoleData->set_zoneid(1);
    Global::Data->OtherRoles[id] = p->RoleData;
    registry->AddObject(p);
    return p;
  }
  // Has no entry in OtherRoles, so it is judged by camp and type rather than by PK mode. The
  // position lies off the safe cell.
  std::shared_ptr<GSprite> MonsterOfCamp(int id, int camp, int type = 0) {
    auto m = Make(GSpriteTypes::Monster, id);
    m->MonsterData->set_camp(camp);
    m->MonsterData->set_monstertype(type);
    m->SetCoordinate(Point(300, 120));
    registry->AddObject(m);
    return m;
  }
  void Teammate(int id) {
    RoleDataMini mate;
    mate.set_roleid(id);
    Global::Data->Teammates.push_back(mate);
  }
};

struct Verdict {
  bool enemy, attack, dangerous;
  friend bool operator==(const Verdict&, const Verdict&) = default;
};
// Lets a failed comparison print the three flags by name instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Verdict& v) {
  return os << "{enemy " << v.enemy << ", attack " << v.attack << ", dangerous " << v.dangerous << "}";
}
// Takes all three verdicts from the same state, so a case also pins where they differ.
Verdict Judge(const GSprite& s) { return {RBGlobal::IsEnemy(s), RBGlobal::CanAttack(s), RBGlobal::IsDangerous(s)}; }

TEST_F(HostilityTest, PlayersByModesLevelsCampsAndFights) {
  constexpr Verdict no{false, false, false}, all{true, true, true};
  // The cases below capture this lambda by reference, so it must stay in scope while they run.
  auto mode = [](RoleData& r, PKMode m) { r.set_pkmode(static_cast<int>(m)); };
  struct Case {
    const char* name;
    std::function<void(HostilityTest&)> set;
    Verdict verdict;
  };
  const Case cases[] = {
      {"both at peace", [](HostilityTest&) {}, no},
      {"target in All, leader at peace: hostile, dangerous, not attackable",
       [&](HostilityTest& t) { mode(t.them(), PKMode::All); }, {true, false, true}},
      {"both in All", [&](HostilityTest& t) { mode(t.them(), PKMode::All), mode(t.me(), PKMode::All); }, all},
      {"target level 29", [&](HostilityTest& t) {
         // This and the following refusals start from both sides in All, which alone gives three
         // times true, so the one added change must cause the result.
         mode(t.them(), PKMode::All), mode(t.me(), PKMode::All), t.them().set_level(29);
       }, no},
      {"leader level 29", [&](HostilityTest& t) {
         mode(t.them(), PKMode::All), mode(t.me(), PKMode::All), t.me().set_level(29);
       }, no},
      {"both level 30", [&](HostilityTest& t) {
         mode(t.them(), PKMode::All), mode(t.me(), PKMode::All), t.me().set_level(30), t.them().set_level(30);
       }, all},
      {"map without PK", [&](HostilityTest& t) {
         mode(t.them(), PKMode::All), mode(t.me(), PKMode::All), t.map->Setting.AllowPK = false;
       }, no},
      {"on a safe cell", [&](HostilityTest& t) {
         // 205 / 20 and 219 / 20 both floor to 10, the safe cell.
         mode(t.them(), PKMode::All), mode(t.me(), PKMode::All), t.other->SetCoordinate(Point(205, 219));
       }, no},
      {"teammates in All", [&](HostilityTest& t) {
         mode(t.them(), PKMode::All), mode(t.me(), PKMode::All), t.Teammate(2);
       }, no},
      {"guild mates in All", [&](HostilityTest& t) {
         mode(t.them(), PKMode::All), mode(t.me(), PKMode::All), t.me().set_guildid(7), t.them().set_guildid(7);
       }, no},
      {"both without guild in All", [&](HostilityTest& t) {
         // Equal guild ids of 0 must not make the two mates.
         mode(t.them(), PKMode::All), mode(t.me(), PKMode::All), t.me().set_guildid(0), t.them().set_guildid(0);
       }, all},
      {"Custom, camps 1 and 2, teammates", [&](HostilityTest& t) {
         // Being teammates doesn't help here, because opposing camps in Custom are judged before
         // mates.
         mode(t.them(), PKMode::Custom), mode(t.me(), PKMode::Custom), t.me().set_camp(1), t.them().set_camp(2);
         t.Teammate(2);
       }, all},
      {"Custom, one camp unset", [&](HostilityTest& t) {
         // The target keeps camp -1 from the reset, and an unset camp opposes nobody.
         mode(t.them(), PKMode::Custom), mode(t.me(), PKMode::Custom), t.me().set_camp(1);
       }, no},
      {"Custom, same camp", [&](HostilityTest& t) {
         mode(t.them(), PKMode::Custom), mode(t.me(), PKMode::Custom), t.me().set_camp(1), t.them().set_camp(1);
       }, no},
      {"duel partner at peace", [](HostilityTest&) { RBGlobal::ChallengePartnerID = 2; }, {true, true, false}},
      {"declared fight at peace", [](HostilityTest&) { RBGlobal::ActiveFightWith.insert(2); }, {true, true, false}},
      {"another duel partner", [](HostilityTest&) { RBGlobal::ChallengePartnerID = 3; }, no},
      {"Server mode, other zone", [&](HostilityTest& t) { mode(t.them(), PKMode::Server), t.them().set_zoneid(2); },
       {true, false, true}},
      {"Server mode, same zone", [&](HostilityTest& t) { mode(t.them(), PKMode::Server); }, no},
      {"leader Team, target Guild", [&](HostilityTest& t) { mode(t.me(), PKMode::Team), mode(t.them(), PKMode::Guild); },
       all},
      {"leader Moral, target with PK value", [&](HostilityTest& t) {
         // Not dangerous, because the danger rule asks whether the target is the Moral side, and
         // the target is at peace.
         mode(t.me(), PKMode::Moral), t.them().set_pkvalue(5);
       }, {true, true, false}},
      {"target Moral, leader with PK value", [&](HostilityTest& t) {
         // The mirror case: the target may turn on the leader for a PK value of 3, but a leader in
         // Peace can't attack.
         mode(t.them(), PKMode::Moral), t.me().set_pkvalue(3);
       }, {true, false, true}},
      {"target Moral, nobody with PK value", [&](HostilityTest& t) { mode(t.them(), PKMode::Moral); }, no},
  };
  for (const Case& c : cases) {
    // Undoes whatever earlier cases set; a new case that changes another field must add it here.
    // The leader's zone is left out because no case touches it.
    me().set_pkmode(0), them().set_pkmode(0), me().set_level(50), them().set_level(50), me().set_camp(-1),
        them().set_camp(-1), me().set_pkvalue(0), them().set_pkvalue(0), me().set_guildid(0), them().set_guildid(0),
        them().set_zoneid(1);
    map->Setting.AllowPK = true;
    other->SetCoordinate(Point(300, 100));
    Global::Data->Teammates.clear();
    RBGlobal::ChallengePartnerID = -1;
    RBGlobal::ActiveFightWith.clear();
    c.set(*this);
    EXPECT_EQ(Judge(*other), c.verdict) << c.name;
  }
}

TEST_F(HostilityTest, MonstersCompanionsCarriagesAndBots) {
  me().set_camp(2);
  // With both players in All, a monster's refusal can't be put down to a peaceful mode, and
  // whatever resolves to player 2 comes out hostile.
  me().set_pkmode(static_cast<int>(PKMode::All));
  other->RoleData->set_pkmode(static_cast<int>(PKMode::All));
  EXPECT_EQ(Judge(*MonsterOfCamp(50, 1)), (Verdict{true, true, false})) << "monster of another camp";
  EXPECT_EQ(Judge(*MonsterOfCamp(51, 2)), (Verdict{false, false, false})) << "monster of the leader's camp";
  EXPECT_EQ(Judge(*MonsterOfCamp(52, -1)), (Verdict{false, false, false})) << "monster without camp";
  EXPECT_EQ(Judge(*MonsterOfCamp(53, 1, 10)), (Verdict{false, false, false})) << "dynamic NPC of another camp";
  auto safe = MonsterOfCamp(54, 1);
  // 219 / 20 floors to 10 and 200 / 20 is 10, so this monster of a hostile camp is spared by its
  // cell alone.
  safe->SetCoordinate(Point(219, 200));
  EXPECT_EQ(Judge(*safe), (Verdict{false, false, false})) << "monster on a safe cell";

  // The companion itself isn't registered: the rules look up only its owner, by role id. Id 1 is
  // the leader, 2 the other player, and 99 nobody.
  auto pet = [&](int id, int owner) {
    auto p = Make(GSpriteTypes::Pet, id);
    p->PetData->set_roleid(owner);
    p->SetCoordinate(Point(320, 100));
    return p;
  };
  auto carriage = [&](int id, int owner) {
    auto c = Make(GSpriteTypes::TraderCarriage, id);
    c->TraderCarriageData->set_ownerid(owner);
    c->SetCoordinate(Point(320, 100));
    return c;
  };
  EXPECT_EQ(Judge(*pet(60, 99)), (Verdict{false, false, false})) << "companion of an owner out of view";
  EXPECT_EQ(Judge(*carriage(61, 99)), (Verdict{true, true, true})) << "carriage of an owner out of view";
  EXPECT_EQ(Judge(*pet(62, 1)), (Verdict{false, false, false})) << "the leader's companion";
  EXPECT_EQ(Judge(*carriage(63, 1)), (Verdict{false, false, false})) << "the leader's carriage";
  EXPECT_EQ(Judge(*pet(64, 2)), (Verdict{true, true, true})) << "companion of a player in All";
  EXPECT_EQ(Judge(*carriage(65, 2)), (Verdict{true, true, true})) << "carriage of a player in All";
  // Owner 99 can't be found, which would make the carriage hostile, so this shows that its own
  // cell is tested first.
  auto onSafe = carriage(66, 99);
  onSafe->SetCoordinate(Point(200, 200));
  EXPECT_EQ(Judge(*onSafe), (Verdict{false, false, false})) << "the carriage itself on a safe cell";

  auto bot = Make(GSpriteTypes::Bot, 70, testing::RecordingView::ViewKind::Character);
  bot->RoleData->set_level(50);
  bot->RoleData->set_pkmode(static_cast<int>(PKMode::All));
  // With a player record in All, the bot would be both enemy and dangerous if its type weren't
  // checked before the mode.
  Global::Data->OtherRoles[70] = bot->RoleData;
  EXPECT_EQ(Judge(*bot), (Verdict{false, false, false})) << "a bot";

  // Mates: an owner out of view or the leader counts as a mate; guild 0 on both sides does not.
  EXPECT_TRUE(RBGlobal::IsTeammate(*pet(67, 99)));
  EXPECT_TRUE(RBGlobal::IsGuildMate(*carriage(68, 1)));
  EXPECT_FALSE(RBGlobal::IsGuildMate(*other));
  me().set_guildid(4);
  // 4 against 0: having one guild between them is not enough.
  EXPECT_FALSE(RBGlobal::IsGuildMate(*other));
  other->RoleData->set_guildid(4);
  EXPECT_TRUE(RBGlobal::IsGuildMate(*other));
  EXPECT_FALSE(RBGlobal::IsTeammate(*other));
}

TEST_F(HostilityTest, SafeCellsAndColoursAndTeammateAttributes) {
  EXPECT_TRUE(RBGlobal::InSafeArea(200, 200));
  // 219.9 / 20 is 10.995, which floors to cell 10; 220 below is already cell 11.
  EXPECT_TRUE(RBGlobal::InSafeArea(219.9f, 219.9f));
  EXPECT_FALSE(RBGlobal::InSafeArea(220, 200));
  // -5 / 20 is -0.25, which floors to -1; cutting off the fraction would give column 0 instead.
  EXPECT_FALSE(RBGlobal::InSafeArea(-5, 200)) << "a negative position is off the grid";
  EXPECT_FALSE(RBGlobal::InSafeArea(5000, 200)) << "beyond the grid";
  map->SafeAreas = ByteGrid();
  EXPECT_FALSE(RBGlobal::InSafeArea(200, 200)) << "a map without a safe grid";

  auto near = [](engine::Color c, engine::Color e) {
    return std::abs(c.r - e.r) + std::abs(c.g - e.g) + std::abs(c.b - e.b) + std::abs(c.a - e.a) < 1e-5f;
  };
  EXPECT_TRUE(near(RBGlobal::EnemyPlayerNameColor(), {1, 0x52 / 255.0f, 0, 1}));
  EXPECT_TRUE(near(RBGlobal::DangerousPlayerNameColor(), {1, 0x52 / 255.0f, 0xdf / 255.0f, 1}));
  // Reads the cache itself: the first call must have replaced its white start value with the
  // parsed colour.
  EXPECT_TRUE(near(RBGlobal::_EnemyPlayerNameColor, {1, 0x52 / 255.0f, 0, 1})) << "kept";

  // Two mates, with the update aimed at the second, so that a write to the wrong entry would show.
  Teammate(5);
  Teammate(6);
  TeamMemberAttributes a;
  a.set_roleid(6);
  a.set_mapcode(3);
  a.set_posx(40);
  a.set_posy(50);
  a.set_hp(70);
  a.set_maxhp(90);
  a.set_avartaid(2);
  a.set_factionid(8);
  a.set_level(33);
  RBGlobal::UpdateTeammateAttributes(a);
  const RoleDataMini& six = Global::Data->Teammates[1];
  EXPECT_EQ((std::vector<int>{six.mapcode(), six.posx(), six.posy(), static_cast<int>(six.hp()),
                              static_cast<int>(six.maxhp()), six.avartaid(), six.factionid(), six.level()}),
            (std::vector<int>{3, 40, 50, 70, 90, 2, 8, 33}));
  // Mate 5 comes earlier in the list and must stay untouched, down to the field never having been
  // set.
  EXPECT_FALSE(Global::Data->Teammates[0].has_mapcode());
  a.set_roleid(9);
  RBGlobal::UpdateTeammateAttributes(a);  // not in the team: ignored
  EXPECT_EQ(Global::Data->Teammates.size(), 2u);
}

}  // namespace
}  // namespace game

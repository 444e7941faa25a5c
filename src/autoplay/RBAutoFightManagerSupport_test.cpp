/*
 * Checks the automatic helpers by what leaves the client: item uses, casts, invitations, companion
 * commands and the notices shown. The fixture puts a manager into a simulated world and records
 * the outgoing packets, and the tests move the clock by hand to reach both sides of a period.
 * Plain methods are called directly, while the looping ones are started as sequences and driven by
 * frames. The configuration and several flags are global, so a test sets the ones it depends on
 * before it acts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/RBAutoAttackSetting.h"
#include "autoplay/RBAutoFightManager.h"
#include "data/ContentRecords.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/Scene.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/WorldRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/hud/HudTemplates.h"
#include "ui/screen/PlayZone.h"
#include "world/GScene.h"
#include "world/combat/SkillManager.h"
#include "world/combat/SkillUseTestSupport.h"

namespace game {
namespace {

// The leader on the open input world with a side-task manager of its own: the game screen's one is
// replaced by a disabled one, so that only the loops a test starts run.
struct AutoSupportTest : ::testing::Test, testing::SkillUseWorld {
  // One packet as it was sent: its command number and its body without the header.
  struct Request {
    int cmd;
    std::string payload;
  };
  std::vector<Request> requests;
  // The selected target's role id at each cast request; -1 for none.
  std::vector<std::int64_t> aimedAt;
  // Belongs to the scene object it was added to. One test destroys it, after which this pointer
  // must not be used.
  RBAutoFightManager* manager = nullptr;

  AutoSupportTest() {
    // The observer already in place is kept and called first, so the world's own records, such as
    // the list of casts, go on being filled.
    auto previous = TCPGame::PacketObserver;
    TCPGame::PacketObserver = [this, previous](const TCPOutPacket& p) {
      previous(p);
      // The target has to be read at the moment of sending: the helpers put the player's own
      // choice back as soon as the cast returns, so a look afterwards would miss it.
      if (static_cast<std::uint16_t>(p.PacketCmdID) == 45009) {
        std::shared_ptr<GSprite> aimed = SkillManager::SelectedTarget.lock();
        aimedAt.push_back(aimed ? aimed->RoleID : -1);
      }
      auto bytes = p.GetPacketBytes();
      requests.push_back({static_cast<std::uint16_t>(p.PacketCmdID),
                          std::string(bytes.begin() + TCPOutPacket::kHeaderSize, bytes.begin() + p.PacketDataSize())});
    };
    // The old manager goes and a frame passes before the new one is added; the expectation below
    // confirms that the new one is the registered instance.
    if (RBAutoFightManager* shown = RBAutoFightManager::Instance()) engine::Destroy(shown);
    Step(0.02f);
    manager = loop.scene().CreateObject("AutoFight")->AddComponent<RBAutoFightManager>();
    manager->SetEnabled(false);
    EXPECT_EQ(RBAutoFightManager::Instance(), manager);
    // With both maxima at 100, the amounts of life and mana used in the tests read directly as
    // percentages.
    leader->RoleData->set_maxhp(100);
    leader->RoleData->set_maxmp(100);
    leader->RoleData->set_teamid(-1);
    leader->RoleData->set_currentpetid(-1);
    // NewNotices counts by position, which needs the older notices to stay in the list.
    canvas->UINotificationTip->SetMaxCapacity(100);
    // Time enough since the stamps of the world's start.
    Wait(60000);
    requests.clear();
  }

  // The items, skills and companion settings the tests made.
  ~AutoSupportTest() override { Loader::Reset(); }

  // Moves the clock without asking for a frame; it suits the helpers that are called directly,
  // whereas the loops need Steps or Passes.
  void Wait(int ms) { loop.clock().Advance(std::chrono::milliseconds(ms)); }
  // Frames of 1/8 s, so that the loops' half-second waits end on a frame: n passes of the companion loop.
  void Passes(int n) { Steps(4 * n, 0.125f); }
  SkillData& Learnt(int id) {
    for (SkillData& s : *leader->RoleData->mutable_skilldatalist()) {
      if (s.skillid() == id) return s;
    }
    // A missing skill fails the test but still has to yield a reference, so a fresh entry is added
    // and returned.
    ADD_FAILURE() << "skill " << id << " not learnt";
    return *leader->RoleData->add_skilldatalist();
  }
  SupportAndPkConfig& Pk() { return *RBAutoAttackSetting::AutoConfig.mutable_autopkconfig(); }
  AutoTrainConfig& Train() { return *RBAutoAttackSetting::AutoConfig.mutable_autotrainconfig(); }

  // Registers an item under its template id, with no medicine effects at all when the list is
  // empty. The derived tables are reset after each item, so that the foods and wines are drawn
  // from the items as they now stand.
  static void Template(int id, const std::string& name, std::vector<::game::Medicine> effects, int detail = 0,
                       int particular = 0, int reqLevel = 0) {
    ItemData item;
    item.ItemID = id;
    item.Name = name;
    item.DetailType = static_cast<std::int16_t>(detail);
    item.ParticularType = static_cast<std::int16_t>(particular);
    item.ReqLevel = reqLevel;
    if (!effects.empty()) item.MedicineProp = std::move(effects);
    Loader::Items.Set(id, std::move(item));
    RBGlobal::ResetTables();
  }
  // The first id is the one the item-use requests carry, the second names the template. A count of
  // 0 makes an emptied stack that is still listed in the bag.
  void Bag(int dbID, int goodsID, int count = 1) {
    GoodsData& g = *leader->RoleData->add_goodsdatalist();
    g.set_id(dbID);
    g.set_goodsid(goodsID);
    g.set_gcount(count);
    g.set_using_(-1);
  }
  void Buff(int id) { leader->RoleData->add_bufferdatalist()->set_bufferid(id); }
  // The database ids of each item-use request, and the texts of the requests of a command.
  std::vector<std::vector<int>> Uses() const {
    std::vector<std::vector<int>> uses;
    for (const Request& r : requests) {
      // Command 160 is the item use; its body is a record that has to be parsed, unlike the plain
      // texts that Texts returns.
      if (r.cmd != 160) continue;
      CS_SprUseGoods record;
      EXPECT_TRUE(record.ParseFromString(r.payload));
      uses.emplace_back(record.dbids().begin(), record.dbids().end());
    }
    return uses;
  }
  std::vector<std::string> Texts(int cmd) const {
    std::vector<std::string> texts;
    for (const Request& r : requests) {
      if (r.cmd == cmd) texts.push_back(r.payload);
    }
    return texts;
  }
  // Returns what was added since `seen` and moves `seen` on, so a notice is reported once only.
  std::vector<std::string> NewNotices(std::size_t& seen) {
    std::vector<std::string> all = Notifications();
    std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end());
    seen = all.size();
    return fresh;
  }
  // Made with the view of a monster and then stripped of the monster's data. The fields by which
  // the searches know it are filled in before it is registered, so it never stands in the registry
  // half made.
  std::shared_ptr<GSprite> FireCampObject(GSpriteTypes type, int id, int resID, Point at) {
    auto s = Make(type, id, testing::RecordingView::ViewKind::Monster);
    s->MonsterData.reset();
    if (type == GSpriteTypes::GrowPoint) {
      s->GPData = std::make_shared<GrowPointObject>();
      s->GPData->set_resid(resID);
      s->GPData->set_id(id);
      s->RoleID = GScene::kGrowPointBaseID + id;
    } else {
      s->DynAreaData = std::make_shared<DynamicArea>();
      s->DynAreaData->set_resid(resID);
    }
    s->SetCoordinate(at);
    registry->AddObject(s);
    return s;
  }
};

// Seven cases, each checked at once, after 999 ms and after 1000 ms. The life medicine is put into
// the bag after the mana medicine, so the expected {502, 501} shows that the order comes from the
// helper and not from the bag.
TEST_F(AutoSupportTest, MedicineAtOrBelowThePercentOneRequestLifeFirst) {
  Pk().set_isautohp(true);
  Pk().set_hppercent(50);
  Pk().set_mppercent(30);
  Pk().set_hpmedicine(11);
  Pk().set_mpmedicine(12);
  Template(11, "Kim Sang Dược", {{"lifepotion_v", 100}});
  Template(12, "Ngũ Hoa Ngọc Lộ", {{"manapotion_v", 100}});
  struct Case {
    const char* name;
    std::int64_t hp, maxHP;
    int mp, maxMP;
    bool lifeInBag, manaInBag;
    std::vector<std::vector<int>> uses;
    std::vector<std::string> notices;
  } cases[] = {
      {"both at their percent", 50, 100, 30, 100, true, true, {{502, 501}}, {}},
      {"life above", 51, 100, 30, 100, true, true, {{501}}, {}},
      {"neither due", 51, 100, 31, 100, true, true, {}, {}},
      {"no maximum life", 0, 0, 31, 100, true, true, {}, {}},
      {"no maximum mana", 80, 100, 0, 0, true, true, {}, {}},
      {"mana missing", 10, 100, 10, 100, true, false, {{502}}, {"Không tìm thấy Ngũ Hoa Ngọc Lộ!"}},
      {"both missing", 10, 100, 10, 100, false, false, {}, {"Không tìm thấy Kim Sang Dược, Ngũ Hoa Ngọc Lộ!"}},
  };
  std::size_t seen = Notifications().size();
  for (const Case& c : cases) {
    leader->RoleData->clear_goodsdatalist();
    Bag(500, 12, 0);  // an emptied stack is not taken
    if (c.manaInBag) Bag(501, 12);
    if (c.lifeInBag) Bag(502, 11);
    // The amounts and the maxima are set anew in every case, because two of the cases set a
    // maximum to 0.
    leader->RoleData->set_currenthp(c.hp);
    leader->RoleData->set_maxhp(c.maxHP);
    leader->RoleData->set_currentmp(c.mp);
    leader->RoleData->set_maxmp(c.maxMP);
    requests.clear();
    manager->AutoUseMedicine();
    EXPECT_EQ(Uses(), c.uses) << c.name;
    EXPECT_EQ(NewNotices(seen), c.notices) << c.name;
    // Within the period nothing is checked again; the missing notice waits for its own.
    Wait(999);
    manager->AutoUseMedicine();
    EXPECT_EQ(Uses(), c.uses) << c.name;
    Wait(1);
    manager->AutoUseMedicine();
    // One request at the first call and one at the third, so twice the expected list; a case
    // without uses stays at 0.
    EXPECT_EQ(Uses().size(), 2 * c.uses.size()) << c.name;
    EXPECT_TRUE(NewNotices(seen).empty()) << c.name;
    // Lets the notice come due again: the last two cases both expect one, and without this pause
    // the second would stay silent.
    Wait(5000);
  }
  // Off, nothing.
  Pk().set_isautohp(false);
  requests.clear();
  manager->AutoUseMedicine();
  EXPECT_TRUE(Uses().empty());
}

TEST_F(AutoSupportTest, TheConsumablesLoopChecksEverySecondUntilTheManagerIsGone) {
  Pk().set_isautohp(true);
  Pk().set_hppercent(50);
  Pk().set_hpmedicine(11);
  Template(11, "Kim Sang Dược", {{"lifepotion_v", 100}});
  Bag(502, 11);
  leader->RoleData->set_currenthp(10);
  // Hosted on the game screen, as the fight starts it.
  PlayZone::GlobalPlayZone()->StartSequence(manager->AutoUseFoodAndMedicine());
  EXPECT_EQ(Uses().size(), 1u) << "at once";
  // Seven frames of 0.125 s make 0.875 s, just short of the wait; the eighth completes the second.
  Steps(7, 0.125f);
  EXPECT_EQ(Uses().size(), 1u);
  Steps(1, 0.125f);
  EXPECT_EQ(Uses().size(), 2u);
  engine::Destroy(manager);
  // Two more seconds, in which a loop still alive would have sent further requests.
  Steps(16, 0.125f);
  EXPECT_EQ(Uses().size(), 2u);
}

// The second food gives more life but less mana than the first, so it does not replace it. The
// third would win on both but asks for level 51 of a leader at 50; the fourth has the same gains
// without that level and is taken once it is in the bag.
TEST_F(AutoSupportTest, FoodIsReplacedOnlyByOneGreaterInBothGains) {
  Pk().set_isautoeat(true);
  leader->RoleData->set_level(50);
  Template(21, "Bánh Bao", {{"lifegrow_v", 100}, {"managrow_v", 10}});
  Template(22, "Cơm Rang", {{"lifegrow_v", 200}, {"managrow_v", 5}});
  Template(23, "Gà Nướng", {{"lifegrow_v", 300}, {"managrow_v", 20}}, 0, 0, 51);
  Template(24, "Cá Kho", {{"lifegrow_v", 300}, {"managrow_v", 20}});
  std::size_t seen = Notifications().size();
  Bag(601, 21);
  Bag(602, 22);
  Bag(603, 23);  // above the leader's level
  manager->AutoUseFood();
  EXPECT_EQ(Uses(), (std::vector<std::vector<int>>{{601}}));
  EXPECT_EQ(NewNotices(seen), std::vector<std::string>{"Tự dùng thức ăn - Bánh Bao"});
  Bag(604, 24);
  Wait(2000);
  requests.clear();
  manager->AutoUseFood();
  EXPECT_EQ(Uses(), (std::vector<std::vector<int>>{{604}}));
  // Fed: nothing.
  Buff(100020);
  Wait(2000);
  requests.clear();
  manager->AutoUseFood();
  EXPECT_TRUE(Uses().empty());
  // None in the bag: the notice once per five seconds.
  leader->RoleData->clear_bufferdatalist();
  leader->RoleData->clear_goodsdatalist();
  seen = Notifications().size();
  // The checks fall at 2, 4 and 6 s. The first gives the notice and the other two are within its
  // five seconds; the check at 8 s, after the loop, gives it again.
  for (int i = 0; i < 3; ++i) {
    Wait(2000);
    manager->AutoUseFood();
  }
  EXPECT_EQ(NewNotices(seen), (std::vector<std::string>{"Không tìm thấy thức ăn!"}));
  Wait(2000);
  manager->AutoUseFood();
  EXPECT_EQ(NewNotices(seen), (std::vector<std::string>{"Không tìm thấy thức ăn!"}));
  EXPECT_TRUE(Uses().empty());
}

TEST_F(AutoSupportTest, TheLaterWineNearAFireCamp) {
  Train().set_autodrinkwine(true);
  Template(31, "Rượu Trắng", {}, 1, 48);
  Template(32, "Nữ Nhi Hồng", {}, 1, 52);
  Bag(701, 31);
  Bag(702, 32);
  // Put last on purpose: the last wine wins, so an emptied stack at the end would be chosen if its
  // count were not tested.
  Bag(703, 31, 0);
  std::size_t seen = Notifications().size();
  // No fire camp anywhere: nothing.
  FireCampObject(GSpriteTypes::DynamicArea, 1, 20021, Point(3000, 3000));
  manager->AutoDrinkWine();
  EXPECT_TRUE(Uses().empty());
  FireCampObject(GSpriteTypes::DynamicArea, 2, 20022, Point(3000, 3000));
  Wait(2000);
  manager->AutoDrinkWine();
  EXPECT_EQ(Uses(), (std::vector<std::vector<int>>{{702}}));
  EXPECT_EQ(NewNotices(seen), std::vector<std::string>{"Tự dùng rượu - Nữ Nhi Hồng"});
  Buff(378);
  Wait(2000);
  requests.clear();
  manager->AutoDrinkWine();
  EXPECT_TRUE(Uses().empty());
  // With neither the buff nor a wine left, the check gets as far as the notice.
  leader->RoleData->clear_bufferdatalist();
  leader->RoleData->clear_goodsdatalist();
  Wait(2000);
  manager->AutoDrinkWine();
  EXPECT_EQ(NewNotices(seen), std::vector<std::string>{"Không tìm thấy rượu!"});
}

// Goes through the heal in a team, the revive, and the heal alone, in that order. The casts pile
// up over the whole test, so the later expectations index into one growing list.
TEST_F(AutoSupportTest, SectFiveHealsTeammatesWithinReachAndItselfOnlyAlone) {
  Pk().set_isbuffnm(true);
  Pk().set_autonmpercent(20);
  Pk().set_isautoreviceteam(true);
  RoleData& me = *leader->RoleData;
  me.set_factionid(5);
  me.set_teamid(9);
  Skill(98, 2, "team", 600);
  Learn(98, 1);
  // Measured from a leader at (100, 100): 600 lies just outside the reach of the heal, 599 just
  // inside it, and the dead one at 499 just inside the reach of the revive.
  auto far = Player(2, Point(100 + 600, 100), 10);
  auto near = Player(3, Point(100 + 599, 100), 10);
  auto well = Player(4, Point(150, 100), 20);
  auto dead = Player(5, Point(100 + 499, 100), 0);
  dead->IsDeath = true;
  // The life goes into the team record and may differ from that of the object, because the heal
  // takes its percentage from the record.
  auto mate = [](const GSprite& s, std::int64_t hp) {
    RoleDataMini m;
    m.set_roleid(static_cast<int>(s.RoleID));
    m.set_rolename("P" + std::to_string(s.RoleID));
    m.set_hp(hp);
    m.set_maxhp(100);
    return m;
  };
  auto again = [&] {
    // Clears what would hold back a second cast so soon after the first; the second of waiting
    // then makes the helper's own check due.
    SkillManager::IsWaitingToUseSkill = false;
    RBGlobal::LastUseSkillTick = RBGlobal::kNeverTick;
    Wait(1000);
    manager->AutoEMBuff();
  };
  // Well below the 20 percent, so that a leader healing itself while in a team would show up as a
  // cast.
  me.set_currenthp(5);
  std::size_t seen = Notifications().size();
  // The leader's own entry and those at the percent or dead are passed over; one at 600 is told of
  // but out of reach.
  Global::Data->Teammates = {mate(*leader, 5), mate(*far, 10), mate(*well, 20), mate(*dead, 0)};
  manager->AutoEMBuff();
  EXPECT_EQ(NewNotices(seen), std::vector<std::string>{"Thực hiện buff máu cho đồng đội: P2"});
  EXPECT_TRUE(casts.empty());
  Global::Data->Teammates = {mate(*near, 19)};
  again();
  EXPECT_EQ(NewNotices(seen), std::vector<std::string>{"Thực hiện buff máu cho đồng đội: P3"});
  EXPECT_EQ(aimedAt, std::vector<std::int64_t>{3});
  EXPECT_EQ(SkillManager::SelectedTarget.lock(), nullptr) << "the player's choice is kept";
  // Revive: a dead teammate within 500.
  Skill(110, 2, "revivable", 500);
  Learn(110, 1);
  // At level 0 the heal is passed over, which leaves the revive as the only skill that can act. Of
  // the two teammates the one at 600 is beyond its reach of 500.
  Learnt(98).set_skilllevel(0);
  Global::Data->Teammates = {mate(*far, 0), mate(*dead, 0)};
  again();
  EXPECT_EQ(NewNotices(seen), std::vector<std::string>{"Đã hồi sinh cho đồng đội: P5"});
  // Two casts so far: the heal on the teammate at 599 and this revive.
  ASSERT_EQ(casts.size(), 2u);
  EXPECT_EQ(casts[1].skillid(), 110);
  EXPECT_EQ(casts[1].targetid(), 5);
  // Alone, the leader heals itself below the percent.
  Learnt(98).set_skilllevel(1);
  me.set_teamid(-1);
  again();
  EXPECT_EQ(NewNotices(seen), std::vector<std::string>{"Tự buff máu cho bản thân"});
  ASSERT_EQ(casts.size(), 3u);
  EXPECT_EQ(casts[2].skillid(), 98);
  // The leader's own role id: alone, it is the target of its own heal.
  EXPECT_EQ(aimedAt[2], 1);
  // No maximum life, or another sect: nothing.
  me.set_maxhp(0);
  again();
  me.set_maxhp(100);
  me.set_factionid(4);
  again();
  EXPECT_EQ(casts.size(), 3u);
  EXPECT_TRUE(NewNotices(seen).empty());
}

TEST_F(AutoSupportTest, OneSelfBuffPerCheckSkippingActiveCoolingAndOtherKinds) {
  // Emptied first, so that the positions in the list match those in the table below.
  leader->RoleData->clear_skilldatalist();
  struct Candidate {
    int id, type;
    const char* target;
  } skills[] = {{861, 2, "self"}, {201, 2, "self"}, {202, 2, "self"}, {203, 1, "self"},
                {204, 2, "enemy"}, {205, 2, "team"}, {206, 2, "self"}};
  // In order: 861 is on the ignore list, 201 is already active, 202 is cooling down, 203 is of
  // another kind and 204 is aimed at enemies. That leaves 205 as the first to cast and 206 for the
  // next check.
  for (const Candidate& c : skills) {
    Skill(c.id, c.type, c.target, 0);
    Learn(c.id, 1);
  }
  Buff(201);
  // Position 2 is skill 202: used just now, with a cooldown of 60 seconds.
  leader->RoleData->mutable_skilldatalist(2)->set_cooldowntick(60000);
  leader->RoleData->mutable_skilldatalist(2)->set_lastusedtick(RBGlobal::GetServerTime());
  auto chosen = Enemy(50, Point(150, 100));
  SkillManager::SelectedTarget = chosen;
  manager->AutoPositiveBuff();
  ASSERT_EQ(casts.size(), 1u);
  EXPECT_EQ(casts[0].skillid(), 205);
  EXPECT_EQ(aimedAt, std::vector<std::int64_t>{-1}) << "cast with no target";
  EXPECT_EQ(SkillManager::SelectedTarget.lock(), chosen);
  // Ten seconds between checks.
  Buff(205);
  SkillManager::IsWaitingToUseSkill = false;
  RBGlobal::LastUseSkillTick = RBGlobal::kNeverTick;
  Wait(9999);
  manager->AutoPositiveBuff();
  EXPECT_EQ(casts.size(), 1u);
  Wait(1);
  manager->AutoPositiveBuff();
  ASSERT_EQ(casts.size(), 2u);
  EXPECT_EQ(casts[1].skillid(), 206);
}

// Three cases: no team, a team with six entries, and a team with five. Only the last may invite,
// and the player already in team 8 is left out there too.
TEST_F(AutoSupportTest, InvitesOnlyFromATeamOfAtMostFive) {
  Pk().set_autoinviter(true);
  // The player with id 3 is made first, yet the expected invitations name 2 before 3.
  Player(3, Point(2000, 2000))->RoleData->set_teamid(-1);
  Player(2, Point(2500, 2000))->RoleData->set_teamid(-1);
  Player(4, Point(150, 100))->RoleData->set_teamid(8);
  struct Case {
    int team;
    std::size_t mates;
    std::vector<std::string> invites;
  } cases[] = {{-1, 0, {}}, {7, 6, {}}, {7, 5, {"2", "3"}}};
  for (const Case& c : cases) {
    leader->RoleData->set_teamid(c.team);
    // Blank records are enough, as only their number is tested.
    Global::Data->Teammates.assign(c.mates, RoleDataMini());
    requests.clear();
    manager->ProcessInviteToTeam();
    EXPECT_EQ(Texts(50016), c.invites) << c.team << " " << c.mates;
    requests.clear();
    Wait(4999);
    manager->ProcessInviteToTeam();
    EXPECT_TRUE(Texts(50016).empty()) << "five seconds between checks";
    // Together with the 4999 ms this makes five seconds, so the first call of the next case is due
    // again.
    Wait(1);
  }
}

// Follows one companion from hungry to summoned, then through an answered summon and an unanswered
// one. The commands are compared as texts of companion id and kind, so "7:1" under command 76
// feeds life and "7:0" feeds joy.
TEST_F(AutoSupportTest, SummonsAreTenSecondsApartAndAnUnansweredOneLetsTheFightGoOn) {
  Pk().set_autocallpet(true);
  RBAutoFightManager::IsAutoFighting = true;
  Loader::PetConfig = std::make_shared<PetConfigXML>();
  Loader::PetConfig->CallFightRequịreLifeOver = 50;
  Loader::PetConfig->CallFightRequịreJoyOver = 40;
  Loader::PetConfig->FeedLifeItems.Set(801, {});
  Loader::PetConfig->FeedJoyItems.Set(802, {});
  PetData& pet = *leader->RoleData->add_pets();
  pet.set_id(7);
  pet.set_name("Tiểu Hổ");
  // One below the life limit of 50, while the joy stands exactly at its limit of 40, which is
  // enough. So only the food for life is missing at first.
  pet.set_life(49);
  pet.set_joyful(40);
  manager->StartSequence(manager->AutoPet());  // its first pass at once
  Passes(2);
  EXPECT_TRUE(Texts(76).empty()) << "no food for its life in the bag";
  Bag(901, 801);
  Passes(1);
  EXPECT_EQ(Texts(76), std::vector<std::string>{"7:1"});
  pet.set_life(50);
  pet.set_joyful(39);
  Bag(902, 802);
  // Emptied because the food stays in the bag and the loop repeats its request; only the next pass
  // is to be looked at.
  requests.clear();
  Passes(1);
  EXPECT_EQ(Texts(76), std::vector<std::string>{"7:0"});
  pet.set_joyful(40);
  std::size_t seen = Notifications().size();
  requests.clear();
  Passes(1);
  EXPECT_EQ(Texts(68), std::vector<std::string>{"7:1"});
  EXPECT_EQ(NewNotices(seen), std::vector<std::string>{"Đang xuất chiến [Tiểu Hổ]."});
  EXPECT_TRUE(RBAutoFightManager::IsCallingPet);
  // Answered at once (the companion recalled again): the next summon waits for ten seconds.
  RBAutoFightManager::IsCallingPet = false;
  // Nineteen passes are 9.5 s since the summon, and the twentieth reaches the ten seconds.
  Passes(19);
  EXPECT_EQ(Texts(68).size(), 1u);
  Passes(1);
  EXPECT_EQ(Texts(68).size(), 2u);
  // Never answered: given up after ten seconds; the fight then runs ten more before the next.
  Steps(76, 0.125f);
  EXPECT_TRUE(RBAutoFightManager::IsCallingPet) << "9.5 s";
  Steps(8, 0.125f);
  EXPECT_FALSE(RBAutoFightManager::IsCallingPet) << "10.5 s";
  Steps(72, 0.125f);
  EXPECT_EQ(Texts(68).size(), 2u);
  Steps(16, 0.125f);
  EXPECT_EQ(Texts(68).size(), 3u);
  // Not fighting, or a companion out: no summon.
  RBAutoFightManager::IsCallingPet = false;
  RBAutoFightManager::IsAutoFighting = false;
  // 25 passes are 12.5 s, longer than the pause between summons, so the silence comes from the
  // conditions and not from the stamp.
  Passes(25);
  EXPECT_EQ(Texts(68).size(), 3u);
  RBAutoFightManager::IsAutoFighting = true;
  leader->RoleData->set_currentpetid(7);
  Passes(25);
  EXPECT_EQ(Texts(68).size(), 3u);
}

TEST_F(AutoSupportTest, TheCompanionOutTakesItsMedicineAtThePercent) {
  Pk().set_autopethp(true);
  Pk().set_autopethppercent(30);
  Pk().set_pethpmedicine(950);
  // Summoning is switched on, the fight is running and the companion is in the list, so nothing
  // but its being out prevents a summon.
  Pk().set_autocallpet(true);
  RBAutoFightManager::IsAutoFighting = true;
  leader->RoleData->set_currentpetid(7);
  leader->RoleData->add_pets()->set_id(7);
  Bag(990, 950);
  manager->StartSequence(manager->AutoPet());
  Passes(1);
  EXPECT_TRUE(Uses().empty()) << "its object is not known";
  auto mini = std::make_shared<PetDataMini>();
  mini->set_hp(31);
  mini->set_maxhp(100);
  // Keyed by the companion's id plus the base, as the helper looks it up. The record is shared, so
  // the later changes to `mini` reach the helper directly.
  Global::Data->SystemPets[7 + GScene::kPetBaseID] = mini;
  Passes(1);
  EXPECT_TRUE(Uses().empty());
  mini->set_hp(30);
  Passes(1);
  EXPECT_EQ(Uses(), (std::vector<std::vector<int>>{{990, 950}})) << "database id, then template id";
  // With no maximum there is no percentage to compare, so the number of uses must stay at one.
  mini->set_maxhp(0);
  Passes(2);
  EXPECT_EQ(Uses().size(), 1u);
  EXPECT_TRUE(Texts(68).empty()) << "no summon while one is out";
}

TEST_F(AutoSupportTest, TheFireCampErrandGathersTheNearestWoodAndRestartsTheModeThatRan) {
  RegisterHudTemplates();
  PlayZone& zone = *PlayZone::GlobalPlayZone();
  // The errand follows the progress bar of the game screen, so the interface has to be built
  // before it starts.
  zone.InitializeGameInterface();
  Train().set_isautofirecamp(true);
  // The woods stand 30, 20 and 10 away from the leader. The nearest has another resource id and
  // must not be taken.
  auto far = FireCampObject(GSpriteTypes::GrowPoint, 1, 20016, Point(130, 100));
  auto nearer = FireCampObject(GSpriteTypes::GrowPoint, 2, 20016, Point(120, 100));
  FireCampObject(GSpriteTypes::GrowPoint, 3, 20015, Point(110, 100));
  struct Case {
    bool trainMode;
    std::vector<std::weak_ptr<GSprite>> ignored;
    std::shared_ptr<GSprite> wood;
  } cases[] = {{false, {}, nearer}, {true, {nearer}, far}};
  for (const Case& c : cases) {
    RBAutoAttackSetting::IsTrainMode = c.trainMode;
    RBAutoFightManager::IsAutoFighting = true;
    std::vector<std::shared_ptr<GSprite>> handled;
    growPointClicks.clear();
    manager->StartSequence(
        manager->AutoFireCamp(c.ignored, [&handled](const std::shared_ptr<GSprite>& w) { handled.push_back(w); }));
    // Known without a single frame, since the sequence runs up to its first wait when it is
    // started.
    EXPECT_EQ(handled, std::vector<std::shared_ptr<GSprite>>{c.wood});
    EXPECT_EQ(growPointClicks, std::vector<std::int64_t>{c.wood->GPData->id()});
    EXPECT_TRUE(RBAutoFightManager::DoingAutoFireCamp);
    // The click is only recorded in this world, so the bar is shown by hand to play the gathering.
    zone.ShowProgressBar(1, "Đang thu thập");
    // Whatever the mode meanwhile, the one the errand began in comes back.
    RBAutoAttackSetting::IsTrainMode = !c.trainMode;
    Steps(15);
    EXPECT_NE(RBAutoAttackSetting::IsTrainMode, c.trainMode) << "a second after the gathering, not sooner";
    Steps(10);
    EXPECT_FALSE(zone.IsProgressBarVisible());
    EXPECT_EQ(RBAutoAttackSetting::IsTrainMode, c.trainMode) << "the mode that ran";
    // Makes the search for wood due again; a run that comes too early would end before it looks.
    Wait(2000);
  }
  // A gathering that never starts: the errand gives up after two seconds with the flag set; the
  // next run, finding no wood left, clears it.
  RBAutoAttackSetting::IsTrainMode = true;
  // Set to false, so that a restart would be seen by the flag turning true.
  RBAutoFightManager::IsAutoFighting = false;
  manager->StartSequence(manager->AutoFireCamp({}, nullptr));
  Steps(25);
  EXPECT_TRUE(RBAutoFightManager::DoingAutoFireCamp);
  EXPECT_FALSE(RBAutoFightManager::IsAutoFighting) << "no restart";
  // Both woods are ignored, so the run finds nothing to gather.
  manager->StartSequence(manager->AutoFireCamp({nearer, far}, nullptr));
  EXPECT_FALSE(RBAutoFightManager::DoingAutoFireCamp);
}

}  // namespace
}  // namespace game

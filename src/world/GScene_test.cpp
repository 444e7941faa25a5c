// The world scene's life and its objects in and out, under a manual frame clock.
#include "world/GScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "world/FollowTarget.h"
#include "world/GGoodsPack.h"
#include "world/Item.h"
#include "world/SmoothCamera2D.h"
#include "autoplay/RBAutoPetManager.h"
#include "autoplay/RBLeaderMovingManager.h"
#include "ui/core/UIHintItemManager.h"
#include "world/SceneTestSupport.h"

namespace game {
namespace {

using namespace game::testing;

TEST(GSceneTest, TheGameScreenKeepsTheSceneThatTheGlobalStateReaches) {
  SceneWorld w;
  ASSERT_TRUE(w.zone->scene);
  EXPECT_EQ(Global::Data->GameScene, w.zone->scene);
  GScene& s = w.scene();
  EXPECT_EQ(s.MapCode, 5) << "the screen's start loads the role's map";
  EXPECT_TRUE(s.EnableChangMap);
  // A bare scene starts at -1, so the 5 above comes from the screen's start and is not a default.
  EXPECT_EQ(GScene().MapCode, -1);
  EXPECT_EQ(s.JoyStickCheckDirectionChangePeriodMilis, 200);
  EXPECT_EQ(s.JoyStickChangePosEveryMilis, 1000);
  EXPECT_EQ(s.ClickCheckPeriodMilis, 100);
  EXPECT_EQ(s.LastJoyStickDir, -1);
  EXPECT_EQ(s.LastTeleportKey, -1);
  EXPECT_EQ(s.ClientHeartTimer->Name(), "ClientHeartTimer");
  EXPECT_EQ(s.ClientHeartTimer->Interval(), 10s);
  EXPECT_EQ(s.LeaderMovingTimer->Interval(), 800ms);
  EXPECT_EQ(s.PingTimer->Interval(), 2000ms);

  // The game screen's own map request loads the map, the leader at truncated values, and lets the
  // companion behaviour run again.
  w.zone->LoadScene(5, 100.9f, 200.2f, 2.7f);
  EXPECT_EQ(s.MapCode, 5);
  EXPECT_TRUE(s.EnableChangMap);
  EXPECT_NE(s.CurrentMapData, nullptr);
  ASSERT_TRUE(s.GetLeader());
  // The fractions are dropped, not rounded: 100.9 gives 100 and 200.2 gives 200. The direction 2.7
  // becomes 2 in the same way, which is LEFT.
  EXPECT_EQ(s.GetLeader()->PosX(), 100);
  EXPECT_EQ(s.GetLeader()->PosY(), 200);
  EXPECT_EQ(s.GetLeader()->Direction(), Enum::Direction::LEFT);
  EXPECT_EQ(Global::Data->Leader(), s.GetLeader());
  auto* view = dynamic_cast<Character*>(s.GetLeader()->ComponentCharacter());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Settings.NameColor, "#2effb2");
  EXPECT_TRUE(view->Settings.ShowMPBar);
  // The leader's sprite carries the role's own id, with no offset added, and the second load has
  // not left another leader behind.
  EXPECT_EQ(w.Ids(GSpriteTypes::Leader), std::vector<int>{1});
}

// A role record without a move speed leaves the leader standing when it is sent walking; the log
// says so once for the leader made on the map, naming the role, however many steps it is asked
// for.
TEST(GSceneTest, ALeaderWithoutAMoveSpeedStandsAndTheLogSaysSoOnce) {
  const std::string said = "Role Tôi (1) has no move speed: the leader cannot walk";
  // The three runs are a field left unset, a negative speed and a usable one. The first two must
  // behave alike.
  for (int speed : {0, -2, 10}) {
    SCOPED_TRACE(speed);
    SceneWorld w;
    if (speed != 0) w.role->set_movespeed(speed);  // 0: the record has none
    // Stamina is full in all the runs, so the speed is the only thing that differs between them.
    w.role->set_currentstamina(100);
    w.role->set_maxstamina(100);
    // Building the world has already loaded the map once, with a leader of its own, so the log may
    // hold the same warning from then. Only what is written after this point is counted.
    const std::size_t before = w.log.Text("Warning").size();
    w.LoadMap();
    std::shared_ptr<GSprite> leader = w.scene().GetLeader();
    ASSERT_TRUE(leader);
    const Point from = leader->Coordinate();
    // Three separate pushes tell a warning given once per leader from one given on each attempt to
    // walk.
    for (int push = 0; push < 3; ++push) {
      RBLeaderMovingManager::MoveByDirVector({1, 0}, 60);
      w.Step(10);
    }
    const std::string warnings = w.log.Text("Warning").substr(before);
    int lines = 0;
    // The search goes on one character after each hit, so every occurrence is counted and the loop
    // ends when find gives npos.
    for (std::size_t at = warnings.find(said); at != std::string::npos; at = warnings.find(said, at + 1)) ++lines;
    EXPECT_EQ(lines, speed > 0 ? 0 : 1) << warnings;
    if (speed > 0) {
      EXPECT_GT(leader->Coordinate().X, from.X);
    } else {
      EXPECT_EQ(leader->Coordinate(), from);
    }
  }
}

TEST(GSceneTest, TheCamerasAndTheMinimapFollowTheLeaderOnceItStands) {
  SceneWorld w;
  auto* eye = w.loop.scene().CreateObject("MainCamera")->AddComponent<engine::Camera>();
  auto* smooth = eye->gameObject().AddComponent<SmoothCamera2D>();
  auto* radar = w.loop.scene().CreateObject("RadarMapCamera")->AddComponent<engine::Camera>();
  auto* radarFollow = radar->gameObject().AddComponent<FollowTarget>();
  auto* minimap = w.loop.scene().CreateObject("MinimapCanvas")->AddComponent<engine::Canvas>();
  auto* minimapFollow = minimap->gameObject().AddComponent<FollowTarget>();
  // The cameras and the canvas must be reachable through the global state before the map loads,
  // since the leader's view becomes their target during the load. The checks below run without a
  // frame in between.
  Global::MainCamera = eye;
  Global::RadarMapCamera = radar;
  Global::MinimapCanvas = minimap;
  w.LoadMap();
  ASSERT_TRUE(w.scene().GetLeader());
  engine::SceneObject* view = w.scene().GetLeader()->Role2D();
  ASSERT_NE(view, nullptr);
  for (FollowTarget* f : {radarFollow, minimapFollow}) EXPECT_EQ(f->Target.get(), view);
  EXPECT_EQ(smooth->Target.get(), view);
  // At the load the main camera stands on the leader at once; easing applies only to later moves.
  EXPECT_EQ(eye->transform().localPosition, (engine::Vector3{100, 200, -10}));

  // The view is moved directly, without a walk, so the exact goal is known. Its small depth of
  // 0.018 must not reach the followers, which keep their own -10.
  view->transform().localPosition = {140, 180, 0.018f};
  w.Step();
  // The list names the base type because the two components have different classes. Both cover the
  // whole distance within one frame, unlike the main camera.
  for (engine::Component* c : std::initializer_list<engine::Component*>{radar, minimap})
    EXPECT_EQ(c->transform().localPosition, (engine::Vector3{140, 180, -10})) << c->gameObject().name();
  // After one frame the main camera is under way: x lies strictly between 100 and 140, and y has
  // begun to fall from 200 towards 180.
  engine::Vector3 eased = eye->transform().localPosition;
  EXPECT_GT(eased.x, 100);
  EXPECT_LT(eased.x, 140);
  EXPECT_LT(eased.y, 200);
  EXPECT_EQ(eased.z, -10);
  w.Step(20);  // 1 s on a 0.05 s smooth time
  // Easing closes in on the goal without having to land on it exactly, hence a tolerance instead
  // of equality.
  EXPECT_NEAR(eye->transform().localPosition.x, 140, 0.01);
  EXPECT_NEAR(eye->transform().localPosition.y, 180, 0.01);
}

TEST(GSceneTest, TwelveWaitingMonstersShowOneEveryFifthFrameBesideTheOtherKinds) {
  SceneWorld w;
  w.LoadMap();
  GScene& s = w.scene();
  // Ids run from 100 to 111 and x from 0 to 110 in steps of 10, so a monster's id tells its
  // position and its place in the queue.
  for (int i = 0; i < 12; ++i) s.ToLoadMonster(w.Monster(100 + i), 10 * i, 20, 0);
  s.ToLoadOtherRole(w.Other(7), 5, 5, 0, 1);
  // Two grow points are queued so that the second one shows this list also moves by one object per
  // turn.
  for (int id : {3, 4}) {
    auto gp = std::make_shared<GrowPointObject>();
    gp->set_id(id);
    s.ToLoadGrowPoint(gp);
  }
  auto carriage = std::make_shared<TraderCarriageData>();
  carriage->set_roleid(60);
  carriage->set_hp(10);
  Global::Data->TraderCarriages[60] = carriage;
  s.ToLoadTraderCarriage(carriage);
  auto stall = std::make_shared<StallBotData>();
  stall->set_roleid(70);
  stall->set_ownername("Chủ");
  Global::Data->StallBots[70] = stall;
  s.ToLoadStallBot(stall);

  auto bot = std::make_shared<RoleData>();
  bot->set_roleid(80);
  bot->set_currenthp(1);
  Global::Data->Bots[80] = bot;
  s.ToLoadBot(bot);
  auto area = std::make_shared<DynamicArea>();
  area->set_id(2);
  s.ToLoadDynamicArea(area);

  struct Shown {
    std::int64_t frame;
    std::size_t monsters, others, growPoints, carriages, stallBots, bots, areas;
  };
  std::vector<Shown> frames;
  // Ids are noted when first seen. At most one monster appears per frame, so this is the order of
  // showing, whatever order the registry lists them in.
  std::vector<int> order;
  // Twelve turns at five frames each take 60 frames; the other ten are slack for where the frame
  // count stands at the start.
  for (int f = 0; f < 70; ++f) {
    w.Step();
    std::vector<int> ids = w.Ids(GSpriteTypes::Monster);
    for (int id : ids) {
      if (std::find(order.begin(), order.end(), id) == order.end()) order.push_back(id);
    }
    frames.push_back({engine::Time::frameCount(), ids.size(), w.Ids(GSpriteTypes::Other).size(),
                      w.Ids(GSpriteTypes::GrowPoint).size(), w.Ids(GSpriteTypes::TraderCarriage).size(),
                      w.Ids(GSpriteTypes::StallBot).size(), w.Ids(GSpriteTypes::Bot).size(),
                      w.Ids(GSpriteTypes::DynamicArea).size()});
  }
  std::vector<int> arrival;
  for (int i = 0; i < 12; ++i) arrival.push_back(100 + i);
  EXPECT_EQ(order, arrival);
  std::size_t before = 0;
  int firstLoad = -1;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Shown& f = frames[i];
    // A change in the count may happen only on a frame divisible by five, and then by exactly one.
    if (f.monsters != before) {
      EXPECT_EQ(f.frame % 5, 0) << "frame " << f.frame;
      EXPECT_EQ(f.monsters, before + 1) << "frame " << f.frame;
      // This is an index into the recorded frames, not a frame number, so it can be used directly
      // below.
      if (firstLoad < 0) firstLoad = static_cast<int>(i);
    }
    before = f.monsters;
  }
  // Without a first load the index would be -1, so the test has to stop before using it.
  ASSERT_GE(firstLoad, 0);
  // The other kinds advance in the same frame as the first monster, each on its own.
  EXPECT_EQ(frames[firstLoad].others, 1u);
  EXPECT_EQ(frames[firstLoad].growPoints, 1u);
  EXPECT_EQ(frames[firstLoad].carriages, 1u);
  EXPECT_EQ(frames[firstLoad].stallBots, 1u);
  EXPECT_EQ(frames[firstLoad].bots, 1u);
  EXPECT_EQ(frames[firstLoad].areas, 1u);
  // The area's id 2 is added to the base 0x7F410000.
  EXPECT_EQ(w.Ids(GSpriteTypes::DynamicArea), std::vector<int>{0x7F410002});
  // The second grow point comes five frames after the first, at the next turn.
  EXPECT_EQ(frames[firstLoad + 5].growPoints, 2u);
  EXPECT_EQ(frames.back().monsters, 12u);
  // Monsters keep their grid cell current on the loaded map (cells of 20).
  std::shared_ptr<GSprite> eleventh = s.FindSprite(std::int64_t{110});
  ASSERT_TRUE(eleventh);
  // Monster 110 stands at (100, 20), so its cell is 100 / 20 = 5 and 20 / 20 = 1.
  EXPECT_EQ(eleventh->_OldGridX, 5);
  EXPECT_EQ(eleventh->_OldGridY, 1);
  // Setting the coordinate updates the cell at once, with no frame needed. The division drops the
  // rest: 65 / 20 gives 3 and 39 / 20 gives 1.
  eleventh->SetCoordinate({65, 39});
  EXPECT_EQ(eleventh->_OldGridX, 3);
  EXPECT_EQ(eleventh->_OldGridY, 1);
  // Stall bots are shown too, under their own kind, with the trust label.
  auto stallBot = s.FindSprite(std::int64_t{70});
  ASSERT_TRUE(stallBot);
  EXPECT_EQ(stallBot->SpriteType(), GSpriteTypes::StallBot);
  EXPECT_EQ(stallBot->RoleName(), "<color=#c458ee>Ủy thác</color> - Chủ");
  // Each shown monster, player, carriage and stall bot asked for its current movement, monsters
  // in arrival order.
  std::vector<std::string> asked;
  for (const Sent& x : w.SentOf(CMD_SPR_LOADALREADY)) asked.push_back(x.payload);
  // The sixteen are twelve monsters, the player, the carriage, the stall bot and the plain bot.
  // Grow points and the area ask for nothing.
  ASSERT_EQ(asked.size(), 16u);
  // The payload is the leader's role id, a colon and the id of the object asked about.
  EXPECT_EQ(asked[0], "1:100");
  EXPECT_NE(std::find(asked.begin(), asked.end(), "1:111"), asked.end());
  EXPECT_NE(std::find(asked.begin(), asked.end(), "1:70"), asked.end());
}

TEST(GSceneTest, AMonsterThatLeavesBeforeItsTurnIsNeverShownAndAsksNothing) {
  SceneWorld w;
  w.LoadMap();
  GScene& s = w.scene();
  s.ToLoadMonster(w.Monster(41), 0, 0, 0);
  s.ToLoadMonster(w.Monster(42), 0, 0, 0);
  // The removal handler drops its record, then the scene is told.
  Global::Data->SystemMonsters.erase(41);
  s.ServerRoleLeave(41);
  // Fifteen frames hold three turns, more than the two monsters could need, so a late appearance
  // of 41 would be noticed.
  w.Step(15);
  EXPECT_EQ(w.Ids(GSpriteTypes::Monster), std::vector<int>{42});
  std::vector<Sent> asked = w.SentOf(CMD_SPR_LOADALREADY);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].payload, "1:42");
}

// An object the server takes away while it waits leaves its list at once: the next one of its kind
// takes the first turn, and one reported again afterwards loads once, from the new report.
TEST(GSceneTest, AnObjectThatLeavesBeforeItsTurnLeavesItsWaitingList) {
  // Each kind has its own record table, waiting list and way of being removed. The functions hide
  // that, so the same sequence can run for all of them.
  struct Kind {
    const char* name;
    GSpriteTypes type;
    std::function<void(SceneWorld&, int id, int x)> queue;
    std::function<void(SceneWorld&, int id)> remove;  // as the removal handlers do it
    std::function<std::size_t(GScene&)> waiting;
  };
  const Kind kinds[] = {
      {"monster", GSpriteTypes::Monster, [](SceneWorld& w, int id, int x) { w.scene().ToLoadMonster(w.Monster(id), x, 0, 0); },
       [](SceneWorld& w, int id) {
         // The record is erased first and the scene told afterwards, so the scene has to find the
         // waiting entry by id without the record's help.
         Global::Data->SystemMonsters.erase(id);
         w.scene().ServerRoleLeave1(id);
       },
       [](GScene& s) { return s.waitToBeAddedMonster.size(); }},
      {"player", GSpriteTypes::Other, [](SceneWorld& w, int id, int x) { w.scene().ToLoadOtherRole(w.Other(id), x, 0, 0, 0); },
       [](SceneWorld& w, int id) { w.scene().ServerRoleLeave(id); }, [](GScene& s) { return s.waitToBeAddedRole.size(); }},
      {"bot", GSpriteTypes::Bot,
       [](SceneWorld& w, int id, int x) {
         auto bot = std::make_shared<RoleData>();
         bot->set_roleid(id);
         bot->set_currenthp(1);
         bot->set_posx(x);
         Global::Data->Bots[id] = bot;
         w.scene().ToLoadBot(bot);
       },
       [](SceneWorld& w, int id) { w.scene().DelBot1(id); }, [](GScene& s) { return s.waitToBeAddedBot.size(); }},
      {"companion", GSpriteTypes::Pet,
       [](SceneWorld& w, int id, int x) {
         auto pet = std::make_shared<PetDataMini>();
         pet->set_id(id);
         pet->set_posx(x);
         Global::Data->SystemPets[id] = pet;
         w.scene().ServerNewPet(pet);
       },
       [](SceneWorld& w, int id) {
         Global::Data->SystemPets.erase(id);
         w.scene().ServerRoleLeave1(id);
       },
       [](GScene& s) { return s.waitToBeAddedPets.size(); }},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    // A fresh world for each kind starts with no requests sent, which the exact list at the end
    // relies on.
    SceneWorld w;
    w.LoadMap();
    GScene& s = w.scene();
    k.queue(w, 41, 10);
    k.queue(w, 42, 20);
    k.remove(w, 41);
    EXPECT_EQ(k.waiting(s), 1u);
    // The second report of 41 goes behind 42 and carries x = 300 instead of 10, so the position
    // shows which of the two reports was used.
    k.queue(w, 41, 300);
    w.Step(5);
    EXPECT_EQ(w.Ids(k.type), std::vector<int>{42}) << "the first turn";
    w.Step(5);
    std::shared_ptr<GSprite> again = s.FindSprite(std::int64_t{41});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->PosX(), 300);
    std::vector<std::string> asked;
    for (const Sent& x : w.SentOf(CMD_SPR_LOADALREADY)) asked.push_back(x.payload);
    // Exactly two requests, 42 before 41. An entry left from the first report would have shown 41
    // first or added a third request.
    EXPECT_EQ(asked, (std::vector<std::string>{"1:42", "1:41"}));
  }
}

TEST(GSceneTest, ARepeatedMonsterReplacesTheFirstAndARepeatedNPCIsDropped) {
  SceneWorld w;
  w.LoadMap();
  GScene& s = w.scene();
  s.ToLoadMonster(w.Monster(9, 10), 10, 10, 0);
  w.Step(5);
  // The pointer keeps the first object alive after it is replaced, so its released view can still
  // be checked.
  std::shared_ptr<GSprite> first = s.FindSprite(std::int64_t{9});
  ASSERT_TRUE(first);
  s.ToLoadMonster(w.Monster(9, 10), 300, 400, 0);
  w.Step(5);
  std::shared_ptr<GSprite> second = s.FindSprite(std::int64_t{9});
  ASSERT_TRUE(second);
  // A monster reported again gets a new object at its turn; the old one is not just moved.
  EXPECT_NE(second, first);
  EXPECT_EQ(first->Role2D(), nullptr) << "the first object's view went back to the pool";
  EXPECT_EQ(w.Ids(GSpriteTypes::Monster), std::vector<int>{9});
  EXPECT_EQ(second->PosX(), 300);
  // A dynamic NPC monster: yellow name on the minimap, no health bar.
  auto* view = dynamic_cast<Monster*>(second->ComponentMonster());
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->Settings.ShowHPBar);
  EXPECT_TRUE(view->Settings.ShowMinimapName);
  EXPECT_EQ(view->Settings.MinimapNameColor, "#f5ff2e");

  s.ServerNewNPC(w.NPC(3, 300, "Lão"));
  // The NPC is found without a frame in between: NPCs are shown at once and do not wait for a
  // turn.
  std::shared_ptr<GSprite> npc = s.FindSprite(std::int64_t{2130706432 + 3});
  ASSERT_TRUE(npc);
  s.ServerNewNPC(w.NPC(3, 300, "Lão"));
  // The same pointer as before shows that the second report neither replaced nor rebuilt the NPC.
  EXPECT_EQ(s.FindSprite(std::int64_t{2130706432 + 3}), npc);
  EXPECT_EQ(w.Ids(GSpriteTypes::NPC), std::vector<int>{2130706432 + 3});
  EXPECT_EQ(npc->Name(), "Role_2130706435");

  // A grow point in another map stays.
  auto gp = std::make_shared<GrowPointObject>();
  gp->set_id(8);
  s.ToLoadGrowPoint(gp);
  w.Step(5);
  // The first argument is the map code. The loaded map is 5, so a removal meant for map 6 reports
  // false and leaves the object.
  EXPECT_FALSE(s.DelGrowPoints(6, 8));
  EXPECT_EQ(w.Ids(GSpriteTypes::GrowPoint).size(), 1u);
  EXPECT_TRUE(s.DelGrowPoints(5, 8));
  EXPECT_TRUE(w.Ids(GSpriteTypes::GrowPoint).empty());
}

TEST(GSceneTest, IdentityOffsetsOutsideTheIntRangeAreRefusedAndLogged) {
  SceneWorld w;
  w.LoadMap();
  GScene& s = w.scene();
  // The first id stays in range once the base is added; the second is the smallest one that does
  // not.
  for (int id : {5, 0x00C00000}) {
    auto gp = std::make_shared<GrowPointObject>();
    gp->set_id(id);
    s.ToLoadGrowPoint(gp);
  }
  w.Step(10);
  // 0x7F400000 + 0x00C00000 is 2^31: in 32 bits it would wrap to the smallest int.
  EXPECT_EQ(w.Ids(GSpriteTypes::GrowPoint), std::vector<int>{0x7F400005});
  // The log names the id as it was received, 0x00C00000 or 12582912, not the sum.
  EXPECT_NE(w.log.Text("Error").find("GrowPoint id 12582912 is out of range"), std::string::npos)
      << w.log.Text("Error");
}

TEST(GSceneTest, MonstersArriveWithTheRestOfTheirBuffsAndOneAlreadyOverEnds) {
  SceneWorld w;
  w.LoadMap();
  GScene& s = w.scene();
  // The skill ties buff 103 to state effect 3. A sprite's buffs are kept under the effect, so the
  // checks below look for 3 and not for 103.
  SkillDataEx skill;
  skill.ID = 103;
  skill.StateEffectID = 3;
  Loader::Skills.Set(103, skill);
  const std::int64_t now = RBGlobal::GetServerTime();
  // remaining -2: over, so gone by the time it shows. The first shows 200 ms after it is queued,
  // when its computed rest is exactly -1, which would read as endless.
  struct Case {
    int id;
    std::int64_t startedAgo, secs, remaining;
  } cases[] = {{12, 9801, 10000, -2}, {11, 3000, 10000, 7000}, {13, 20000, 10000, -2}, {14, 5000, -1, -1}};
  // Monsters are queued in the order of the table. Number 12 must come first, because its 199 ms
  // of rest only run down to -1 with the wait of the first turn.
  for (const Case& c : cases) {
    std::shared_ptr<MonsterData> m = w.Monster(c.id);
    BufferData* buff = m->add_bufferdatalist();
    buff->set_bufferid(103);  // its state effect is 3
    buff->set_starttime(now - c.startedAgo);
    buff->set_buffersecs(c.secs);
    s.ToLoadMonster(m, 0, 0, 0);
  }
  // Twenty-five frames give five turns, enough for the four monsters.
  w.Step(25);
  for (const Case& c : cases) {
    std::shared_ptr<GSprite> sprite = s.FindSprite(std::int64_t{c.id});
    ASSERT_TRUE(sprite) << c.id;
    // The value -2 is this table's own mark for a buff that must be gone, not a duration the scene
    // would give.
    if (c.remaining == -2) {
      EXPECT_FALSE(sprite->Buffs.contains(3)) << c.id;
      continue;
    }
    ASSERT_TRUE(sprite->Buffs.contains(3)) << c.id;
    // Less the frames it waited for its turn.
    EXPECT_LE(sprite->Buffs.at(3).Duration, c.remaining) << c.id;
    // For the endless buff the two bounds leave only -1. For monster 11 they allow 6001 to 7000,
    // so up to a second of waiting is accepted.
    EXPECT_GT(sprite->Buffs.at(3).Duration, c.remaining == -1 ? -2 : c.remaining - 1000) << c.id;
  }
}

TEST(GSceneTest, FindNearestNPCByNameGivesTheNearestOfThatName) {
  SceneWorld w;
  w.LoadMap();  // the leader at (100, 200)
  GScene& s = w.scene();
  // After the id come the static id, the name and the position. NPC 1 is about 1204 px from the
  // leader and NPC 2 is 20 px away. NPC 3 stands right on the leader but has another name, so it
  // must not win.
  s.ServerNewNPC(w.NPC(1, 300, "Lão", 1000, 1000));
  s.ServerNewNPC(w.NPC(2, 301, "Lão", 120, 200));
  s.ServerNewNPC(w.NPC(3, 302, "Bà", 100, 200));
  std::shared_ptr<GSprite> found = RBGlobal::FindNearestNPCByName("Lão");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->BaseID(), 2130706432 + 2);
  EXPECT_EQ(RBGlobal::FindNearestNPCByName("Ông"), nullptr);
  ASSERT_TRUE(RBGlobal::FindNearestNPCByResID(300));
  // The static id picks NPC 1, although another NPC with the same name is much closer.
  EXPECT_EQ(RBGlobal::FindNearestNPCByResID(300)->BaseID(), 2130706432 + 1);
}

TEST(GSceneTest, HeartbeatSendsOnTheFirstTickThenOnlyAMinuteLater) {
  SceneWorld w;
  std::vector<int> sentAt;
  // Each advance is one interval of the heartbeat timer. The time is noted only when the number of
  // messages sent has grown.
  for (int s = 10; s <= 130; s += 10) {
    w.Advance(10s);
    if (w.SentOf(CMD_SPR_CLIENTHEART).size() > sentAt.size()) sentAt.push_back(s);
  }
  EXPECT_EQ(sentAt, (std::vector<int>{10, 70, 130}));
  // Not while the session is not playing.
  w.game->CurrentSession.PlayGame = false;
  // Seventy seconds pass the next due time, 60 s after the last message, so only the session's
  // state can be holding it back.
  w.Advance(70s);
  EXPECT_EQ(w.SentOf(CMD_SPR_CLIENTHEART).size(), 3u);
}

TEST(GSceneTest, PingTicksReportSpeedCountUnansweredPingsAndSyncOnTheSixtieth) {
  SceneWorld w;
  w.Advance(2s);
  w.Advance(2s);
  // A change of the system clock shows in the wall-clock span only.
  w.loop.clock().SetWall(w.loop.clock().WallUtc() + 5s);
  w.Advance(2s);
  std::vector<Sent> checks = w.SentOf(CMD_SPR_CHECK);
  ASSERT_EQ(checks.size(), 3u);
  // The first tick has no earlier one to measure from, so both spans are zero.
  EXPECT_EQ(checks[0].payload, "0:0");
  EXPECT_EQ(checks[1].payload, "2000:2000");
  // The payload holds the span on the steady clock and then the one on the wall clock. Moving the
  // wall clock by 5 s turns 2000 into 7000 in the second value only.
  EXPECT_EQ(checks[2].payload, "2000:7000");
  // No answer has arrived, so each of the three ticks has added one.
  EXPECT_EQ(PlayZone::InWaitPingCount, 3);

  // Answered pings: the clock is synchronised on the 60th tick, not the 59th.
  for (int tick = 4; tick <= 59; ++tick) {
    PlayZone::InWaitPingCount = 0;
    w.Advance(2s);
  }
  EXPECT_TRUE(w.SentOf(CMD_SYNC_TIME_BY_CLIENT).empty());
  PlayZone::InWaitPingCount = 0;
  w.Advance(2s);
  EXPECT_EQ(w.SentOf(CMD_SYNC_TIME_BY_CLIENT).size(), 1u);
  // The counter starts again from zero after the synchronisation, ready for the next sixty ticks.
  EXPECT_EQ(w.scene().TimeSyncCounter, 0);

  // While the session closes the connection itself no ping is counted.
  w.game->ActiveDisconnect(true);
  PlayZone::InWaitPingCount = 0;
  w.Advance(2s);
  EXPECT_EQ(PlayZone::InWaitPingCount, 0);

  // Ten unanswered pings are 20 s, the limit; the eleventh gives up.
  w.game->ActiveDisconnect(false);
  int failed = 0;
  w.game->SocketFailed.Subscribe([&failed](TCPGame&, SocketConnectEventArgs&) { ++failed; });
  // The count was left at 0 above, so ten ticks of 2 s bring it to exactly 10. The limit must be
  // passed, not just reached, before the connection is given up.
  for (int i = 0; i < 10; ++i) w.Advance(2s);
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(PlayZone::InWaitPingCount, 10);
  w.Advance(2s);
  EXPECT_EQ(failed, 1);
  EXPECT_NE(w.log.Text("Log").find("GameInstance.Game.PingTimeOut()"), std::string::npos);
}

TEST(GSceneTest, ClearSceneUnloadsEverythingButTheCarriagesAndStallBotRecords) {
  SceneWorld w;
  w.LoadMap();
  GScene& s = w.scene();
  // 800 ms is the interval of the leader's moving timer, so exactly one report is due.
  w.Advance(800ms);
  EXPECT_EQ(w.SentOf(CMD_SPR_POSITION).size(), 1u) << "the position is reported while a map is loaded";
  // A walker outside the registry: only the storyboard's own stop halts it.
  auto walker = std::make_shared<GSprite>();
  walker->RoleData = std::make_shared<RoleData>();
  walker->RoleData->set_movespeed(10);
  walker->SetCoordinate({10, 10});
  walker->StartMove({{10, 10}, {500, 10}}, Enum::KE_NPC_DOING::do_run, nullptr);
  s.ToLoadMonster(w.Monster(5), 0, 0, 0);
  w.Step(5);
  // No frame runs from here until the clearing. Monster 5 is therefore on the map while monster 6,
  // the player, the carriage and the stall bot still wait, so both shown and waiting objects are
  // covered.
  s.ToLoadMonster(w.Monster(6), 0, 0, 0);
  s.ToLoadOtherRole(w.Other(7), 0, 0, 0, 1);
  auto carriage = std::make_shared<TraderCarriageData>();
  carriage->set_roleid(60);
  Global::Data->TraderCarriages[60] = carriage;
  s.ToLoadTraderCarriage(carriage);
  auto stall = std::make_shared<StallBotData>();
  stall->set_roleid(70);
  Global::Data->StallBots[70] = stall;
  s.ToLoadStallBot(stall);
  ASSERT_FALSE(w.registry->GetObjects().empty());
  auto* hints = w.loop.scene().CreateObject("UIHintItemManager")->AddComponent<UIHintItemManager>();
  hints->elements.push_back(std::make_shared<HintItem>());
  Point walked = walker->Coordinate();
  // If the walker had not moved by now, finding it in the same place later would prove nothing.
  ASSERT_GT(walked.X, 10) << "it walks";

  s.ClearScene();
  EXPECT_EQ(s.MapCode, -1);
  EXPECT_EQ(s.GetLeader(), nullptr);
  EXPECT_FALSE(s.EnableChangMap);
  EXPECT_EQ(s.CurrentMapData, nullptr);
  EXPECT_TRUE(w.registry->GetObjects().empty());
  EXPECT_TRUE(s.waitToBeAddedMonster.empty());
  EXPECT_TRUE(s.waitToBeAddedRole.empty());
  EXPECT_TRUE(s.waitToBeAddedStallBot.empty());
  // The waiting carriage stays queued and its record is kept. The stall bot loses its place in the
  // queue, while its record stays in the global table.
  EXPECT_EQ(s.waitToBeAddedCarriages.size(), 1u);
  EXPECT_TRUE(hints->elements.empty()) << "the item hints wait for no other map";
  EXPECT_TRUE(Global::Data->SystemMonsters.empty());
  EXPECT_TRUE(Global::Data->OtherRoles.empty());
  EXPECT_TRUE(Global::Data->OtherRolesByName.empty());
  EXPECT_EQ(Global::Data->TraderCarriages.size(), 1u);
  EXPECT_EQ(Global::Data->StallBots.size(), 1u);
  // Two frames run after the clearing, in which a walk still going on would change the position.
  w.Step(2);
  EXPECT_EQ(walker->Coordinate(), walked) << "the storyboard's walks stop with the scene";

  // Cleared: no position report, and the server's heartbeat answer moves no clock.
  w.Advance(800ms);
  EXPECT_EQ(w.SentOf(CMD_SPR_POSITION).size(), 1u);
  s.ServerClientHeart(1, 123456789);
  // The offset is still 0: with no map loaded the answer's time is ignored.
  EXPECT_EQ(RBGlobal::LastDiffTimeToServer, 0);
  // Loaded again, the answer sets the offset against the corrected clock.
  w.LoadMap();
  // Ticks are divided by 10000 to get milliseconds. The manual clock stands still between here and
  // the answer, so the offset comes out as exactly 4321.
  std::int64_t server = MyDateTime::NowTicks() / 10000 + 4321;
  s.ServerClientHeart(1, server);
  EXPECT_EQ(RBGlobal::LastDiffTimeToServer, 4321);
  EXPECT_EQ(RBGlobal::GetServerTime(), server);
}

TEST(GSceneTest, ATargetTapIsReleasedATenthOfASecondLater) {
  SceneWorld w;
  RBGlobal::IsClickOnTarget = true;
  w.Step();
  // The first frame only notes the tap and starts the wait; the flag itself stays set.
  EXPECT_TRUE(w.scene().isMarkClick);
  w.Step();
  EXPECT_TRUE(RBGlobal::IsClickOnTarget) << "0.05 s";
  // Frames last 0.05 s, so these two take the time since the tap was noted to 0.15 s, past the
  // tenth of a second.
  w.Step(2);
  EXPECT_FALSE(RBGlobal::IsClickOnTarget);
  EXPECT_FALSE(w.scene().isMarkClick);
}

TEST(GSceneTest, TheLeadersOwnCompanionIsLinkedUntilItLeavesAliveAndDeadOnesStay) {
  SceneWorld w;
  // The role names its companion by the short id 4. The object itself has id 0x7F460004, which is
  // the base 0x7F460000 plus 4.
  w.role->set_currentpetid(4);
  w.LoadMap();
  GScene& s = w.scene();
  auto pet = [&](int id, std::int64_t hp) {
    auto p = std::make_shared<PetDataMini>();
    p->set_id(id);
    p->set_hp(hp);
    Global::Data->SystemPets[id] = p;
    s.ServerNewPet(p);
  };
  // Only the first of the two belongs to the leader. The second shows that a companion of someone
  // else is not linked.
  pet(0x7F460004, 10);
  pet(0x7F460009, 10);
  // Two companions need two turns of five frames.
  w.Step(10);
  ASSERT_NE(RBAutoPetManager::Instance(), nullptr);
  std::shared_ptr<GSprite> own = RBAutoPetManager::Instance()->Pet();
  ASSERT_TRUE(own);
  EXPECT_EQ(own->BaseID(), 0x7F460004);
  EXPECT_TRUE(RBAutoPetManager::Instance()->Running);
  // 2135293956 is 0x7F460004 in decimal.
  EXPECT_NE(w.log.Text("Log").find("Load Pet: 2135293956"), std::string::npos);

  // Life is set to 0 in the record alone; the removal that follows is refused because of it, and
  // the sprite stays on the map.
  Global::Data->SystemPets[0x7F460009]->set_hp(0);
  EXPECT_FALSE(s.DelPet(0x7F460009)) << "a dead companion goes with its death display";
  EXPECT_TRUE(s.FindSprite(std::int64_t{0x7F460009}));
  EXPECT_TRUE(s.DelPet(0x7F460004));
  EXPECT_FALSE(s.FindSprite(std::int64_t{0x7F460004}));
  // Removing the leader's companion also clears the link, so the manager holds no object that has
  // left the map.
  EXPECT_EQ(RBAutoPetManager::Instance()->Pet(), nullptr);
}

TEST(GSceneTest, DroppedItemsOfKnownGoodsLieOnTheMapOnce) {
  SceneWorld w;
  // An empty template is enough to make goods 77 known; 78 is left out on purpose.
  Loader::Items.Set(77, ItemData{});
  w.LoadMap();
  GScene& s = w.scene();
  auto pack = [](int autoID, int goodsID, int x) {
    auto p = std::make_shared<NewGoodsPackData>();
    p->set_autoid(autoID);
    p->set_goodsid(goodsID);
    p->set_posx(x);
    p->set_htmlcolor("#ffcc00");
    return p;
  };
  s.ServerNewGoodsPack(pack(1, 77, 900));
  s.ServerNewGoodsPack(pack(2, 78, 0));  // not in the catalogue
  s.ServerNewGoodsPack(pack(3, 77, 120));
  s.ToLoadGoodsPack(pack(1, 77, 50));  // the same pack again
  // Four calls leave three entries, so one of the packs was turned away before waiting for a turn.
  EXPECT_EQ(s.waitToBeAddedGoodsPack.size(), 3u);
  w.Step(20);
  // A pack's sprite id is 0x7F420000 plus its own id. Pack 2 is missing since its goods are
  // unknown, and pack 1 appears once.
  EXPECT_EQ(w.Ids(GSpriteTypes::GoodsPack), (std::vector<int>{0x7F420001, 0x7F420003}));
  std::shared_ptr<GGoodsPack> nearest = s.FindNearestGoodsPack(nullptr);
  ASSERT_TRUE(nearest);
  // The leader stands at x = 100, so pack 3 at 120 is nearer than pack 1 at 900.
  EXPECT_EQ(nearest->AutoID, 3);
  EXPECT_EQ(s.FindGoodsPacks([](const GGoodsPack& p) { return p.PosX() > 500; }).front()->PosX(), 900)
      << "the repeat did not move the first";
  Item* view = nearest->View();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Data().goodsid(), 77);
  EXPECT_TRUE(view->ItemData) << "the template was looked up";
  EXPECT_EQ(view->NameColor, "#ffcc00");
  EXPECT_NE(view->throwSequence, 0u) << "it was thrown";
  EXPECT_FLOAT_EQ(view->gameObject().transform().localScale.x, 0.7f);
  // As with grow points, the map code comes first, then the pack's own id without the offset.
  EXPECT_TRUE(s.DelGoodsPack(5, 3));
  EXPECT_EQ(w.Ids(GSpriteTypes::GoodsPack), std::vector<int>{0x7F420001});
  // The view is handed back and switched off, not destroyed, which is why the pointer taken
  // earlier can still be read here.
  EXPECT_FALSE(view->gameObject().activeSelf()) << "its view went back to the pool";
}

}  // namespace
}  // namespace game

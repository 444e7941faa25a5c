// The server's changes to objects the scene shows, as tables.
#include "world/GScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "world/SceneTestSupport.h"

namespace game {
namespace {

using namespace game::testing;

// "x_y" of the last point of the walk a sprite is on; "" when it is not walking.
std::string WalkEnd(const GSprite& sprite) {
  // The emptiness check has to come before back(), which is undefined on an empty deque.
  // Coordinates are cut to whole pixels, so a walk ending at (600, 600) gives "600_600".
  if (!sprite.IsMoving || sprite.MovePaths.empty()) return "";
  engine::Vector2 p = sprite.MovePaths.back();
  return std::to_string(static_cast<int>(p.x)) + "_" + std::to_string(static_cast<int>(p.y));
}

// The three sprites are made once and shared by all the cases, so each case first puts its sprite
// at a known spot and the distance to the target is exact. The checks after the table go on from
// the state its last cases leave behind.
TEST(GSceneUpdatesTest, MovesAndStopsFollowTheirDistanceThresholds) {
  SceneWorld w;
  w.LoadMap();
  GScene& s = w.scene();
  s.ToLoadOtherRole(w.Other(7), 0, 0, 0, 1);
  s.ToLoadMonster(w.Monster(8), 100, 100, 0);
  auto pet = std::make_shared<PetDataMini>();
  pet->set_id(9);
  pet->set_hp(5);
  Global::Data->SystemPets[9] = pet;
  s.ToLoadPet(pet);
  // Waiting objects get a turn on every fifth frame and each kind has its own list, so five frames
  // are enough to show all three.
  w.Step(5);
  std::shared_ptr<GSprite> player = s.FindSprite(std::int64_t{7});
  std::shared_ptr<GSprite> monster = s.FindSprite(std::int64_t{8});
  std::shared_ptr<GSprite> companion = s.FindSprite(std::int64_t{9});
  ASSERT_TRUE(player && monster && companion);

  // The sprite is a plain pointer, kept alive by the shared pointers above for as long as the
  // table is used.
  struct Case {
    const char* name;
    std::function<void()> run;
    GSprite* sprite;
    int x, y;              // where it stands afterwards
    const char* to;        // "x_y" of the end of the walk the storyboard started, or "" for none
  };
  const std::vector<Case> cases = {
      {"linear move from 499 px away: not placed first",
       [&] {
         // The distance is sqrt(299² + 400²), about 499.4, just under the limit. With an empty
         // path string the walk ends at the target coordinates.
         player->SetCoordinate({0, 0});
         s.ServerLinearMove(7, 299, 400, 600, 600, "", 3);
       },
       player.get(), 0, 0, "600_600"},
      {"linear move from 500 px away: placed first",
       [&] {
         // A 300-400-500 triangle puts the target exactly on the limit, which already counts as
         // far. The path string decides the walk here: it ends at 3_4, not at 600_600.
         player->SetCoordinate({0, 0});
         s.ServerLinearMove(7, 300, 400, 600, 600, "1_2|3_4", 3);
       },
       player.get(), 300, 400, "3_4"},
      {"stop 20 px away: placed and standing",
       [&] {
         // Offsets of 12 and 16 make exactly 20 px, so the limit itself still places the player.
         // The case before left it a walk to 3_4, which must be gone afterwards.
         player->SetCoordinate({100, 100});
         s.ServerStopMove(7, 112, 116, 9, 4);
       },
       player.get(), 112, 116, ""},
      {"stop farther: runs there",
       [&] {
         // One pixel more gives sqrt(12² + 17²), about 20.8, so the player keeps its place and
         // gets a walk instead.
         player->SetCoordinate({100, 100});
         s.ServerStopMove(7, 112, 117, 9, 4);
       },
       player.get(), 100, 100, "112_117"},
      {"a monster's stop never moves it",
       [&] {
         // The stop is about 566 px away, far past the limit that makes a player run, yet neither
         // the position nor the walk changes. Its speed of 3 is still taken, as checked after the
         // table.
         monster->SetCoordinate({100, 100});
         s.ServerStopMove(8, 500, 500, 3, 4);
       },
       monster.get(), 100, 100, ""},
      {"companion 699 px away stays",
       [&] {
         // sqrt(419² + 560²) is about 699.4, so the companion walks the whole way from where it
         // is.
         companion->SetCoordinate({0, 0});
         s.ServerPetChangePos(9, 419, 560);
       },
       companion.get(), 0, 0, "419_560"},
      {"companion 700 px away jumps",
       [&] {
         // 420² + 560² is 490000, exactly 700 squared. The companion is placed on the target and
         // still gets a walk ending there, so the end is not empty.
         companion->SetCoordinate({0, 0});
         s.ServerPetChangePos(9, 420, 560);
       },
       companion.get(), 420, 560, "420_560"},
  };
  // No frame runs between the call and the checks, so the position is the one the call itself set
  // and not one reached by walking.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.run();
    EXPECT_EQ(c.sprite->PosX(), c.x);
    EXPECT_EQ(c.sprite->PosY(), c.y);
    EXPECT_EQ(WalkEnd(*c.sprite), std::string(c.to));
  }
  // The fourth argument of a stop becomes the move speed in the object's record, 9 for the player
  // and 3 for the monster.
  EXPECT_EQ(Global::Data->OtherRoles[7]->movespeed(), 9);
  EXPECT_EQ(Global::Data->SystemMonsters[8]->movespeed(), 3);

  // The path form skips its first point; the run there turns the player on arrival.
  player->SetCoordinate({100, 100});
  // The target is about 283 px away, so the player runs. The last argument is the direction to
  // face, read below only once the run is over.
  s.ServerStopMove(7, 300, 300, 9, static_cast<int>(Enum::Direction::UP));
  EXPECT_EQ(WalkEnd(*player), "300_300");
  w.Step();
  EXPECT_EQ(player->CurrentAction(), Enum::KE_NPC_DOING::do_run);
  // The bound of 400 frames makes a walk that does not end fail the checks below instead of
  // hanging the test.
  for (int i = 0; i < 400 && player->IsMoving; ++i) w.Step();
  EXPECT_EQ(player->Coordinate(), Point(300, 300));
  EXPECT_EQ(player->Direction(), Enum::Direction::UP);
  // The walk left over from the last case is ended first, so the path read below comes from the
  // next call alone.
  companion->StopMove(true);
  s.ServerPetChangePos(9, 419, 560);
  // From where it stands ("420_560|419_560"), that first point skipped.
  EXPECT_EQ(companion->MovePaths, (std::deque<engine::Vector2>{{419, 560}}));
  EXPECT_TRUE(companion->IsMoving);
}

TEST(GSceneUpdatesTest, LifeRefreshesWhenTheNewValueDiffersFromTheOldOne) {
  SceneWorld w;
  w.LoadMap();
  GScene& s = w.scene();
  s.ToLoadMonster(w.Monster(8, 0, 100), 0, 0, 0);
  w.Step(5);
  std::shared_ptr<GSprite> monster = s.FindSprite(std::int64_t{8});
  ASSERT_TRUE(monster);
  auto* view = dynamic_cast<Monster*>(monster->ComponentMonster());
  ASSERT_NE(view, nullptr);
  // Building the view may already have refreshed the bar, so the checks count from here and not
  // from zero.
  int before = view->HPRefreshes;
  // The fifth argument is the new life; the monster was made with 100.
  s.ServerRealife(8, 0, 0, 0, 80, 0, 0);
  EXPECT_EQ(Global::Data->SystemMonsters[8]->hp(), 80);
  EXPECT_EQ(view->HPRefreshes, before + 1) << "a changed life refreshes the bar";
  s.ServerRealife(8, 0, 0, 0, 80, 0, 0);
  EXPECT_EQ(view->HPRefreshes, before + 1) << "the same life does not";
}

TEST(GSceneUpdatesTest, AFullLifeUpdateReachesBotsAndRedrawsWhereABareOneDoesNot) {
  SceneWorld w;
  w.LoadMap();
  GScene& s = w.scene();
  s.ToLoadMonster(w.Monster(8, 0, 100), 0, 0, 0);
  auto bot = std::make_shared<RoleData>();
  bot->set_roleid(12);
  bot->set_currenthp(100);
  Global::Data->Bots[12] = bot;
  s.ToLoadBot(bot);
  w.Step(10);
  std::shared_ptr<GSprite> monster = s.FindSprite(std::int64_t{8});
  ASSERT_TRUE(monster);
  auto* view = dynamic_cast<Monster*>(monster->ComponentMonster());
  ASSERT_NE(view, nullptr);

  // The bot is on the map and its record is in the global table, and still its life stays at 100.
  s.ServerRealife(12, 0, 0, 0, 40, 0, 0);
  EXPECT_EQ(bot->currenthp(), 100) << "a bare update reaches players and monsters only";
  // The arguments after the id are the maximums of life, mana and stamina, then the current values
  // in the same order.
  s.ServerUpdateRoleData(12, 300, 0, 0, 40, 0, 0);
  EXPECT_EQ(bot->maxhp(), 300);
  EXPECT_EQ(bot->currenthp(), 40);

  const int before = view->HPRefreshes;
  // Life was 100 and stays 100; only the maximum changes, to 150. A redraw that depended on the
  // life alone would miss this.
  s.ServerUpdateRoleData(8, 150, 0, 0, 100, 0, 0);
  EXPECT_EQ(Global::Data->SystemMonsters[8]->maxhp(), 150);
  EXPECT_EQ(view->HPRefreshes, before + 1) << "the same life with a new maximum redraws";

  // Every value differs, so two swapped arguments would show. A life of 0 is stored as it is, not
  // taken as "no change".
  s.ServerUpdateRoleData(1, 500, 60, 70, 0, 5, 6);
  EXPECT_EQ(w.role->maxhp(), 500);
  EXPECT_EQ(w.role->maxmp(), 60);
  EXPECT_EQ(w.role->maxstamina(), 70);
  EXPECT_EQ(w.role->currenthp(), 0);
  EXPECT_EQ(w.role->currentstamina(), 6);
}

TEST(GSceneUpdatesTest, NPCTaskStatesMarkTheNPCAndItsMinimapMark) {
  SceneWorld w;
  // The entry stands in the role's list before the NPC is made, because the NPC takes its first
  // mark from there.
  NPCTaskState* entry = w.role->add_npctaskstatelist();
  entry->set_npcid(300);
  entry->set_taskstate(2);
  w.LoadMap();
  GScene& s = w.scene();
  s.ServerNewNPC(w.NPC(3, 300, "Lão"));
  // The sprite id is 2130706432 (0x7F000000) plus the NPC's own id 3, while task states are
  // matched by the static id 300.
  std::shared_ptr<GSprite> npc = s.FindSprite(std::int64_t{2130706435});
  ASSERT_TRUE(npc);
  auto* view = dynamic_cast<Monster*>(npc->ComponentMonster());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->StaticID, 300);
  EXPECT_EQ(view->TaskState, 2) << "shown when the NPC is made";

  struct Case {
    int state, mark, minimap;
  };
  // The order matters, as each case starts from the mark the one before it left. States 7 and -1
  // leave the mark at 3 and change only the minimap, while 3, 0 and 6 change both. The role's
  // entry takes the new state each time.
  for (const Case& c : {Case{3, 3, 3}, Case{7, 3, 7}, Case{-1, 3, -1}, Case{0, 0, 0}, Case{6, 6, 6}}) {
    SCOPED_TRACE(c.state);
    s.ServerUpdateNPCTaskState(300, c.state);
    EXPECT_EQ(w.role->npctaskstatelist(0).taskstate(), c.state);
    EXPECT_EQ(view->TaskState, c.mark);
    EXPECT_EQ(view->MinimapNPCTaskState, c.minimap);
  }
  // Without an entry for the NPC nothing changes.
  s.ServerNewNPC(w.NPC(4, 400, "Bà"));
  std::shared_ptr<GSprite> other = s.FindSprite(std::int64_t{2130706436});
  ASSERT_TRUE(other);
  s.ServerUpdateNPCTaskState(400, 3);
  EXPECT_EQ(dynamic_cast<Monster*>(other->ComponentMonster())->TaskState, 0);
}

TEST(GSceneUpdatesTest, WornItemsAndCostumeHidingSetTheAppearance) {
  SceneWorld w;
  w.LoadMap();
  GScene& s = w.scene();
  auto player = w.Other(7);
  // Each pair is a goods id and the position it is worn at. The four costume pieces use the same
  // number for both, so the ids expected below can be read off directly. Goods 12 at position 1
  // leaves the helmet at -1.
  for (auto [goods, position] : {std::pair{11, 3}, {12, 1}, {18, 18}, {17, 17}, {19, 19}, {20, 20}}) {
    GoodsData* item = player->add_goodsdatalist();
    item->set_goodsid(goods);
    item->set_using_(position);
    if (position == 3) item->set_forge_level(6);
  }
  s.ToLoadOtherRole(player, 0, 0, 0, 1);
  w.Step(5);
  std::shared_ptr<GSprite> sprite = s.FindSprite(std::int64_t{7});
  ASSERT_TRUE(sprite);
  auto* view = dynamic_cast<Character*>(sprite->ComponentCharacter());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Data.weaponid(), 11);
  EXPECT_EQ(view->Data.weaponenhancelevel(), 6);
  EXPECT_EQ(view->Data.helmid(), -1);

  // The two flags set to 1 hide the garment and the wind piece, which then read -1. The two zeros
  // leave pieces 19 and 20 visible.
  s.ChangeBodyCodeDoi(*sprite, 7, 1, 0, 1, 0);
  EXPECT_EQ(view->Data.garmentid(), -1);
  EXPECT_EQ(view->Data.outhatid(), 19);
  EXPECT_EQ(view->Data.windid(), -1);
  EXPECT_EQ(view->Data.trangsucid(), 20);
  s.ServerChangeCode(7);
  EXPECT_EQ(view->Data.garmentid(), 18) << "a worn-item change shows every costume piece";
  EXPECT_EQ(view->Data.windid(), 17);

  // A stall name sits the player down; an empty one stands it up and removes the label.
  s.ServerChangeStallName(7, "Quán");
  EXPECT_TRUE(view->ShopNameShown);
  EXPECT_EQ(view->ShopName, "Quán");
  s.ServerChangeStallName(7, "");
  EXPECT_FALSE(view->ShopNameShown);
  // The name is cleared in the player's record as well, not just on the label.
  EXPECT_EQ(player->stallname(), "");
}

TEST(GSceneUpdatesTest, RevivalsRebuildTheLeaderAndQueueMonstersAndFreshObjectsTakeTheirState) {
  SceneWorld w;
  w.LoadMap();
  GScene& s = w.scene();
  // Holding on to the old leader keeps its address from being reused, so the comparison below
  // really tells two objects apart.
  std::shared_ptr<GSprite> leader = s.GetLeader();
  s.ServerRealive(1, 40, 50, 0, 0, 70, 5, 6);
  ASSERT_TRUE(s.GetLeader());
  EXPECT_NE(s.GetLeader(), leader);
  EXPECT_EQ(s.GetLeader()->PosX(), 40);
  EXPECT_EQ(w.role->currenthp(), 70);
  auto monster = w.Monster(8);
  // Only the record exists so far, so the revival updates it and puts the monster in the waiting
  // list. It appears at a later turn, not inside this call.
  s.ServerRealive(8, 300, 310, 0, 3, 90, 0, 0);
  ASSERT_EQ(s.waitToBeAddedMonster.size(), 1u);
  EXPECT_EQ(s.waitToBeAddedMonster[0].X, 300);
  EXPECT_EQ(monster->hp(), 90);
  EXPECT_EQ(monster->elemental(), 3);

  // A freshly shown player walks its path; a stall bot sits under its stall name.
  s.ToLoadOtherRole(w.Other(7), 0, 0, 0, 1);
  auto stall = std::make_shared<StallBotData>();
  stall->set_roleid(70);
  stall->set_stallname("Sạp");
  Global::Data->StallBots[70] = stall;
  s.ToLoadStallBot(stall);
  w.Step(5);
  std::shared_ptr<GSprite> player = s.FindSprite(std::int64_t{7});
  ASSERT_TRUE(player);
  s.ServerLoadAlready(7, 10, 20, -1, -1, 2, 3, "10_20|30_40", 4);
  // The path form: from where the player stands, the path's first point skipped.
  EXPECT_EQ(player->MovePaths, (std::deque<engine::Vector2>{{0, 0}, {30, 40}}));
  EXPECT_EQ(Global::Data->OtherRoles[7]->camp(), 4);
  // With an empty path the bot is simply placed at (15, 25), and its label comes from the stall
  // record.
  s.ServerLoadAlready(70, 15, 25, -1, -1, 0, 1, "", 0);
  std::shared_ptr<GSprite> bot = s.FindSprite(std::int64_t{70});
  ASSERT_TRUE(bot);
  EXPECT_EQ(bot->PosX(), 15);
  auto* view = dynamic_cast<Character*>(bot->ComponentCharacter());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->ShopName, "Sạp");
}

}  // namespace
}  // namespace game

/*
 * Checks the object streams against a test world: what each entry costs in frames, how failures
 * are contained, and which side wins when adds and removals overlap. Some tests step a stream by
 * hand through FramesOf, which leaves the scene's own loading untouched; others start it on the
 * zone and step the whole world. The last test covers the conversion of compact records into
 * roles, on which the player and decoration bot entries depend.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "autoplay/RBAutoPetManager.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/handlers/ReplayTestSupport.h"
#include "shell/RBGlobal.h"
#include "world/SceneTestSupport.h"
#include "world/combat/Bullet.h"
#include "world/combat/SkillManager.h"

namespace game {
namespace {

using testing::kPetBase;
using testing::SceneWorld;

// The default life makes the monster one that gets queued for loading; pass 0 for one that is only
// stored. The batch owns the returned record.
MonsterData* AddMonster(AddNewObjects& b, int id, std::int64_t hp = 100) {
  MonsterData* m = b.add_monsters();
  m->set_roleid(id);
  m->set_hp(hp);
  m->set_posx(10);
  m->set_posy(20);
  return m;
}

// Steps a stream by hand: the frames it costs, with a check after each step.
int FramesOf(engine::Sequence s, const std::function<void(int)>& afterStep = {}) {
  int steps = 0;
  while (!s.Done()) {
    s.Step();
    if (afterStep) afterStep(steps);
    ++steps;
  }
  // The last step only finds the stream at its end, so it is not a frame spent: two entries take
  // three steps and give 2, an empty batch takes one and gives 0.
  return steps - 1;
}

// Needed because the tests ask about single ids while other objects may be in the scene as well.
bool Has(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

TEST(RB_TCPHandlerStreamsTest, EntriesCostAFrameEachAndEmptyListsNone) {
  SceneWorld w;
  w.LoadMap();
  GScene& s = w.scene();

  // Only NPCs: the first is shown in the first step.
  AddNewObjects npcs;
  for (int id : {1, 2}) {
    NPCRole* n = npcs.add_npcs();
    n->set_npcid(id);
    n->set_resid(1);
    n->set_posx(100);
    n->set_posy(100);
  }
  std::vector<std::size_t> shown;
  EXPECT_EQ(FramesOf(RB_TCPHandler::ReceiveNewObjects(npcs),
                     [&](int) { shown.push_back(w.Ids(GSpriteTypes::NPC).size()); }),
            2);
  // One reading per step: the first NPC, then both, then both again in the step that ends the
  // stream.
  EXPECT_EQ(shown, (std::vector<std::size_t>{1, 2, 2}));

  // A monster without life is stored, not queued, and still costs its frame.
  AddNewObjects monsters;
  AddMonster(monsters, 30, 0);
  AddMonster(monsters, 31, 5);
  // Both monsters are charged, though only 31 has life and reaches the waiting list.
  EXPECT_EQ(FramesOf(RB_TCPHandler::ReceiveNewObjects(monsters)), 2);
  EXPECT_TRUE(Global::Data->SystemMonsters.contains(30));
  ASSERT_EQ(s.waitToBeAddedMonster.size(), 1u);
  EXPECT_EQ(s.waitToBeAddedMonster[0].MonsterData->roleid(), 31);
  EXPECT_EQ(s.waitToBeAddedMonster[0].X, 10);

  // A player without a role id converts to nothing and costs nothing.
  AddNewObjects players;
  players.add_players()->set_rolename("Không");
  RoleDataMini* p = players.add_players();
  p->set_roleid(40);
  p->set_rolename("Ba");
  p->set_currentdir(3);
  // Two entries but one frame: the nameless id converts to null, so only role 40 is paid for.
  EXPECT_EQ(FramesOf(RB_TCPHandler::ReceiveNewObjects(players)), 1);
  // Compares pointers: both maps must hold the same record, not equal copies.
  EXPECT_EQ(Global::Data->OtherRolesByName.at("Ba"), Global::Data->OtherRoles.at(40));
  EXPECT_FALSE(Global::Data->OtherRolesByName.contains("Không"));
  ASSERT_EQ(s.waitToBeAddedRole.size(), 1u);
  EXPECT_EQ(s.waitToBeAddedRole[0].Direction, 3);

  // Across list boundaries one entry a frame; the removal charges the same.
  AddNewObjects mixed;
  mixed.add_players()->set_roleid(41);
  mixed.add_pets()->set_id(static_cast<std::int32_t>(kPetBase + 1));
  AddMonster(mixed, 32);
  mixed.add_traps()->set_id(8);
  mixed.add_carriages()->set_roleid(60);
  // Five lists with one entry each give five frames, so passing from one list to the next adds no
  // wait of its own.
  EXPECT_EQ(FramesOf(RB_TCPHandler::ReceiveNewObjects(mixed)), 5);
  EXPECT_TRUE(Global::Data->TraderCarriages.contains(60));
  RemoveObjects gone;
  gone.add_monsters(32);
  gone.add_carriages(60);
  gone.add_npcs(1);
  EXPECT_EQ(FramesOf(RB_TCPHandler::ReceiveRemoveObjects(gone)), 3);
  EXPECT_FALSE(Global::Data->SystemMonsters.contains(32));
  EXPECT_FALSE(Global::Data->TraderCarriages.contains(60));
  // NPCs 1 and 2 were shown at the start; the removal took 1 and leaves one.
  EXPECT_EQ(w.Ids(GSpriteTypes::NPC).size(), 1u);
}

TEST(RB_TCPHandlerStreamsTest, AFailingEntryIsLoggedAndTheBatchGoesOn) {
  SceneWorld w;
  w.LoadMap();
  AddNewObjects b;
  // Owned by role 1, the leader. Its id 5 minus the companion base is negative, so NewPet throws.
  PetDataMini* below = b.add_pets();  // the leader's, below the companion base
  below->set_id(5);
  below->set_roleid(1);
  PetDataMini* own = b.add_pets();
  own->set_id(static_cast<std::int32_t>(kPetBase + 3));
  own->set_roleid(1);
  AddMonster(b, 50);
  // The failed companion is charged like the two entries that work: 1 + 1 + 1.
  EXPECT_EQ(FramesOf(RB_TCPHandler::ReceiveNewObjects(b)), 3);
  // The log says Role because companions are handed over under that kind.
  EXPECT_NE(w.log.Text("Error").find("Object stream entry Role 5 failed"), std::string::npos);
  // The companion base plus 3, less the base, is 3; the failed entry before it left no trace here.
  EXPECT_EQ(GData::RoleData()->currentpetid(), 3);
  EXPECT_EQ(Global::Data->LastPetID, 3);
  EXPECT_TRUE(Global::Data->SystemMonsters.contains(50));
}

TEST(RB_TCPHandlerStreamsTest, TheLatestWordWinsBetweenOverlappingStreams) {
  SceneWorld w;
  w.LoadMap();
  GScene& s = w.scene();
  // A removal overtakes an add batch still handing over: the monster is never stored or queued.
  AddNewObjects add;
  for (int id : {10, 11, 12}) AddMonster(add, id);
  // Monster 12 is the third entry, so it is still pending when the removal reaches its only id.
  w.zone->StartSequence(RB_TCPHandler::ReceiveNewObjects(add));
  RemoveObjects gone;
  gone.add_monsters(12);
  w.zone->StartSequence(RB_TCPHandler::ReceiveRemoveObjects(gone));
  // Enough frames for both streams to end, so the absence of 12 is not just a matter of waiting
  // longer.
  w.Step(4);
  EXPECT_TRUE(Global::Data->SystemMonsters.contains(11));
  EXPECT_FALSE(Global::Data->SystemMonsters.contains(12));
  // The waiting list is checked as well as the records, since a queued monster could still appear
  // later.
  for (const auto& item : s.waitToBeAddedMonster) EXPECT_NE(item.MonsterData->roleid(), 12);

  // An add overtakes a removal batch: the object stays.
  w.Monster(20);
  w.Monster(21);
  RemoveObjects leave;
  leave.add_monsters(20);
  leave.add_monsters(21);
  // This stream handles 20 first and then waits a frame, which leaves 21 open to the newer add.
  w.zone->StartSequence(RB_TCPHandler::ReceiveRemoveObjects(leave));
  AddNewObjects back;
  AddMonster(back, 21);
  w.zone->StartSequence(RB_TCPHandler::ReceiveNewObjects(back));
  w.Step(3);
  EXPECT_FALSE(Global::Data->SystemMonsters.contains(20));
  EXPECT_TRUE(Global::Data->SystemMonsters.contains(21));
  // The streams have ended, so their bookkeeping has expired and is no longer counted.
  EXPECT_EQ(RB_TCPHandler::RunningStreams(), 0u);

  // A single removal command strikes what running add streams still hold, and the other way.
  AddNewObjects later;
  AddMonster(later, 22);
  AddMonster(later, 23);
  w.zone->StartSequence(RB_TCPHandler::ReceiveNewObjects(later));
  // Comes after the add stream was registered, so it counts as the later word; 22 is not named and
  // still arrives.
  RB_TCPHandler::ObjectRemoved(RB_TCPHandler::ObjectKind::Role, 23);
  w.Step(3);
  EXPECT_TRUE(Global::Data->SystemMonsters.contains(22));
  EXPECT_FALSE(Global::Data->SystemMonsters.contains(23));
}

TEST(RB_TCPHandlerStreamsTest, ARemovedCompanionOrMonsterStillWaitingNeverLoads) {
  SceneWorld w;
  w.LoadMap();
  AddNewObjects add;
  AddMonster(add, 70);
  AddMonster(add, 71);
  PetDataMini* pet = add.add_pets();
  pet->set_id(static_cast<std::int32_t>(kPetBase + 4));
  pet->set_roleid(1);
  // Three entries, though the companion is handed over before the monsters whatever the order they
  // were put into the batch.
  EXPECT_EQ(FramesOf(RB_TCPHandler::ReceiveNewObjects(add)), 3);
  w.Step(20);  // the companion shows; the leader's companion manager drives it
  std::shared_ptr<GSprite> shown = w.scene().FindSprite(kPetBase + 4);
  ASSERT_TRUE(shown);
  // Puts the companion under the manager's control, so that the removal has something to let go
  // of.
  RBAutoPetManager::Instance()->Pet(shown);
  AddNewObjects more;
  AddMonster(more, 72);
  // Only the stream is stepped here, not the world, so 72 is handed over but still waits to be
  // loaded when the removal comes.
  EXPECT_EQ(FramesOf(RB_TCPHandler::ReceiveNewObjects(more)), 1);  // waiting
  RemoveObjects gone;
  gone.add_pets(static_cast<std::int32_t>(kPetBase + 4));
  gone.add_monsters(72);
  EXPECT_EQ(FramesOf(RB_TCPHandler::ReceiveRemoveObjects(gone)), 2);
  // The manager must drop the sprite along with the record, or it would go on driving a companion
  // that has left.
  EXPECT_EQ(RBAutoPetManager::Instance()->Pet(), nullptr);
  EXPECT_FALSE(Global::Data->SystemPets.contains(kPetBase + 4));
  w.Step(30);
  EXPECT_FALSE(Has(w.Ids(GSpriteTypes::Monster), 72));
  // Monster 71 is the control: it shows that loading did run, so 72 is missing because it was
  // removed.
  EXPECT_TRUE(Has(w.Ids(GSpriteTypes::Monster), 71));
}

TEST(RB_TCPHandlerStreamsTest, ABatchsTrapStandsAsItsBulletUntilTheRemoveBatchTakesIt) {
  SceneWorld w;
  w.LoadMap();
  SkillManager::Refresh();
  // Looks the trap up by its server id and gives null when no bullet stands under it, so one
  // helper serves both the check for presence and the one for absence.
  auto live = [](int id) -> Bullet* {
    auto it = SkillManager::bullets.find(id);
    return it == SkillManager::bullets.end() ? nullptr : it->second.get();
  };
  AddNewObjects add;
  TrapRole* trap = add.add_traps();
  trap->set_id(44);
  trap->set_resid(101);
  trap->set_posx(40);
  trap->set_posy(50);
  trap->set_lifetime(3);
  // Role 1 is the leader, which the caster check below relies on.
  trap->set_casterid(1);
  EXPECT_EQ(FramesOf(RB_TCPHandler::ReceiveNewObjects(add)), 1);
  Bullet* bullet = live(44);
  ASSERT_TRUE(bullet);
  EXPECT_TRUE(bullet->IsTrap);
  EXPECT_TRUE(bullet->RepeatAnimation);
  EXPECT_EQ(bullet->FromPos, (engine::Vector2{40, 50}));
  EXPECT_EQ(bullet->Caster.lock(), Global::Data->Leader());

  RemoveObjects gone;
  gone.add_traps(44);
  EXPECT_EQ(FramesOf(RB_TCPHandler::ReceiveRemoveObjects(gone)), 1);
  EXPECT_EQ(live(44), nullptr);
  EXPECT_EQ(bullet->State, BulletState::None);
}

TEST(RB_TCPHandlerStreamsTest, CompactRecordsBecomeRolesWearingTheKnownItems) {
  SceneWorld w;
  // Only these three ids are known items; 99, used further down, stays unknown on purpose.
  for (int id : {11, 12, 13}) {
    ItemData item;
    item.ItemID = id;
    Loader::Items.Set(id, item);
  }
  RoleDataMini b0, m;
  m.set_roleid(7);
  // A default record has no role id, and that alone makes the conversion give null.
  EXPECT_FALSE(RBGlobal::RoleDataMiniToRoleData(&b0));
  m.set_currentdir(5);
  m.set_routeid(2);
  m.set_weaponid(11);
  m.set_weaponenhancelevel(6);
  m.set_weaponseries(3);
  m.set_armorid(99);  // unknown: not listed
  m.set_maskid(12);
  m.set_trangsucid(13);
  std::shared_ptr<RoleData> r = RBGlobal::RoleDataMiniToRoleData(&m);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->roledirection(), 5);
  EXPECT_EQ(r->subid(), 2);
  auto worn = RBGlobal::GetEquips(*r);
  // Weapon 11, mask 12 and item 13 are worn; armour 99 is unknown and leaves no entry, so three
  // remain of the four set.
  ASSERT_EQ(worn.size(), 3u);
  EXPECT_EQ(worn.at(Enum::KE_EQUIP_POSITION::emEQUIPPOS_WEAPON).forge_level(), 6);
  EXPECT_EQ(worn.at(Enum::KE_EQUIP_POSITION::emEQUIPPOS_WEAPON).series(), 3);
  EXPECT_EQ(worn.at(Enum::KE_EQUIP_POSITION::emEQUIPPOS_MASK).goodsid(), 12);
  EXPECT_EQ(worn.at(Enum::KE_EQUIP_POSITION::emEQUIPPOS_TRANGSUC).gcount(), 1);
  EXPECT_FALSE(RBGlobal::RoleDataMiniToRoleData(nullptr));

  DecoBotData b;
  b.set_roleid(8);
  b.set_horseid(99);
  EXPECT_FALSE(RBGlobal::DecoBotDataToRoleData(&b)->isriding());  // unknown mount: walks
  b.set_horseid(12);
  std::shared_ptr<RoleData> bot = RBGlobal::DecoBotDataToRoleData(&b);
  EXPECT_TRUE(bot->isriding());
  // The record sets no life, so the 1000 comes from the conversion.
  EXPECT_EQ(bot->currenthp(), 1000);
  EXPECT_EQ(bot->maxhp(), 1000);
  EXPECT_EQ(RBGlobal::GetEquips(*bot).at(Enum::KE_EQUIP_POSITION::emEQUIPPOS_HORSE).goodsid(), 12);
}

}  // namespace
}  // namespace game

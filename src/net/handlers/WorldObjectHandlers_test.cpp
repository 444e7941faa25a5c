/*
 * Feeds server commands to a replayed client on a sample map and checks what they leave in the
 * leader's record, the Global::Data maps, the scene's waiting lists, the sprites and the display.
 * Tests build an OnMap, or a HudOnMap where faces, bars or texts matter, send payloads through
 * Receive or Run, and step frames when the outcome depends on queued work. Two table tests send a
 * batch command and then a single command about the same object, and require the later one to win.
 * Several tests end by searching the error log for "dropped", so a refused payload fails them even
 * if the state looks right.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "autoplay/AutoPathManager.h"
#include "autoplay/AutoQuest.h"
#include "autoplay/RBAutoAttackSetting.h"
#include "autoplay/RBAutoFightManager.h"
#include "autoplay/RBAutoPetManager.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "net/handlers/RB_TCPHandler.h"
#include "net/handlers/ReplayTestSupport.h"
#include "ui/screen/PlayZoneHudTestSupport.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;
using nlohmann::json;


// The list holds int and the id is 64 bits wide, so the comparison widens the elements; an id
// beyond the int range is not found instead of wrapping onto another one.
bool Has(const std::vector<int>& ids, std::int64_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// A game screen on the sample map, its frames stepped by the test.
struct OnMap : Replay {
  OnMap() { w.LoadMap(); }
  // Takes the id the scene uses: a companion is looked up with kPetBase included, a monster or
  // player by its plain RoleID. The result tests false when no sprite has that id.
  std::shared_ptr<GSprite> Shown(std::int64_t id) { return w.scene().FindSprite(id); }
};

// The leader has RoleID 1, and its companion's scene ID must lie at or above kPetBase, because the
// base is taken off to get currentpetid: kPetBase + 3 gives 3. Another player's companion is
// stored without touching the leader's number. INT32_MIN is the extreme case, where taking off a
// positive base would leave the 32-bit range.
TEST(WorldObjectHandlersTest, TheLeadersOwnCompanionCarriesTheBase) {
  struct Case {
    const char* what;
    std::int64_t id;
    int owner;
    bool stored;
    int currentPetID;
  } cases[] = {
      {"own", kPetBase + 3, 1, true, 3},
      {"another player's", kPetBase + 9, 2, true, 7},
      {"own below the base", 5, 1, false, 7},
      {"own far below the base", INT32_MIN, 1, false, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OnMap r;
    // Both places start at 7, a number that differs from the expected 3, so the cases that must
    // change nothing can be told from the one that must.
    r.w.role->set_currentpetid(7);
    Global::Data->LastPetID = 7;
    r.Receive(CMD_RB_NEW_PET, Rec("PetDataMini", {{"ID", c.id}, {"RoleID", c.owner}}));
    EXPECT_EQ(Global::Data->SystemPets.contains(c.id), c.stored);
    EXPECT_EQ(r.w.role->currentpetid(), c.currentPetID);
    EXPECT_EQ(Global::Data->LastPetID, c.currentPetID);
    // The log entry and the stored record exclude each other: a refused record has to be reported,
    // and an accepted one must not be.
    EXPECT_EQ(r.w.log.Text("Error").find("Command 64 CMD_RB_NEW_PET dropped") != std::string::npos, !c.stored);
  }
}

TEST(WorldObjectHandlersTest, RemovingTheLeadersCompanionLetsGoOfIt) {
  OnMap r;
  r.Receive(CMD_RB_NEW_PET, Rec("PetDataMini", {{"ID", kPetBase + 4}, {"RoleID", 1}, {"HP", 10}}));
  r.Receive(CMD_RB_NEW_PET, Rec("PetDataMini", {{"ID", kPetBase + 5}, {"RoleID", 2}, {"HP", 10}}));
  // The commands only bring the records in; these frames let the scene build the sprites and the
  // companion behaviour pick up the leader's own, which the next assertions require.
  r.w.Step(20);
  std::shared_ptr<GSprite> own = r.Shown(kPetBase + 4);
  ASSERT_TRUE(own);
  ASSERT_EQ(RBAutoPetManager::Instance()->Pet(), own);

  // Removing another player's companion comes first, to show that the id is compared with the
  // leader's own: number 4 and the followed sprite must survive it.
  r.Receive(CMD_RB_DEL_PET, std::to_string(kPetBase + 5));
  EXPECT_EQ(r.w.role->currentpetid(), 4);
  EXPECT_FALSE(Global::Data->SystemPets.contains(kPetBase + 5));
  EXPECT_FALSE(r.Shown(kPetBase + 5));
  EXPECT_NE(RBAutoPetManager::Instance()->Pet(), nullptr);

  // Dying: the scene leaves it to its death display, the companion behaviour lets go at once.
  own->IsDeath = true;
  r.Receive(CMD_RB_DEL_PET, std::to_string(kPetBase + 4));
  // With no companion left the number is -1.
  EXPECT_EQ(r.w.role->currentpetid(), -1);
  EXPECT_FALSE(Global::Data->SystemPets.contains(kPetBase + 4));
  EXPECT_EQ(RBAutoPetManager::Instance()->Pet(), nullptr);
}

// A monster that arrives with HP 0 still gets a record, so later commands can find it by id, but
// it must not enter the list from which the scene builds sprites. Both arrival commands keep this
// rule.
TEST(WorldObjectHandlersTest, AMonsterWithoutLifeIsStoredButNotQueued) {
  struct Case {
    TCPGameServerCmds cmd;
    std::int64_t hp;
    bool queued;
  } cases[] = {
      {CMD_SYSTEM_MONSTER, 0, false}, {CMD_SYSTEM_MONSTER, 5, true}, {CMD_GOI_TIEU, 0, false}, {CMD_GOI_TIEU, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.cmd) << " HP " << c.hp);
    OnMap r;
    r.Receive(c.cmd, Rec("MonsterData", {{"RoleID", 30}, {"HP", c.hp}, {"PosX", 10}, {"PosY", 20}, {"Direction", 3}}));
    ASSERT_TRUE(Global::Data->SystemMonsters.contains(30));
    EXPECT_EQ(Global::Data->SystemMonsters.at(30)->hp(), c.hp);
    // The test steps no frames, so a queued monster is still in the list here. The size is
    // asserted rather than expected because element 0 is read next.
    ASSERT_EQ(r.w.scene().waitToBeAddedMonster.size(), c.queued ? 1u : 0u);
    if (c.queued) {
      EXPECT_EQ(r.w.scene().waitToBeAddedMonster[0].Direction, 3);
    }
  }
}

// A death command has to reach the sprite by its scene id, whether the record is in
// SystemMonsters, in OtherRoles, in the leader's own role, or gone. Where a record exists, its
// life drops to 0 as well.
TEST(WorldObjectHandlersTest, ADeathPlaysOnTheSceneObjectWhateverHoldsItsRecord) {
  OnMap r;
  for (int id : {30, 31}) r.Receive(CMD_SYSTEM_MONSTER, Rec("MonsterData", {{"RoleID", id}, {"HP", 50}}));
  r.Receive(CMD_OTHER_ROLE, Rec("RoleDataMini", {{"RoleID", 40}, {"RoleName", "Bốn"}, {"HP", 50}}));
  r.w.Step(30);
  // Holding the sprites by shared_ptr keeps IsDeath readable after the command, even if the scene
  // lets go of one.
  std::shared_ptr<GSprite> kept = r.Shown(30), unlisted = r.Shown(31), other = r.Shown(40);
  std::shared_ptr<GSprite> leader = r.w.scene().GetLeader();
  ASSERT_TRUE(kept && unlisted && other && leader);
  // Leaves monster 31 with a sprite but no record, so its death can be found through the scene
  // alone.
  Global::Data->SystemMonsters.erase(31);
  // Fighting, questing and path following are all set going here, so that the leader's death has
  // something to stop and another role's death has something to spare.
  RBAutoFightManager::IsAutoFighting = true;
  AutoQuest::Instance()->TaskDbID = 1;
  AutoPathManager::Instance()->currentPaths = std::vector<std::int32_t>{1};

  r.Receive(CMD_SPR_DEAD, "30");
  EXPECT_TRUE(kept->IsDeath);
  EXPECT_EQ(Global::Data->SystemMonsters.at(30)->hp(), 0);
  r.Receive(CMD_SPR_DEAD, "31");
  EXPECT_TRUE(unlisted->IsDeath);
  r.Receive(CMD_SPR_DEAD, "40");
  EXPECT_TRUE(other->IsDeath);
  EXPECT_EQ(Global::Data->OtherRoles.at(40)->currenthp(), 0);
  EXPECT_TRUE(RBAutoFightManager::IsAutoFighting) << "another's death stops nothing";
  // Id 1 is the leader, whose death does more than the others: besides the sprite and the life, it
  // ends all three automatic activities.
  r.Receive(CMD_SPR_DEAD, "1");
  EXPECT_TRUE(leader->IsDeath);
  EXPECT_EQ(r.w.role->currenthp(), 0);
  EXPECT_FALSE(RBAutoFightManager::IsAutoFighting);
  EXPECT_FALSE(AutoQuest::Instance()->IsAutoQuesting());
  EXPECT_FALSE(AutoPathManager::Instance()->IsAutoPathing());
  r.Receive(CMD_SPR_DEAD, "999");  // unknown: nothing
  // Covers the whole sequence, including the unknown id 999: a death nobody can show is ignored,
  // not treated as a bad payload.
  EXPECT_EQ(r.w.log.Text("Error").find("dropped"), std::string::npos) << r.w.log.Text("Error");
}

// Type -1 puts an item on or changes it, and type 0 takes it off. Entries are matched by Id, not
// by GoodsID, so a repeated change must not leave two entries for one item.
TEST(WorldObjectHandlersTest, AWornItemChangeReplacesAddsOrRemovesByItsId) {
  OnMap r;
  GoodsData* sword = r.w.role->add_goodsdatalist();
  sword->set_id(7);
  sword->set_goodsid(100);
  sword->set_using_(3);
  r.w.Other(40);
  // Using, Forge_level and Series are the same in all changes. The sword starts with using_ 3
  // while 1 is sent, which shows whether the old place is kept.
  auto change = [&](int roleID, int id, int goodsID, int type) {
    r.Receive(
        CMD_SPR_CHGCODE,
        Rec("ChangeEquipData",
            {{"RoleID", roleID},
             {"Type", type},
             {"EquipGoodsData", {{"Id", id}, {"GoodsID", goodsID}, {"Using", 1}, {"Forge_level", 4}, {"Series", 2}}}}));
  };
  // Flattens the list into id, goods id, place, forge level and series, so one comparison catches
  // a missing, doubled, reordered or half-updated entry.
  auto items = [](const RoleData& role) {
    std::vector<std::vector<int>> out;
    for (const GoodsData& g : role.goodsdatalist())
      out.push_back({g.id(), g.goodsid(), g.using_(), g.forge_level(), g.series()});
    return out;
  };
  using Items = std::vector<std::vector<int>>;

  change(1, 7, 200, -1);  // worn already: changed where it is
  // Goods id goes from 100 to 200 and the forge level and series are taken over, but the place
  // stays 3 although the command said 1.
  EXPECT_EQ(items(*r.w.role), (Items{{7, 200, 3, 4, 2}}));
  change(1, 8, 300, -1);  // new, twice: one entry
  change(1, 8, 301, -1);
  EXPECT_EQ(items(*r.w.role), (Items{{7, 200, 3, 4, 2}, {8, 301, 1, 4, 2}}));
  // The goods id sent is 0 while the entry has 301, so the removal must go by Id 8 alone.
  change(1, 8, 0, 0);  // taken off
  EXPECT_EQ(items(*r.w.role), (Items{{7, 200, 3, 4, 2}}));

  change(40, 9, 500, -1);  // a player the client holds
  EXPECT_EQ(items(*Global::Data->OtherRoles.at(40)), (Items{{9, 500, 1, 4, 2}}));
  change(41, 9, 500, -1);  // one it does not: ignored
  EXPECT_FALSE(Global::Data->OtherRoles.contains(41));
  EXPECT_EQ(r.w.log.Text("Error").find("dropped"), std::string::npos) << r.w.log.Text("Error");
}

// The values within a record differ from one another, so a field written to a neighbour's place
// shows up as a wrong number.
TEST(WorldObjectHandlersTest, RecordsAndFieldsReachTheSceneInTheirPlaces) {
  OnMap r;
  r.w.Monster(30);
  RoleData& me = *r.w.role;
  r.Receive(CMD_SPR_UPDATE_ROLEDATA, Rec("SpriteLifeChangeData", {{"RoleID", 1},
                                                                  {"MaxHP", 500},
                                                                  {"MaxMP", 60},
                                                                  {"MaxStamina", 70},
                                                                  {"CurrentHP", 450},
                                                                  {"CurrentMP", 50},
                                                                  {"CurrentStamina", 40}}));
  // The maxima come first, then the current values, each in the order life, mana, stamina;
  // comparing them together shows a swap at once.
  EXPECT_EQ(std::vector<std::int64_t>(
                {me.maxhp(), me.maxmp(), me.maxstamina(), me.currenthp(), me.currentmp(), me.currentstamina()}),
            (std::vector<std::int64_t>{500, 60, 70, 450, 50, 40}));
  r.Receive(CMD_SPR_RELIFE,
            Rec("SpriteRelifeData", {{"RoleID", 1}, {"CurrentHP", 90}, {"CurrentMP", 9}, {"CurrentStamina", 8}}));
  EXPECT_EQ(std::vector<std::int64_t>({me.currenthp(), me.currentmp(), me.currentstamina()}),
            (std::vector<std::int64_t>{90, 9, 8}));
  r.Receive(CMD_SPR_REALIVE,
            Rec("MonsterRealiveData",
                {{"RoleID", 30}, {"PosX", 11}, {"PosY", 12}, {"Direction", 4}, {"Series", 3}, {"CurrentHP", 77}}));
  // A revived monster keeps its existing record, which takes the new life and series, and is
  // queued again so that the scene can show it.
  EXPECT_EQ(Global::Data->SystemMonsters.at(30)->hp(), 77);
  EXPECT_EQ(Global::Data->SystemMonsters.at(30)->elemental(), 3);
  ASSERT_EQ(r.w.scene().waitToBeAddedMonster.size(), 1u);
  EXPECT_EQ(r.w.scene().waitToBeAddedMonster[0].Y, 12);
  EXPECT_EQ(r.w.scene().waitToBeAddedMonster[0].Direction, 4);
  // The first field is the role. "1:2:3" gives mode 2 and camp 3, and "1:9" gives the value 9.
  r.Receive(CMD_SPR_CHGPKMODE, "1:2:3");
  r.Receive(CMD_SPR_CHGPKVAL, "1:9");
  EXPECT_EQ(std::vector<int>({me.pkmode(), me.camp(), me.pkvalue()}), (std::vector<int>{2, 3, 9}));
  r.Receive(CMD_SPR_CHANGEPOS, "1:300:400:2");
  EXPECT_EQ(r.w.scene().GetLeader()->PosX(), 300);
  EXPECT_EQ(r.w.scene().GetLeader()->PosY(), 400);

  // Quest marks: the record changes even while the scene waits for a map.
  r.w.scene().EnableChangMap = false;
  NPCTaskState* mark = me.add_npctaskstatelist();
  mark->set_npcid(5);
  mark->set_taskstate(1);
  // The fields are the NPC id and the new state, so the mark of NPC 5 goes from 1 to 3 in place.
  r.Receive(CMD_SPR_UPDATENPCSTATE, "5:3");
  EXPECT_EQ(me.npctaskstatelist(0).taskstate(), 3);
  NPCTaskState a, b;
  a.set_npcid(6);
  b.set_npcid(7);
  b.set_taskstate(2);
  // The list replaces the marks instead of adding to them: the old one for NPC 5 must go, leaving
  // two entries and not three, in the order sent.
  r.Receive(CMD_SPR_NPCSTATELIST, testing::ListPayload<NPCTaskState>({a, b}));
  ASSERT_EQ(me.npctaskstatelist_size(), 2);
  EXPECT_EQ(me.npctaskstatelist(1).taskstate(), 2);

  // The leader's attacker becomes the running fight's target; another's does not.
  RBAutoFightManager::IsAutoFighting = true;
  // The target is taken over with this setting on and a fight running, so both are set before the
  // damage arrives.
  RBAutoAttackSetting::AutoConfig.mutable_autopkconfig()->set_isautopkagain(true);
  r.w.Other(8);
  // Other(8) supplies the record; the sprite is registered by hand so that the attacker can also
  // be found in the scene without stepping frames.
  auto attacker = std::make_shared<GSprite>();
  attacker->SetSpriteType(GSpriteTypes::Other);
  attacker->RoleID = 8;
  r.w.registry->AddObject(attacker);
  // The victim comes first and the attacker second. Role 40 is not the leader, so the trigger must
  // stay off.
  r.Receive(CMD_RB_TAKEDAMAGE, "40:8");
  EXPECT_FALSE(RBAutoFightManager::IsTriger);
  r.Receive(CMD_RB_TAKEDAMAGE, "1:8");
  EXPECT_TRUE(RBAutoFightManager::IsTriger);
  EXPECT_EQ(RBAutoFightManager::TrigerAttackID, 8);
  EXPECT_EQ(r.w.log.Text("Error").find("dropped"), std::string::npos) << r.w.log.Text("Error");
}

// The latest word wins over the batches still handing objects over.
struct LatestWord {
  const char* what;
  json batchLists;  // behind a first player, so the object waits in the batch
  // The single command, sent after the batch and before the test steps a frame; its payload names
  // the same object as batchLists.
  TCPGameServerCmds cmd;
  std::string payload;
  // Tells whether the object exists at the end, in its record map or, for kinds checked through
  // the scene, waiting or shown.
  std::function<bool(OnMap&)> present;
};

constexpr int kItem = 77;

// The dropped items name GoodsID 77, so a definition under that id is put in place before any
// command mentions them.
void KnowItem() {
  ItemData item;
  item.ItemID = kItem;
  Loader::Items.Set(kItem, item);
}

// Waiting in the scene's list or shown.
template <class List, class Id>
bool WaitingOrShown(OnMap& r, const List& waiting, Id idOf, std::int64_t id, GSpriteTypes type, std::int64_t base) {
  // Waiting entries carry the plain id, while sprites carry it with the base of their kind added.
  // Looking in both places means an object held up at either stage still counts as present.
  for (const auto& e : waiting) {
    if (idOf(*e) == id) return true;
  }
  return Has(r.w.Ids(type), base + id);
}

bool PackPresent(OnMap& r) {
  return WaitingOrShown(
      r, r.w.scene().waitToBeAddedGoodsPack, [](const auto& p) { return p.autoid(); }, 3, GSpriteTypes::GoodsPack,
      GScene::kGoodsPackBaseID);
}
bool GrowPointPresent(OnMap& r) {
  return WaitingOrShown(
      r, r.w.scene().waitToBeAddedGrowPoint, [](const auto& p) { return p.id(); }, 4, GSpriteTypes::GrowPoint,
      GScene::kGrowPointBaseID);
}
bool AreaPresent(OnMap& r) {
  return WaitingOrShown(
      r, r.w.scene().waitToBeAddedDynamicArea, [](const auto& a) { return a.id(); }, 4, GSpriteTypes::DynamicArea,
      GScene::kDynamicAreaBaseID);
}
// Looks at sprites alone, so the frames stepped beforehand must be enough for an NPC to be built.
bool NPCPresent(OnMap& r) { return Has(r.w.Ids(GSpriteTypes::NPC), GScene::kNPCBaseID + 4); }

// These objects serve both as batch entries and as single arrivals, and their ids must match the 3
// and 4 that the presence checks look for.
const json kNPC = {{"NPCID", 4}, {"ResID", 1}, {"PosX", 100}, {"PosY", 100}};
const json kPack = {{"AutoID", 3}, {"GoodsID", kItem}, {"PosX", 100}, {"PosY", 100}};
const json kPoint = {{"ID", 4}, {"PosX", 100}, {"PosY", 100}};

// A removal that arrives while the batch is still running has to cancel the pending entry too;
// otherwise the batch would later add an object the server has already taken away.
TEST(WorldObjectHandlersTest, ASingleRemovalStrikesWhatARunningBatchHasNotHandedOver) {
  // The place of the id in the payload depends on the command: leaving names the monster first, as
  // in "12:5", while the "5:3" and "5:4" forms name the object second.
  const LatestWord cases[] = {
      {"monster leaving",
       {{"Monsters", json::array({json{{"RoleID", 12}, {"HP", 5}}})}},
       CMD_SPR_LEAVE,
       "12:5",
       [](OnMap&) { return Global::Data->SystemMonsters.contains(12); }},
      {"companion",
       {{"Pets", json::array({json{{"ID", kPetBase + 6}, {"RoleID", 2}, {"HP", 10}}})}},
       CMD_RB_DEL_PET,
       std::to_string(kPetBase + 6),
       [](OnMap&) { return Global::Data->SystemPets.contains(kPetBase + 6); }},
      {"carriage",
       {{"Carriages", json::array({json{{"RoleID", 60}, {"HP", 10}}})}},
       CMD_RB_DEL_TRADER_CARRIAGE,
       "60",
       [](OnMap&) { return Global::Data->TraderCarriages.contains(60); }},
      {"dropped item", {{"GoodsPacks", json::array({kPack})}}, CMD_SPR_DELGOODSPACK, "5:3", PackPresent},
      {"NPC", {{"NPCs", json::array({kNPC})}}, CMD_SPR_DELNPC, "5:4", NPCPresent},
      {"grow point", {{"GrowPoints", json::array({kPoint})}}, CMD_RB_G2C_DEL_GROWPOINT, "5:4", GrowPointPresent},
      {"area", {{"DynamicAreas", json::array({kPoint})}}, CMD_RB_G2C_DEL_DYNAMICAREA, "5:4", AreaPresent},
      {"bot",
       {{"DecoBots", json::array({json{{"RoleID", 70}}})}},
       CMD_RB_G2C_DEL_BOT,
       "5:70",
       [](OnMap&) { return Global::Data->Bots.contains(70); }},
  };
  for (const LatestWord& c : cases) {
    SCOPED_TRACE(c.what);
    OnMap r;
    KnowItem();
    json batch = c.batchLists;
    batch["Players"] = json::array({json{{"RoleID", 900}}});
    r.Receive(CMD_NEW_OBJECTS, Rec("AddNewObjects", batch));
    r.Receive(c.cmd, c.payload);
    // Gives the batch time to finish. Together with the check for zero running streams, this
    // proves the object is absent for good and not merely still to come.
    r.w.Step(12);
    EXPECT_FALSE(c.present(r));
    EXPECT_EQ(RB_TCPHandler::RunningStreams(), 0u);
  }
}

// The mirror case: an arrival must take its id out of a removal still under way, or the rest of
// that removal would delete the new object. Removal lists hold bare ids, not records.
TEST(WorldObjectHandlersTest, ASingleArrivalStrikesWhatARunningRemovalHasNotTakenAway) {
  const LatestWord cases[] = {
      {"monster",
       {{"Monsters", json::array({12})}},
       CMD_SYSTEM_MONSTER,
       Rec("MonsterData", {{"RoleID", 12}, {"HP", 5}}),
       [](OnMap&) { return Global::Data->SystemMonsters.contains(12); }},
      {"escort",
       {{"Monsters", json::array({12})}},
       CMD_GOI_TIEU,
       Rec("MonsterData", {{"RoleID", 12}, {"HP", 5}}),
       [](OnMap&) { return Global::Data->SystemMonsters.contains(12); }},
      {"player",
       {{"Players", json::array({900, 41})}},
       CMD_OTHER_ROLE,
       Rec("RoleDataMini", {{"RoleID", 41}, {"RoleName", "Bốn"}}),
       [](OnMap&) { return Global::Data->OtherRoles.contains(41); }},
      {"companion",
       {{"Pets", json::array({kPetBase + 6})}},
       CMD_RB_NEW_PET,
       Rec("PetDataMini", {{"ID", kPetBase + 6}, {"RoleID", 2}, {"HP", 10}}),
       [](OnMap&) { return Global::Data->SystemPets.contains(kPetBase + 6); }},
      {"carriage",
       {{"Carriages", json::array({60})}},
       CMD_RB_NEW_TRADER_CARRIAGE,
       Rec("TraderCarriageData", {{"RoleID", 60}, {"HP", 10}}),
       [](OnMap&) { return Global::Data->TraderCarriages.contains(60); }},
      {"bot",
       {{"DecoBots", json::array({70})}},
       CMD_RB_G2C_NEW_BOT,
       Rec("RoleDataMini", {{"RoleID", 70}}),
       [](OnMap&) { return Global::Data->Bots.contains(70); }},
      {"dropped item",
       {{"GoodsPacks", json::array({3})}},
       CMD_SPR_NEWGOODSPACK,
       Rec("NewGoodsPackData", kPack),
       PackPresent},
      {"NPC", {{"NPCs", json::array({4})}}, CMD_SPR_NEWNPC, Rec("NPCRole", kNPC), NPCPresent},
      {"grow point",
       {{"GrowPoints", json::array({4})}},
       CMD_RB_G2C_NEW_GROWPOINT,
       Rec("GrowPointObject", kPoint),
       GrowPointPresent},
      {"area",
       {{"DynamicAreas", json::array({4})}},
       CMD_RB_G2C_NEW_DYNAMICAREA,
       Rec("DynamicArea", kPoint),
       AreaPresent},
  };
  for (const LatestWord& c : cases) {
    SCOPED_TRACE(c.what);
    OnMap r;
    KnowItem();
    json batch = c.batchLists;
    // The player case brings its own list, 900 and then 41, so 41 already waits behind another
    // player; overwriting it would lose the id under test.
    if (!batch.contains("Players")) batch["Players"] = json::array({900});
    r.Receive(CMD_REMOVE_OBJECTS, Rec("RemoveObjects", batch));
    r.Receive(c.cmd, c.payload);
    r.w.Step(12);
    EXPECT_TRUE(c.present(r));
    EXPECT_EQ(RB_TCPHandler::RunningStreams(), 0u);
  }
}

// A replay on the sample map whose game screen has its display.
struct HudOnMap : HudReplay {
  HudOnMap() { w.LoadMap(); }
};

// The target's face and the monster's face are separate displays. A life command refreshes the one
// showing the role it names, and a command that names an attacker refreshes that attacker's face
// too.
TEST(WorldObjectHandlersTest, LifeChangesRefreshTheTargetsAndTheAttackersFaces) {
  HudOnMap r;
  std::shared_ptr<RoleData> other = r.w.Other(40);
  other->set_maxhp(200);
  // The target is set through the fields, without showing its face, so the first command has to
  // make it visible.
  r.zone().objectFaceType = GSpriteTypes::Other;
  r.zone().objectFaceRoleID = 40;
  r.Receive(CMD_SPR_CHGFAKEROLELIFEV, "40:1");
  ASSERT_TRUE(r.player().Visible());
  EXPECT_EQ(r.player().HP(), 100);
  r.Run(R"([{"cmd": 120, "record": "SpriteRelifeData", "fields": {"RoleID": 40, "CurrentHP": 60}}])");
  EXPECT_EQ(r.player().HP(), 60);

  // The second field is the attacker, whose shown face is refreshed.
  r.w.Monster(50, 0, 70)->set_maxhp(90);
  r.zone().ShowObjectRoleFace(50, GSpriteTypes::Monster);
  // Changes the record behind the display's back: the face can show 65 only if the next command
  // makes it read the record again.
  Global::Data->SystemMonsters.at(50)->set_hp(65);
  r.Receive(CMD_SPR_CHGFAKEROLELIFEV, "1:50");
  EXPECT_EQ(r.monster().HP(), 65);
  EXPECT_EQ(r.zone().objectFaceRoleID, 40);

  // Both commands concern the leader alone, so the monster's face must stay visible with its 65.
  r.Run(R"([
    {"cmd": 119, "record": "MonsterRealiveData", "fields": {"RoleID": 1, "CurrentHP": 10}},
    {"cmd": 166, "record": "SpriteLifeChangeData", "fields": {"RoleID": 1, "MaxHP": 300, "CurrentHP": 20}}
  ])");
  EXPECT_TRUE(r.monster().Visible());
  EXPECT_EQ(r.monster().HP(), 65);
  EXPECT_EQ(r.w.log.Text("Error").find("dropped"), std::string::npos) << r.w.log.Text("Error");
}

// Type 1 shows the bar, type 2 hides it, and an unknown type such as 3 must leave it as it is.
TEST(WorldObjectHandlersTest, TheProgressBarFollowsItsCommandAndTheLeadersMoves) {
  HudOnMap r;
  r.Run(R"([{"cmd": 50042, "record": "G2C_ProgressBar",
              "fields": {"Type": 1, "CurrentLifeTime": 1.5, "Duration": 4, "Text": "Đang khai thác"}}])");
  ASSERT_TRUE(r.zone().IsProgressBarVisible());
  // Exact comparison is sound here, since 1.5 and 4 have exact float values.
  EXPECT_EQ(r.bar().CurrentLifeTime, 1.5f);
  EXPECT_EQ(r.bar().Duration, 4.0f);
  EXPECT_EQ(r.bar().Text, "Đang khai thác");
  r.Run(R"([{"cmd": 50042, "record": "G2C_ProgressBar", "fields": {"Type": 3}}])");
  EXPECT_TRUE(r.zone().IsProgressBarVisible()) << "another type: nothing";
  r.Run(R"([{"cmd": 50042, "record": "G2C_ProgressBar", "fields": {"Type": 2}}])");
  EXPECT_FALSE(r.zone().IsProgressBarVisible());

  // Opened directly this time, so that the moves alone decide: role 40 moving leaves the bar, and
  // the leader moving closes it.
  r.zone().ShowProgressBar(4, "x");
  r.Receive(CMD_SPR_CHANGEPOS, "40:10:20:0");
  EXPECT_TRUE(r.zone().IsProgressBarVisible()) << "another role's move";
  r.Receive(CMD_SPR_CHANGEPOS, "1:10:20:0");
  EXPECT_FALSE(r.zone().IsProgressBarVisible());
}

// The text belongs to the leader's own path finding, so the death of role 40 must leave it
// visible.
TEST(WorldObjectHandlersTest, TheLeadersDeathHidesThePathFindingText) {
  HudOnMap r;
  r.w.Other(40);
  r.zone().ShowTextAutoFindPath();
  UIDecorationText& text = *r.zone().UITextAutoFindPath.Get();
  r.Receive(CMD_SPR_DEAD, "40");
  EXPECT_TRUE(text.Visible());
  r.Receive(CMD_SPR_DEAD, "1");
  EXPECT_FALSE(text.Visible());
}

}  // namespace
}  // namespace game

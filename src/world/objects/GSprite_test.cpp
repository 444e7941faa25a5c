/*
 * Checks how a sprite answers from whichever data records it carries, and how position, facing,
 * start and destruction reach its view and the registry. The property test works on bare sprites
 * with hand-made records, without a world. The others use a simulated world whose recording view
 * logs calls and counts moves, so the tests can tell a stored value from one that was also shown.
 */
#include "world/objects/GSprite.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "world/objects/SpriteTestSupport.h"
#include "world/objects/Teleport.h"

namespace game {
namespace {

using testing::RecordingView;
using testing::SpriteWorld;

TEST(GSpriteTest, RecordPropertiesReadTheFirstRecordPresent) {
  // A role's element comes from its faction, so faction 3 must be in the loader's table for the
  // role case to yield WATER.
  FactionXML water;
  water.ID = 3;
  water.Elemental = Enum::Elemental::WATER;
  Loader::Factions.Set(3, water);
  // Holds all the properties read from one sprite. Comparing them as one text makes a failure show
  // the whole row, so it is plain which record a wrong value came from.
  struct Values {
    std::string name, title;
    std::int64_t hp, hpMax;
    int camp, move, attack, cast;
    Enum::Elemental element;
    bool thuPhuc;
    std::string Text() const {
      return fmt::format("{} {} {} {} camp {} speeds {} {} {} {} {}", name, title, hp, hpMax, camp, move, attack, cast,
                         Enum::NameOf(element), thuPhuc);
    }
  };
  // Each setup attaches one record. The numbers differ by record, 11 to 15 for a role, 21 to 24
  // for a monster and so on, which makes the source of any value visible.
  auto role = [](GSprite& s) {
    s.RoleData = std::make_shared<RoleData>();
    s.RoleData->set_rolename("role");
    s.RoleData->set_title("rt");
    s.RoleData->set_currenthp(11);
    s.RoleData->set_maxhp(12);
    s.RoleData->set_camp(0);
    s.RoleData->set_factionid(3);
    s.RoleData->set_movespeed(13);
    s.RoleData->set_attackspeed(14);
    s.RoleData->set_castspeed(15);
  };
  // The element is stored in the record itself here, and no cast speed is set.
  auto monster = [](GSprite& s) {
    s.MonsterData = std::make_shared<MonsterData>();
    s.MonsterData->set_rolename("monster");
    s.MonsterData->set_title("mt");
    s.MonsterData->set_hp(21);
    s.MonsterData->set_maxhp(22);
    s.MonsterData->set_camp(2);
    s.MonsterData->set_elemental(static_cast<int>(Enum::Elemental::FIRE));
    s.MonsterData->set_movespeed(23);
    s.MonsterData->set_attackspeed(24);
  };
  // Gives a name and title only, so the remaining properties have to come from another record or a
  // default.
  auto npc = [](GSprite& s) {
    s.NPCData = std::make_shared<NPCRole>();
    s.NPCData->set_name("npc");
    s.NPCData->set_title("nt");
  };
  auto grow = [](GSprite& s) {
    s.GPData = std::make_shared<GrowPointObject>();
    s.GPData->set_name("grow");
  };
  auto area = [](GSprite& s) {
    s.DynAreaData = std::make_shared<DynamicArea>();
    s.DynAreaData->set_name("area");
  };
  auto pet = [](GSprite& s) {
    s.PetData = std::make_shared<PetDataMini>();
    s.PetData->set_name("pet");
    s.PetData->set_title("pt");
    s.PetData->set_hp(31);
    s.PetData->set_maxhp(32);
    s.PetData->set_movespeed(33);
    s.PetData->set_atkspeed(34);
    s.PetData->set_castspeed(35);
  };
  // Has no attack or cast speed, which is why a sprite falling back on a carriage reports 0 for
  // both.
  auto carriage = [](GSprite& s) {
    s.TraderCarriageData = std::make_shared<TraderCarriageData>();
    s.TraderCarriageData->set_name("carriage");
    s.TraderCarriageData->set_title("ct");
    s.TraderCarriageData->set_hp(41);
    s.TraderCarriageData->set_maxhp(42);
    s.TraderCarriageData->set_movespeed(43);
  };
  using Setup = std::function<void(GSprite&)>;
  // The text names the records for the failure trace. The setups build the sprite and the values
  // are what it must then answer.
  struct Case {
    const char* records;
    std::vector<Setup> setups;
    Values expected;
  };
  // Each property falls through on its own. With a grow point, an area and a carriage, the name is
  // the grow point's, but title, life and move speed are the carriage's. Without a record that
  // knows it, the camp is -1, numbers are 0 and texts are empty.
  const Case cases[] = {
      {"none", {}, {"", "", 0, 0, -1, 0, 0, 0, Enum::Elemental::NONE, false}},
      {"role, monster", {monster, role}, {"role", "rt", 11, 12, 0, 13, 14, 15, Enum::Elemental::WATER, true}},
      // The cast speed of a monster is its attack speed.
      {"monster, npc, pet", {npc, pet, monster}, {"monster", "mt", 21, 22, 2, 23, 24, 24, Enum::Elemental::FIRE, true}},
      // An NPC's record carries no life or speed: those come from the companion's.
      {"npc, grow point, pet, carriage", {carriage, pet, grow, npc}, {"npc", "nt", 31, 32, -1, 33, 34, 35, Enum::Elemental::NONE, false}},
      {"grow point, area, carriage", {carriage, area, grow}, {"grow", "ct", 41, 42, -1, 43, 0, 0, Enum::Elemental::NONE, false}},
      {"area", {area}, {"area", "", 0, 0, -1, 0, 0, 0, Enum::Elemental::NONE, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.records);
    // A fresh sprite for each case, so no record carries over from the one before.
    GSprite s;
    for (const Setup& setup : c.setups) setup(s);
    Values got{s.RoleName(), s.Title(),       s.HP(),         s.HPMax(),     s.Camp(), s.MoveSpeed(),
               s.AttackSpeed(), s.CastSpeed(), s.Elemental(), s.ThuPhuc()};
    EXPECT_EQ(got.Text(), c.expected.Text());
  }
  GSprite bare;
  EXPECT_EQ(bare.SpecialTitleID(), -1);
  role(bare);
  // No faction 99 is in the table, so the lookup finds nothing and the element falls back to NONE.
  bare.RoleData->set_factionid(99);
  EXPECT_EQ(bare.Elemental(), Enum::Elemental::NONE) << "unknown faction";
  bare.RoleID = 9;
  EXPECT_EQ(bare.ToString(), "ID = 9, Name = role");
  // The faction table is global; emptying it keeps this entry from reaching other tests.
  Loader::Factions.Clear();
}

TEST(GSpriteTest, CoordinateWritesTheFirstRecordMovesTheViewAndRaisesThreeTimes) {
  SpriteWorld world;
  auto sprite = world.Make(GSpriteTypes::Pet, 7);
  // Gives Y a known old value, which the first notification below still has to show.
  sprite->SetPosY(-5);
  // A second record beside the pet's. The position must go to the pet's, which comes first.
  sprite->TraderCarriageData = std::make_shared<TraderCarriageData>();
  std::vector<Point> seen;
  // Reads the position at the moment of each call, so intermediate states are recorded too.
  sprite->CoordinateChanged.Subscribe([&seen](GSprite* s) { seen.push_back(s->Coordinate()); });
  sprite->SetCoordinate(Point(30, 40));
  // X is applied and raised first, with Y still at -5, then Y, then the coordinate as a whole.
  // Handlers must therefore cope with a half-updated position.
  EXPECT_EQ(seen, (std::vector<Point>{{30, -5}, {30, 40}, {30, 40}}));
  EXPECT_EQ(sprite->PetData->posx(), 30);
  EXPECT_EQ(sprite->PetData->posy(), 40);
  EXPECT_EQ(sprite->Role2D()->transform().localPosition, (engine::Vector3{30, 40, 0}));
  EXPECT_EQ(SpriteWorld::ViewOf(*sprite).moves, 3);

  // A carriage alone keeps no position in its record; the view and the handlers still follow.
  sprite->PetData.reset();
  sprite->SetCoordinate(Point(1, 2));
  // Three more calls on top of the first three, though no record took the position.
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(sprite->Role2D()->transform().localPosition, (engine::Vector3{1, 2, 0}));
  // Setting only the properties stores and nothing else.
  sprite->SetPosX(9);
  EXPECT_EQ(seen.size(), 6u);
  // The 9 is readable at once with Y kept at 2, yet no handler was called for it.
  EXPECT_EQ(sprite->Coordinate(), Point(9, 2));
}

TEST(GSpriteTest, AGateViewIsFoundOnItsObjectAndFollowsAMoveAtOnce) {
  SpriteWorld world;
  auto gate = std::make_shared<GSprite>();
  gate->SetSpriteType(GSpriteTypes::Teleport);
  engine::SceneObject* object = world.loop.scene().CreateObject("Teleport1");
  // The view component has to be on the object before SetRole2D, since that is where the sprite
  // finds it.
  Teleport::BuildTemplate(*object);
  gate->SetRole2D(object);
  ASSERT_NE(gate->ComponentTeleport(), nullptr);
  EXPECT_EQ(gate->ComponentTeleport(), object->GetComponent<Teleport>());
  EXPECT_EQ(gate->ComponentMonster(), nullptr);
  // Its depth follows without waiting for the view's next pass.
  gate->SetCoordinate(Point(30, 400));
  // The depth is Y divided by 10000, here 0.04, whereas the pet's view above stayed at depth 0.
  EXPECT_EQ(object->transform().localPosition, (engine::Vector3{30, 400, 400 / 10000.0f}));
  gate->SetRole2D(nullptr);
  // Taking the object away must also drop the view found on it.
  EXPECT_EQ(gate->ComponentTeleport(), nullptr);
}

TEST(GSpriteTest, FacingTurnsTheViewAndOneOutsideTheEightDirectionsIsIgnored) {
  SpriteWorld world;
  auto sprite = world.Make(GSpriteTypes::Monster, 1);
  RecordingView& view = SpriteWorld::ViewOf(*sprite);
  sprite->SetDirection(Enum::Direction::UP_LEFT);
  // Count, NONE and the raw value 12 are no facings: each must leave both the stored direction and
  // the view untouched.
  sprite->SetDirection(Enum::Direction::Count);
  sprite->SetDirection(Enum::Direction::NONE);
  sprite->SetDirection(static_cast<Enum::Direction>(12));
  EXPECT_EQ(sprite->Direction(), Enum::Direction::UP_LEFT);
  sprite->ChangeDirection(Enum::Direction::RIGHT);
  EXPECT_EQ(sprite->Direction(), Enum::Direction::UP_LEFT) << "turning the view keeps the facing";
  // Only two calls reached the view, one for the valid facing and one for the turn that leaves the
  // facing alone.
  EXPECT_EQ(*view.log, (std::vector<std::string>{"0 SetDirection(UP_LEFT)", "0 SetDirection(RIGHT)"}));
}

TEST(GSpriteTest, StartRegistersOnceAndDestroyTearsTheViewDownByKind) {
  SpriteWorld world;
  auto monster = world.Make(GSpriteTypes::Monster, 1);
  auto stall = world.Make(GSpriteTypes::StallBot, 2, RecordingView::ViewKind::Character);
  auto log = SpriteWorld::ViewOf(*monster).log;
  auto stallLog = SpriteWorld::ViewOf(*stall).log;
  // Make has already registered both sprites, so this second Start must not add another entry.
  monster->Start();
  EXPECT_TRUE(monster->InitStatus());
  EXPECT_EQ(world.registry->GetObjects().size(), 2u);

  // Handles are taken before Destroy, because Role2D() is null afterwards. They tell whether the
  // scene object itself still lives.
  engine::Handle<engine::SceneObject> monsterObject(monster->Role2D());
  engine::Handle<engine::SceneObject> stallObject(stall->Role2D());
  monster->Destroy();
  stall->Destroy();
  // The outcome is checked after a step has let the world settle.
  world.Step();
  EXPECT_TRUE(world.registry->GetObjects().empty());
  EXPECT_EQ(monster->Role2D(), nullptr);
  EXPECT_EQ(monster->ComponentMonster(), nullptr);
  EXPECT_EQ(log->back(), "0 Destroy") << "the monster view's own tear-down";
  EXPECT_TRUE(monsterObject) << "the view returns its object itself";
  // A stall bot's scene object goes without its view's tear-down.
  EXPECT_FALSE(stallObject);
  // The stall bot has a character view, yet its log must hold no tear-down call.
  for (const std::string& call : *stallLog) EXPECT_EQ(call.find("Destroy"), std::string::npos) << call;
}

}  // namespace
}  // namespace game

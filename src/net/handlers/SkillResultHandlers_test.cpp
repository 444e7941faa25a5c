/*
 * Sends skill results through the command router into a loaded scene and checks three effects: the
 * life stored in the data records, the death flag and bar refreshes of the sprites, and the flying
 * texts on the canvas. Fight builds the scene by receiving the server's own spawn commands, so
 * later results meet objects made the usual way. A test sends one result or a list, steps some
 * frames so that the texts can appear, then reads the state back by id. Life and texts are checked
 * apart, because a result may change the first without showing the second.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "net/handlers/ReplayTestSupport.h"
#include "net/proto/SkillRecords.pb.h"
#include "shell/RBUIElementPoolManager.h"
#include "ui/core/UIFlyingText.h"
#include "world/objects/Character.h"
#include "world/objects/Monster.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;
using nlohmann::json;

// HPOf and Texts find objects by bare id, so pets, monsters, players and the carriage must not
// share one.
constexpr std::int64_t kOwnPet = kPetBase + 3;      // the leader's (role 1)
constexpr std::int64_t kForeignPet = kPetBase + 9;  // player 40's
constexpr std::int64_t kCarriage = 60;              // the leader's

// A pet or carriage id of -1 means none. With the leader as caster, its pet id names the attacker;
// with a monster as caster, the pet or carriage id names who is hit, though targetid still holds
// the leader.
SkillResult Result(std::int64_t caster, std::int64_t target, int type, std::int64_t damage, std::int64_t hp,
                   std::int64_t pet = -1, std::int64_t carriage = -1) {
  SkillResult r;
  r.set_casterid(static_cast<std::int32_t>(caster));
  r.set_targetid(static_cast<std::int32_t>(target));
  r.set_type(type);
  r.set_damage(damage);
  r.set_targetcurrenthp(hp);
  r.set_petid(static_cast<std::int32_t>(pet));
  r.set_tradercarriageid(static_cast<std::int32_t>(carriage));
  return r;
}

// The leader (1) on the sample map with its pet and carriage; monsters 30 and 31, players 40 and
// 41, player 40's pet; every life 100 of 100. The flying texts in both pools, on the main canvas.
struct Fight : Replay {
  // The canvas, the text templates and the pools come before the map and its objects, so they are
  // in place when the first result asks for a text.
  Fight() {
    WithCanvas();
    RegisterFlyingTextTemplates();
    auto* elements = w.loop.scene().CreateObject("UIPool")->AddComponent<RBUIElementPoolManager>();
    elements->Models = FlyingTextPoolModels();
    elements->MaxSpawnEachFrame = -1;
    // The scene's object pool has filled already: its pet texts are built as they are asked for.
    for (RBPoolManager::Model& model : PetFlyingTextPoolModels()) {
      // The subscript is used for its side effect: it creates an empty entry under the model's
      // name, which the pool lacks because it was filled before this model was added.
      w.pool->listSpawns[model.Name];
      w.pool->Models.push_back(model);
    }
    w.LoadMap();
    for (int id : {30, 31}) Receive(CMD_SYSTEM_MONSTER, Rec("MonsterData", {{"RoleID", id}, {"HP", 100}, {"MaxHP", 100}}));
    for (int id : {40, 41})
      Receive(CMD_OTHER_ROLE, Rec("RoleDataMini", {{"RoleID", id}, {"RoleName", fmt::format("P{}", id)}, {"HP", 100}, {"MaxHP", 100}}));
    Receive(CMD_RB_NEW_PET, Rec("PetDataMini", {{"ID", kOwnPet}, {"RoleID", 1}, {"HP", 100}, {"MaxHP", 100}}));
    Receive(CMD_RB_NEW_PET, Rec("PetDataMini", {{"ID", kForeignPet}, {"RoleID", 40}, {"HP", 100}, {"MaxHP", 100}}));
    Receive(CMD_RB_NEW_TRADER_CARRIAGE,
            Rec("TraderCarriageData", {{"RoleID", kCarriage}, {"HP", 100}, {"MaxHP", 100}, {"OwnerID", 1}}));
    // The leader gets no spawn command here, so its maximum is written to the role record
    // directly.
    w.role->set_maxhp(100);
    w.Step(40);
  }
  // The leader is fetched through GetLeader; the other ids go through the scene's lookup, which
  // may return null.
  std::shared_ptr<GSprite> Sprite(std::int64_t id) { return id == 1 ? w.scene().GetLeader() : w.scene().FindSprite(id); }
  // Reads the stored records and not the sprites. An unknown id gives -1, which cannot be mistaken
  // for a life, as the handler stores nothing below 0.
  std::int64_t HPOf(std::int64_t id) {
    GData& d = *Global::Data;
    if (id == 1) return w.role->currenthp();
    if (d.SystemMonsters.contains(id)) return d.SystemMonsters.at(id)->hp();
    if (d.OtherRoles.contains(id)) return d.OtherRoles.at(id)->currenthp();
    if (d.SystemPets.contains(id)) return d.SystemPets.at(id)->hp();
    if (d.TraderCarriages.contains(id)) return d.TraderCarriages.at(id)->hp();
    return -1;
  }
  // Characters and monsters count their refreshes in separate view classes, so both are tried. -1
  // stands for no sprite or no such view; compare two readings and not the bare number.
  int BarRefreshes(std::int64_t id) {
    std::shared_ptr<GSprite> s = Sprite(id);
    if (!s) return -1;
    if (auto* c = dynamic_cast<Character*>(s->ComponentCharacter())) return c->HPRefreshes;
    if (auto* m = dynamic_cast<Monster*>(s->ComponentMonster())) return m->HPRefreshes;
    return -1;
  }
  // "id:template|text" of each flying text on screen, oldest first.
  std::vector<std::string> Texts() {
    std::vector<std::string> shown;
    for (engine::Transform* child : canvas->UnderLayUIRoot->transform().children()) {
      engine::SceneObject& o = child->gameObject();
      auto* text = o.GetComponent<UIFlyingText>();
      // Children that are not flying texts, are destroyed, or are switched off after their time do
      // not count as shown.
      if (!text || o.destroyed() || !o.activeSelf()) continue;
      // A text knows just the object it floats over, so that object's address is compared with the
      // view of each known id. 0 remains when none matches.
      std::int64_t over = 0;
      for (std::int64_t id : {std::int64_t{1}, std::int64_t{30}, std::int64_t{31}, std::int64_t{40}, std::int64_t{41},
                              kOwnPet, kForeignPet, kCarriage}) {
        std::shared_ptr<GSprite> s = Sprite(id);
        SpriteView* view = s ? (s->ComponentCharacter() ? s->ComponentCharacter() : s->ComponentMonster()) : nullptr;
        if (view && text->ReferenceObject.get() == &view->gameObject()) over = id;
      }
      shown.push_back(fmt::format("{}:{}|{}", over, o.name(), text->Text()));
    }
    return shown;
  }
  // Serialises the record first, so decoding and routing are tested along with the handler.
  void Send(const SkillResult& r) { Receive(CMD_RB_G2C_SKILLRESULT, r.SerializeAsString()); }
};

TEST(SkillResultHandlersTest, TheLeadersSideSeesItsHitsMissesAndDamageTaken) {
  using S = std::vector<std::string>;
  // target is the object whose life is read, which is the pet or carriage where one is hit. Life
  // is taken from the record and not worked out: 150 damage on 100 life with 60 sent leaves 60.
  // Types 1, 2 and 3 show a word, 4 a plain number and 5 a critical one, while 0 changes nothing.
  // Fights between others store the life but show no text. A foreign pet sent with the leader as
  // caster is ignored whole, so 100 stays although 50 was sent.
  struct Case {
    const char* what;
    SkillResult result;
    std::int64_t target;
    std::int64_t hpAfter;
    S texts;
  } cases[] = {
      {"leader on monster", Result(1, 30, 4, 150, 60), 30, 60, {"30:UITextLeaderDamage|150"}},
      {"leader's crit on a player", Result(1, 40, 5, 999, 1), 40, 1, {"40:UITextLeaderDamageCrit|999"}},
      {"leader's pet on monster", Result(1, 30, 4, 25, 75, kOwnPet), 30, 75, {"30:UITextPetDamage|25"}},
      {"pet crit over a player", Result(1, 41, 5, 33, 67, kOwnPet), 41, 67, {"41:UITextPetDamageCrit|33"}},
      {"monster on the leader", Result(30, 1, 4, 40, 60), 1, 60, {"1:UITextLeaderDamageTaken|40"}},
      // Damage taken shows over a character only: the pet's view is a monster view.
      {"monster on the leader's pet", Result(30, 1, 4, 7, 93, kOwnPet), kOwnPet, 93, {}},
      {"miss on the leader's pet", Result(30, 1, 1, 0, 93, kOwnPet), kOwnPet, 93,
       {fmt::format("{}:UITextMiss|Trượt", kOwnPet)}},
      {"miss on the leader's carriage", Result(30, 1, 1, 0, 100, -1, kCarriage), kCarriage, 100,
       {"60:UITextMiss|Trượt"}},
      {"leader's hit adjusted", Result(1, 31, 2, 0, 100), 31, 100, {"31:UITextMiss|Hóa giải"}},
      {"monster immune to the pet", Result(1, 31, 3, 0, 100, kOwnPet), 31, 100, {"31:UITextMiss|Miễn dịch"}},
      {"other player on other player", Result(40, 41, 4, 30, 70), 41, 70, {}},
      {"other player misses a monster", Result(40, 30, 1, 0, 100), 30, 100, {}},
      {"a foreign pet with the leader as caster", Result(1, 30, 4, 50, 50, kForeignPet), 30, 100, {}},
      {"type None", Result(1, 30, 0, 50, 10), 30, 100, {}},
      {"an unknown type stores the life only", Result(1, 30, 9, 50, 80), 30, 80, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new scene for each case, as the expected lives and texts count from full life and an empty
    // canvas.
    Fight f;
    f.Send(c.result);
    f.w.Step(2);
    EXPECT_EQ(f.HPOf(c.target), c.hpAfter);
    EXPECT_EQ(f.Texts(), c.texts);
  }
}

TEST(SkillResultHandlersTest, LifeBelowZeroIsStoredAsZeroAndKillsAndBarsFollowWithoutText) {
  Fight f;
  // Building the scene may already have refreshed the bar, so the test measures the increase.
  const int bars = f.BarRefreshes(41);
  // A hit between two other players shows no text, yet the bar has to follow the stored life.
  f.Send(Result(40, 41, 4, 30, 70));
  EXPECT_EQ(f.BarRefreshes(41), bars + 1);
  EXPECT_FALSE(f.Sprite(41)->IsDeath);

  // The -50 is raised to 0 before it is stored, and that 0 marks the sprite dead.
  f.Send(Result(1, 30, 4, 150, -50));
  EXPECT_EQ(f.HPOf(30), 0);
  EXPECT_TRUE(f.Sprite(30)->IsDeath);

  f.Send(Result(31, 1, 5, 500, -1));
  EXPECT_EQ(f.w.role->currenthp(), 0);
  EXPECT_TRUE(f.Sprite(1)->IsDeath);

  // Nothing known: no sprite of that id, no error.
  f.Send(Result(1, 77, 4, 5, 5));
  // Ids without a sprite are still a well-formed record, so the router must not report the command
  // as dropped.
  f.Send(Result(77, 78, 4, 5, 5));
  EXPECT_EQ(f.w.log.Text("Error").find("dropped"), std::string::npos);
}

TEST(SkillResultHandlersTest, AListArrivesThroughTheRouterInOrderOneHeadTextATenthOfASecondApart) {
  Fight f;
  f.Receive(CMD_RB_G2C_SKILLRESULTS,
            ListPayload(std::vector{Result(1, 30, 4, 10, 90), Result(31, 1, 4, 5, 95), Result(1, 30, 5, 20, 70)}));
  // Monster 30 is hit twice in the list, to 90 and then to 70; ending at 70 shows that the order
  // was kept.
  EXPECT_EQ(f.HPOf(30), 70);
  EXPECT_EQ(f.HPOf(1), 95);
  using ::testing::UnorderedElementsAre;
  // The lives are stored at once, but the second text over monster 30 has to wait. The leader's
  // text is not held back, since the spacing applies to each head separately.
  f.w.Step(1);
  EXPECT_THAT(f.Texts(), UnorderedElementsAre("30:UITextLeaderDamage|10", "1:UITextLeaderDamageTaken|5"));
  f.w.Step(2);
  EXPECT_THAT(f.Texts(), UnorderedElementsAre("30:UITextLeaderDamage|10", "1:UITextLeaderDamageTaken|5",
                                              "30:UITextLeaderDamageCrit|20"));
  // A text lives its one and a half seconds, then goes back to its pool.
  f.w.Step(40);
  EXPECT_TRUE(f.Texts().empty());

  // A list that does not decode is dropped whole, with one line.
  f.Receive(CMD_RB_G2C_SKILLRESULTS, std::string("\x0A\x05\x08", 3));
  // The life from the earlier list stays, so nothing of the broken one was applied.
  EXPECT_EQ(f.HPOf(30), 70);
  const std::string errors = f.w.log.Text("Error");
  EXPECT_NE(errors.find("Command 45022 CMD_RB_G2C_SKILLRESULTS dropped"), std::string::npos);
  f.Receive(CMD_RB_G2C_SKILLRESULT, std::string("\xFF", 1));
  EXPECT_NE(f.w.log.Text("Error").find("Command 45014 CMD_RB_G2C_SKILLRESULT dropped"), std::string::npos);
}

}  // namespace
}  // namespace game

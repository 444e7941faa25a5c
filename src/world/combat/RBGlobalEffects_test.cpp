// The fixed effects the game puts on sprites.
#include "shell/RBGlobal.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/ContentRecords.h"
#include "engine/Scene.h"
#include "world/combat/EffectTestSupport.h"

namespace game {
namespace {

using namespace game::testing;

TEST(FixedEffectTest, ChallengeEffectsComeOffAfterFiveSecondsUnlessTheViewIsGone) {
  // One world per case: the effect is played, the view is changed or freed at once, and the ids
  // are read just before and just after the five-second mark.
  struct Case {
    const char* name;
    bool winner;
    int gone;  // 0: stays, 1: shows another sprite, 2: freed
    // Effect ids expected on the old view once five seconds have passed; not read when the view is
    // freed.
    std::set<int> after;
  };
  const Case cases[] = {
      {"winner", true, 0, {}},
      {"loser", false, 0, {}},
      {"view handed to another sprite", true, 1, {62}},
      {"view freed", true, 2, {}},
  };
  for (const Case& c : cases) {
    EffectWorld e;
    GScene& s = e.w.scene();
    s.ToLoadOtherRole(e.w.Other(7), 0, 0, 0, 1);
    e.w.Step(5);
    std::shared_ptr<GSprite> player = s.FindSprite(std::int64_t{7});
    ASSERT_TRUE(player) << c.name;
    auto* view = dynamic_cast<Character*>(player->ComponentCharacter());
    RBGlobal::PlayChallengeEffect(*player, c.winner);
    e.w.Step(2);
    EXPECT_EQ(EffectWorld::Ids(*view), std::set<int>{c.winner ? 62 : 63}) << c.name;
    // Destroying the game object in the last case leaves `view` dangling, so from here the view is
    // reached through the handle, which then gives null.
    engine::Handle<Character> kept(view);
    auto stranger = std::make_shared<GSprite>();
    // The view lives on but belongs to a different sprite, so the timed removal must leave it
    // alone and effect 62 stays.
    if (c.gone == 1) view->RefObject = stranger;
    if (c.gone == 2) engine::Destroy(&view->gameObject());
    e.w.Step(96);  // 4.9 s after
    if (Character* v = kept.get()) {
      EXPECT_EQ(EffectWorld::Ids(*v), std::set<int>{c.winner ? 62 : 63}) << c.name;
    }
    // Steps are 50 ms: 2 + 96 make 4.9 s, and these four bring it to 5.1 s, just past the removal.
    e.w.Step(4);
    if (Character* v = kept.get()) {
      EXPECT_EQ(EffectWorld::Ids(*v), c.after) << c.name;
    }
    // Proves that the two guarded checks above were skipped for the freed view and for no other
    // case.
    EXPECT_EQ(kept.get() == nullptr, c.gone == 2) << c.name;
  }
  EffectWorld e;
  e.w.scene().ToLoadMonster(e.w.Monster(8), 0, 0, 0);
  e.w.Step(5);
  std::shared_ptr<GSprite> monster = e.w.scene().FindSprite(std::int64_t{8});
  ASSERT_TRUE(monster);
  RBGlobal::PlayChallengeEffect(*monster, true);
  e.w.Step(2);
  EXPECT_TRUE(monster->ComponentMonster()->listEffects.empty()) << "characters only";
}

TEST(FixedEffectTest, EachOperationPutsItsEffectOnItsSprite) {
  // Monster marks by type, as endless buffs.
  {
    EffectWorld e;
    // Types 4 and 7 share the marks of 2 and 3; the types with an empty set must leave the sprite
    // without a buff.
    const std::pair<int, std::set<int>> marks[] = {{0, {}},     {1, {72}}, {2, {73}}, {3, {74}}, {4, {73}},
                                                   {5, {}},     {6, {}},   {7, {74}}, {8, {}},   {10, {}}};
    for (const auto& [type, expected] : marks) {
      GSprite sprite;
      RBGlobal::PlayMonsterSpecialEffect(sprite, type);
      EXPECT_EQ(EffectWorld::Buffs(sprite), expected) << type;
      for (const auto& [id, buff] : sprite.Buffs) EXPECT_EQ(buff.Duration, -1) << type;
    }
  }
  // Flashes on the leader and on the leader's companion.
  {
    EffectWorld e;
    GScene& s = e.w.scene();
    auto pet = std::make_shared<PetDataMini>();
    // The role stores the bare companion number while the sprite's id has kPetBaseID added, so
    // setting currentpetid to 9 below selects this sprite.
    pet->set_id(static_cast<std::int32_t>(GScene::kPetBaseID + 9));
    Global::Data->SystemPets[pet->id()] = pet;
    s.ToLoadPet(pet);
    e.w.Step(5);
    std::shared_ptr<GSprite> companion = s.FindSprite(std::int64_t{pet->id()});
    ASSERT_TRUE(companion);
    SpriteView& petView = *companion->ComponentMonster();
    // With no current companion the pet flash has no target, though the companion's sprite is in
    // the scene; the leader's own flash must still appear.
    e.w.role->set_currentpetid(-1);
    RBGlobal::PlayPetLevelUpEffect();
    RBGlobal::PlayRoleAchievementUpEffect();
    e.w.Step(2);
    EXPECT_TRUE(petView.listEffects.empty()) << "no companion out";
    EXPECT_EQ(EffectWorld::Ids(*e.leader), std::set<int>{88});
    e.w.role->set_currentpetid(9);
    RBGlobal::PlayPetLevelUpEffect();
    RBGlobal::PlayRoleLevelUpEffect();
    e.w.Step(2);
    EXPECT_EQ(EffectWorld::Ids(petView), std::set<int>{86});
    // 88 is still there from the first round; 86 is what this round adds.
    EXPECT_EQ(EffectWorld::Ids(*e.leader), (std::set<int>{86, 88}));
    EXPECT_EQ(EffectWorld::Of(*e.leader, 86)->Type, Enum::EffectType::CastEffect);
  }
  // Office-rank and special-title marks follow the role.
  {
    EffectWorld e;
    auto office = [](int id, int effect) {
      OfficeTitleXML t;
      t.ID = id;
      t.EffectID = effect;
      return t;
    };
    auto special = [](int id, int effect) {
      KSpecialTitleXML t;
      t.ID = id;
      t.EffectID = effect;
      return t;
    };
    Loader::OfficeTitles = {office(1, 201), office(2, 202)};
    Loader::SpecialTitles = {special(5, 301), special(6, 302)};
    GSprite& leader = *e.w.scene().GetLeader();
    // The cases run in turn on one leader, so they also check that old marks go: rank 9 and title
    // 0 match no record and clear 201 and 302, then rank 1 brings back 201 alone.
    struct Case {
      int rank, title;
      std::set<int> buffs;
    } cases[] = {{2, 5, {202, 301}}, {1, 6, {201, 302}}, {9, 0, {}}, {1, -1, {201}}};
    for (const Case& c : cases) {
      e.w.role->set_officerank(c.rank);
      e.w.role->set_specialtitleid(c.title);
      RBGlobal::RefreshOfficeRankEffect(leader);
      RBGlobal::RefreshSpecialTitleEffect(leader);
      EXPECT_EQ(EffectWorld::Buffs(leader), c.buffs) << c.rank << "," << c.title;
    }
    e.w.Step(2);
    EXPECT_EQ(EffectWorld::Ids(*e.leader), std::set<int>{201}) << "shown on the view";
    // Shares the role, whose rank 1 has mark 201, so the empty result comes from the sprite having
    // no character view and not from the rank.
    GSprite bare;
    bare.RoleData = e.w.role;
    RBGlobal::RefreshOfficeRankEffect(bare);
    EXPECT_TRUE(bare.Buffs.empty()) << "characters only";
  }
}

}  // namespace
}  // namespace game

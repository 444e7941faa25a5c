// State effects on the views, in a scene on a manual clock.
#include "world/combat/Effect.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "autoplay/RBSystemSetting.h"
#include "world/GroupColor.h"
#include "world/combat/SkillManager.h"
#include "world/objects/EffectAnimation2D.h"
#include "world/combat/EffectTestSupport.h"

namespace game {
namespace {

using namespace game::testing;

TEST(EffectTest, ABuffEffectOnTheViewFollowsItsOwnerAndTheSameIdReplacesIt) {
  EffectWorld e;
  GSprite& sprite = *e.w.scene().GetLeader();
  sprite.AddBuff(kAura, -1);
  // The view does not create the effect inside AddBuff but in a later frame, so the frames must
  // run before the lookup.
  e.w.Step(2);
  Effect* first = EffectWorld::Of(*e.leader, kAura);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Type, Enum::EffectType::Buff);
  EXPECT_EQ(first->Owner(), &e.leader->gameObject());
  EXPECT_EQ(first->Plays, 1);
  // The numbers are the PosX 3 and PosY 40 that EffectWorld::Record gives its records.
  EXPECT_EQ(first->Body->transform().localPosition, (engine::Vector3{3, 40, 0})) << "placed by its record";

  // It takes the owner's position every frame, and its transparency every 0.2 s.
  sprite.SetCoordinate({300, 250});
  e.leader->MaxAlpha = 0.4f;
  // Enough frames for at least one upkeep; position alone would need only one Update.
  e.w.Step(8);
  EXPECT_EQ(first->transform().position().x, e.leader->transform().position().x);
  EXPECT_EQ(first->transform().position().y, e.leader->transform().position().y);
  // Keeps the next check meaningful: with the owner opaque, an effect that never followed it would
  // also read 1.
  ASSERT_LT(e.leader->CurrentAlpha(), 1);
  EXPECT_FLOAT_EQ(first->Alpha(), e.leader->CurrentAlpha());

  sprite.AddBuff(kAura, -1);
  e.w.Step(2);
  Effect* second = EffectWorld::Of(*e.leader, kAura);
  ASSERT_NE(second, nullptr);
  // Compares the pool's own list of objects in use, so a first effect that was replaced in the
  // view but never returned would show up here.
  EXPECT_EQ(e.Shown(), std::vector<Effect*>{second}) << "the first went back to the pool";

  // A pass that does not loop ends the effect; the view forgets it.
  e.leader->AddEffect(kFlash, Enum::EffectType::CastEffect);
  // Long enough for the one-second pass to end and call Destroy. The looping aura has no end
  // callback and stays.
  e.w.Step(30);
  EXPECT_EQ(EffectWorld::Ids(*e.leader), std::set<int>{kAura});

  sprite.RemoveBuff(kAura);
  EXPECT_TRUE(e.leader->listEffects.empty());
  EXPECT_TRUE(e.Shown().empty());
  // The pointer is still usable because a returned effect is kept inactive in the pool rather than
  // freed.
  EXPECT_FALSE(first->gameObject().activeSelf());
}

TEST(EffectTest, AnAddStillWaitingIsDroppedByARemovalOrALaterAddOfTheSameId) {
  struct Case {
    const char* name;
    void (*run)(GSprite&, SpriteView&);
    std::set<int> shown;
  };
  const Case cases[] = {
      {"buff added and removed in one frame", [](GSprite& s, SpriteView&) {
         s.AddBuff(kAura, -1);
         s.RemoveBuff(kAura);
       }, {}},
      {"the same effect asked twice in one frame", [](GSprite&, SpriteView& v) {
         v.AddEffect(kAura, Enum::EffectType::Buff);
         v.AddEffect(kAura, Enum::EffectType::Buff);
       }, {kAura}},
  };
  for (const Case& c : cases) {
    EffectWorld e;
    // Both calls of a case happen with no frame between them, so the second meets an add that is
    // still waiting.
    c.run(*e.w.scene().GetLeader(), *e.leader);
    e.w.Step(3);
    EXPECT_EQ(EffectWorld::Ids(*e.leader), c.shown) << c.name;
    // The view's map alone would miss an effect that was created but not entered there, so the
    // pool's count must agree with it.
    EXPECT_EQ(e.Shown().size(), c.shown.size()) << c.name << ": none left over that nothing can remove";
  }
}

TEST(EffectTest, AHiddenBuffEffectDoesNotPlayAndShowsWithinAFifthOfASecondOnceTheSettingIsOff) {
  // Switched off after the first upkeep, or before it.
  for (int framesHidden : {6, 0}) {
    EffectWorld e;
    RBSystemSetting::SetHideSkillBuffEffect(true);
    e.w.scene().GetLeader()->AddBuff(kAura, -1);
    e.w.Step(2);
    Effect* aura = EffectWorld::Of(*e.leader, kAura);
    ASSERT_NE(aura, nullptr);
    // With framesHidden at 0 no upkeep is given time before the setting goes off, so Play itself
    // must have recorded the hidden state. With 6, an upkeep has also run and must not have
    // started the animation.
    EXPECT_EQ(aura->Plays, 0) << framesHidden;
    e.w.Step(framesHidden);
    EXPECT_EQ(aura->Plays, 0) << framesHidden;
    EXPECT_FALSE(aura->Body->activeSelf()) << framesHidden;
    RBSystemSetting::SetHideSkillBuffEffect(false);
    e.w.Step(4);
    // Exactly one play: the upkeep sees the change and calls Play once, and later upkeeps find
    // nothing changed.
    EXPECT_EQ(aura->Plays, 1) << framesHidden;
    EXPECT_TRUE(aura->Body->activeSelf()) << framesHidden;
    // Hiding cast effects leaves a buff alone.
    RBSystemSetting::SetHideSkillCastEffect(true);
    e.w.Step(4);
    EXPECT_TRUE(aura->Body->activeSelf()) << framesHidden;
    EXPECT_FALSE(aura->animation->IsPausing) << framesHidden;
  }
}

TEST(EffectTest, LowRenderQualityAndUnknownEffectsMakeNothing) {
  EffectWorld e;
  MainGame* game = e.Game();
  game->mRenderQuality = RenderQuality::Low;
  auto clip = std::make_shared<engine::SoundClip>("tone", 1, 8000, std::vector<float>(8000, 0.f));
  EXPECT_EQ(SkillManager::CreateEffect(kAura, &e.leader->gameObject()), nullptr);
  EXPECT_FALSE(SkillManager::CreateStandaloneAudioPlayer("tone", engine::AssetHandle<engine::SoundClip>(clip)));
  // The same refusal reached through a buff: the view must not keep an entry for an effect that
  // was not made.
  e.w.scene().GetLeader()->AddBuff(kAura, -1);
  e.w.Step(3);
  EXPECT_TRUE(e.leader->listEffects.empty());
  // Quality is raised first, so the null below can come only from the id missing in the records.
  game->mRenderQuality = RenderQuality::Medium;
  EXPECT_EQ(SkillManager::CreateEffect(12345, &e.leader->gameObject()), nullptr) << "not in the game data";
  EXPECT_TRUE(e.Shown().empty());
  // The call that failed under low quality now succeeds, which shows that quality was the cause of
  // the earlier null.
  EXPECT_NE(SkillManager::CreateEffect(kAura, &e.leader->gameObject()), nullptr);
}

}  // namespace
}  // namespace game

// Bullets and explosions on a game screen with its pools, on a manual clock.
#include "world/combat/Bullet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "data/Loader.h"
#include "data/SkillData.h"
#include "autoplay/RBSystemSetting.h"
#include "engine/Transform.h"
#include "shell/MainGame.h"
#include "world/SceneTestSupport.h"
#include "world/combat/ExplodeEffect.h"
#include "world/combat/SkillManager.h"

namespace game {
namespace {

using namespace game::testing;

// A loaded map with one monster, whose view serves as the target of chases and explosions. The
// view stays null when no sprite was found, so tests that move the wolf assert it first.
struct BulletWorld {
  SceneWorld w;
  std::shared_ptr<GSprite> wolf;
  engine::SceneObject* view = nullptr;

  BulletWorld() {
    w.LoadMap();
    SkillManager::Refresh();  // the sweep starts with the map
    w.scene().ToLoadMonster(w.Monster(8), 300, 0, 0);
    w.Step(5);
    wolf = w.scene().FindSprite(std::int64_t{8});
    if (wolf) view = wolf->Role2D();
  }
  // Seconds of game and monotonic time in steps of `dt`.
  void Run(float seconds, float dt = 0.05f) { w.loop.Steps(static_cast<int>(std::lround(seconds / dt)), dt); }
  // The pool keeps one object of the model, so the next one handed out is the one given back last.
  void PoolOfOne(const char* model) { w.pool->listSpawns[model].resize(1); }
  // Null once the bullet has left the registry. Using find adds no empty entry for an unknown id,
  // which would upset the later contains and empty checks.
  static Bullet* Registered(int id) {
    auto it = SkillManager::bullets.find(id);
    return it == SkillManager::bullets.end() ? nullptr : it->second.get();
  }
  static engine::Vector2 At(const engine::Component& c) {
    const engine::Vector3& p = c.transform().localPosition;
    return {p.x, p.y};
  }
};

TEST(BulletTest, LinearFlightsLastAtLeastATenthAndAtMostTheirLifetime) {
  BulletWorld b;
  // 50 units at 1000 a second would be 0.05 s: it lasts 0.1 s.
  Bullet* quick = SkillManager::CreateBullet(nullptr, 0, 1, 101, {0, 0}, {50, 0}, 1000, false, false);
  ASSERT_TRUE(quick);
  EXPECT_EQ(quick->State, BulletState::Flying);
  EXPECT_EQ(quick->Direction, Enum::Direction16::Right);
  // Two frames of 0.04 s make 0.08 of the 0.1 s, so x is 50 * 0.8 = 40; the third frame passes the
  // end.
  b.Run(0.08f, 0.04f);
  EXPECT_EQ(BulletWorld::Registered(1), quick) << "still flying at 0.08 s";
  EXPECT_NEAR(BulletWorld::At(*quick).x, 40, 0.01);
  b.Run(0.04f, 0.04f);
  EXPECT_EQ(BulletWorld::Registered(1), nullptr);
  EXPECT_EQ(quick->State, BulletState::None) << "back in the pool";

  // 30000 units would be 30 s: it flies 20 s, and the sweep takes it at 5 s.
  Bullet* far = SkillManager::CreateBullet(nullptr, 0, 2, 101, {0, 0}, {30000, 0}, 1000, false, false);
  ASSERT_TRUE(far);
  // Spread over 20 s the flight makes 1500 units a second, so x is 6750 after 4.5 s. The tolerance
  // of 300 is less than one frame's 375 units.
  b.Run(4.5f, 0.25f);
  EXPECT_EQ(BulletWorld::Registered(2), far);
  EXPECT_NEAR(BulletWorld::At(*far).x, 30000 * 4.5f / 20, 300);
  b.Run(2, 0.25f);
  EXPECT_EQ(BulletWorld::Registered(2), nullptr) << "swept";
  EXPECT_EQ(far->State, BulletState::None);

  // A comeback flies there and back over twice the time.
  Bullet* back = SkillManager::CreateBullet(nullptr, 0, 3, 101, {0, 0}, {100, 0}, 100, true, false);
  // Each way takes 1 s and a frame moves 5 units, so the tolerance of 6 allows for being one frame
  // off.
  b.Run(1.0f);
  EXPECT_NEAR(BulletWorld::At(*back).x, 100, 6);
  b.Run(0.5f);
  EXPECT_NEAR(BulletWorld::At(*back).x, 50, 6);
  b.Run(0.6f);
  EXPECT_EQ(BulletWorld::Registered(3), nullptr);
}

// Both bullets ask for a stay of 100 s, so within this test only the sweep can end them, and only
// the last argument tells them apart. The checks lie on both sides of each limit: 4.5 and 6.5 s
// around 5, 29.5 and 31.5 s around 30.
TEST(BulletTest, TrapsStayThirtySecondsOtherBulletsFive) {
  BulletWorld b;
  Bullet* trap = SkillManager::CreateBulletStatic(nullptr, 0, 4, 101, {10, 10}, 100, true, true);
  Bullet* stay = SkillManager::CreateBulletStatic(nullptr, 0, 5, 101, {10, 10}, 100, true, false);
  ASSERT_TRUE(trap && stay);
  // Setting the system clock an hour ahead ages nothing.
  b.w.loop.clock().SetWall(b.w.loop.clock().WallUtc() + std::chrono::hours(1));
  b.Run(4.5f, 0.25f);
  EXPECT_EQ(BulletWorld::Registered(5), stay) << "4.5 s";
  b.Run(2, 0.25f);
  EXPECT_EQ(BulletWorld::Registered(4), trap);
  EXPECT_EQ(BulletWorld::Registered(5), nullptr) << "6.5 s";
  b.Run(23, 0.5f);
  EXPECT_EQ(BulletWorld::Registered(4), trap) << "29.5 s";
  b.Run(2, 0.25f);
  EXPECT_EQ(BulletWorld::Registered(4), nullptr) << "31.5 s";
  EXPECT_EQ(trap->State, BulletState::None);
}

TEST(BulletTest, StaticBulletsFallFromTheirHeightAndZeroTimeLandsAtOnce) {
  BulletWorld b;
  BulletConfig falling;
  falling.ID = 101;
  falling.StartHeight = 30;
  falling.LifeTime = 18;  // a fall of 1 s
  // Must be set before the creation, because the motion reads the config when it starts.
  Loader::BulletConfigs.Set(101, falling);
  Bullet* fall = SkillManager::CreateBulletStatic(nullptr, 0, 6, 101, {40, 60}, 5, false, false);
  ASSERT_TRUE(fall);
  EXPECT_EQ(BulletWorld::At(*fall).y, 80) << "20 units up";
  EXPECT_EQ(fall->Direction, Enum::Direction16::Down);
  // Half of the 1 s fall covers 10 of the 20 units, from 80 down to 70; a frame moves 1 unit,
  // which the tolerance allows for.
  b.Run(0.5f);
  EXPECT_NEAR(BulletWorld::At(*fall).y, 70, 1.5);
  b.Run(0.6f);
  EXPECT_EQ(BulletWorld::Registered(6), nullptr) << "landed and faded out";

  // With no time to fall, Move sets the ground position and returns without awaiting a frame.
  falling.LifeTime = 0;
  Loader::BulletConfigs.Set(101, falling);
  EXPECT_EQ(SkillManager::CreateBulletStatic(nullptr, 0, 7, 101, {40, 60}, 5, false, false), nullptr)
      << "a fall of no time lands and fades out within the creation";
  EXPECT_FALSE(SkillManager::bullets.contains(7)) << "nothing registered for a bullet already gone";
  // Without a config the next bullet takes the standing branch, where the length of the stay comes
  // from MaxLifeTime.
  Loader::BulletConfigs.Clear();

  // Negative times count as none: no delay, no stay.
  Bullet* late = SkillManager::CreateBulletStatic(nullptr, -2, 8, 101, {1, 1}, -4, true, false);
  ASSERT_TRUE(late);
  EXPECT_TRUE(late->IsReady());
  EXPECT_EQ(late->MaxLifeTime, 0);
  b.Run(0.1f);
  EXPECT_EQ(BulletWorld::Registered(8), nullptr);
}

// The speed of 200 in frames of 0.05 s gives steps of 10 units. The first step is taken before the
// motion's first wait, so ten frames after the creation make eleven steps, or 110 units.
TEST(BulletTest, ChasesFollowAMovingTargetAndEndWhenItLeaves) {
  BulletWorld b;
  ASSERT_TRUE(b.view);
  Bullet* chase = SkillManager::CreateBulletChaseTarget(nullptr, 0, 9, 101, {0, 0}, b.view, 200, false);
  ASSERT_TRUE(chase);
  b.Run(0.5f);
  // 10 units within the creation's frame, 100 since.
  EXPECT_NEAR(BulletWorld::At(*chase).x, 110, 1);
  EXPECT_NEAR(BulletWorld::At(*chase).y, 0, 1);
  // The new goal is 300 units away on y alone, so half a second later x is unchanged and y is 100.
  b.wolf->SetCoordinate({110, 300});  // straight above the bullet now
  b.Run(0.5f);
  EXPECT_NEAR(BulletWorld::At(*chase).x, 110, 1);
  EXPECT_NEAR(BulletWorld::At(*chase).y, 100, 1);
  EXPECT_EQ(BulletWorld::Registered(9), chase);
  // The remaining 200 units are twenty steps of 10, and the chase already counts as arrived when
  // 10 units are left.
  b.Run(1.0f);
  EXPECT_EQ(BulletWorld::Registered(9), nullptr) << "within 10 units: arrived";

  Bullet* lost = SkillManager::CreateBulletChaseTarget(nullptr, 0, 10, 101, {0, 0}, b.view, 50, false);
  ASSERT_TRUE(lost);
  // Hiding the target is enough; it still exists, but the chase also asks whether it is active.
  b.view->SetActive(false);
  b.w.Step();
  EXPECT_EQ(BulletWorld::Registered(10), nullptr) << "its target left view";
  EXPECT_EQ(lost->State, BulletState::None);
  b.view->SetActive(true);

  EXPECT_EQ(SkillManager::CreateBulletChaseTarget(nullptr, 0, 11, 101, {0, 0}, b.view, 10, false), nullptr)
      << "10 units a second is too slow to chase";
}

TEST(BulletTest, ChasesWithoutIdNeitherReplaceEachOtherNorOutliveTheSweep) {
  BulletWorld b;
  // A speed of 11 is accepted, while 10 creates nothing. In 6.5 s it covers about 72 of several
  // thousand units, so neither bullet can arrive and only the sweep can end them.
  Bullet* one = SkillManager::CreateBulletChaseTarget(nullptr, 0, -1, 101, {-9000, 0}, b.view, 11, false);
  Bullet* two = SkillManager::CreateBulletChaseTarget(nullptr, 0, -1, 101, {9000, 0}, b.view, 11, false);
  ASSERT_TRUE(one && two);
  EXPECT_EQ(one->State, BulletState::Flying) << "the second did not destroy the first";
  EXPECT_FALSE(SkillManager::bullets.contains(-1));
  // Bullets with the id -1 are kept in a list of their own, where they can't collide on a key and
  // the sweep still finds them.
  EXPECT_EQ(SkillManager::unkeyedBullets.size(), 2u);
  b.Run(4.5f, 0.25f);
  EXPECT_EQ(one->State, BulletState::Flying);
  b.Run(2, 0.25f);
  EXPECT_EQ(one->State, BulletState::None);
  EXPECT_EQ(two->State, BulletState::None);
  EXPECT_TRUE(SkillManager::unkeyedBullets.empty());
}

TEST(BulletTest, AnIdInUseIsReplacedAndAReusedBulletForgetsItsTrap) {
  BulletWorld b;
  // With a single pooled object, getting the same pointer back proves that the first bullet was
  // returned before the second was taken.
  b.PoolOfOne(Bullet::kPoolName);
  Bullet* trap = SkillManager::CreateBulletStatic(nullptr, 0, 12, 101, {0, 0}, 60, true, true);
  ASSERT_TRUE(trap);
  // The flight itself would last 20 s and a trap would stay for 30, so being gone after 6.5 s
  // shows that the trap flag was cleared.
  Bullet* next = SkillManager::CreateBullet(nullptr, 0, 12, 101, {0, 0}, {90000, 0}, 100, false, false);
  ASSERT_EQ(next, trap) << "the replaced bullet went back to the pool and came out again";
  EXPECT_EQ(BulletWorld::Registered(12), next);
  EXPECT_FALSE(next->IsTrap);
  b.Run(6.5f, 0.25f);
  EXPECT_EQ(BulletWorld::Registered(12), nullptr) << "swept at 5 s like any bullet";
}

TEST(BulletTest, QualityAndHideSettingsCreateNothing) {
  BulletWorld b;
  auto* game = b.w.loop.scene().CreateObject("MainGame")->AddComponent<MainGame>();
  // The component is only here to carry the render quality that the cases change.
  game->SetEnabled(false);
  SkillManager::CreateBullet(nullptr, 0, 13, 101, {0, 0}, {9000, 0}, 100, false, false);
  // The last column tells whether the bullet already under the id was destroyed. Low quality
  // leaves it flying, while the hide setting removes it although no new one is made.
  struct Case {
    RenderQuality quality;
    bool hideBullets, hideExplosions;
    bool bullet, explosion, replaced;
  } cases[] = {
      {RenderQuality::Low, false, false, false, false, false},
      {RenderQuality::Medium, true, true, false, false, true},
      {RenderQuality::Medium, false, false, true, true, true},
  };
  for (const Case& c : cases) {
    game->mRenderQuality = c.quality;
    RBSystemSetting::SetHideSkillBullet(c.hideBullets);
    RBSystemSetting::SetHideSkillExplodeEffect(c.hideExplosions);
    Bullet* old = BulletWorld::Registered(13);
    ASSERT_TRUE(old);
    // The use count is compared rather than the pointer, because a replacement may get the same
    // object from the pool.
    const std::uint64_t use = old->Use();
    EXPECT_EQ(SkillManager::CreateBullet(nullptr, 0, 13, 101, {0, 0}, {9000, 0}, 100, false, false) != nullptr,
              c.bullet);
    EXPECT_EQ(old->Use() != use, c.replaced) << static_cast<int>(c.quality);
    EXPECT_EQ(SkillManager::CreateExplosion(0, 101, {0, 0}, nullptr) != nullptr, c.explosion);
    RBSystemSetting::SetHideSkillBullet(false);
    RBSystemSetting::SetHideSkillExplodeEffect(false);
    game->mRenderQuality = RenderQuality::Medium;
    // The hidden case leaves the id empty, so it is filled again for the next case. The settings
    // are put back first, as this creation would otherwise be refused too.
    if (!BulletWorld::Registered(13)) SkillManager::CreateBullet(nullptr, 0, 13, 101, {0, 0}, {9000, 0}, 100, false, false);
  }
}

TEST(BulletTest, ExplosionsFollowTheirTargetAndASuccessorStaysRegistered) {
  BulletWorld b;
  ASSERT_TRUE(b.view);
  ExplodeEffect* still = SkillManager::CreateExplosion(0, 101, {20, 30}, nullptr);
  ExplodeEffect* first = SkillManager::CreateExplosion(0.6f, 101, {0, 0}, b.view);
  ASSERT_TRUE(still && first);
  EXPECT_EQ(BulletWorld::At(*still).x, 20);
  b.wolf->SetCoordinate({150, 250});
  b.w.Step();
  EXPECT_EQ(BulletWorld::At(*first).x, 150);
  EXPECT_EQ(BulletWorld::At(*first).y, 250);
  EXPECT_EQ(BulletWorld::At(*still).x, 20) << "no target: it stays";

  // The same target and resource as the first, so it takes over the registry entry. The first then
  // ends once the new delay of 0.3 s is over, which the run of 0.35 s passes.
  ExplodeEffect* second = SkillManager::CreateExplosion(0.3f, 101, {0, 0}, b.view);
  ASSERT_TRUE(second);
  // Looks up the target and then the resource, and gives null when either is missing.
  auto registered = [&] {
    auto on = SkillManager::explodeEffects.find(b.view);
    if (on == SkillManager::explodeEffects.end()) return static_cast<ExplodeEffect*>(nullptr);
    auto it = on->second.ByResID.find(101);
    return it == on->second.ByResID.end() ? nullptr : it->second.get();
  };
  EXPECT_EQ(registered(), second);
  EXPECT_EQ(first->ResID, 101) << "the first ends after the successor's delay";
  b.Run(0.35f);
  EXPECT_EQ(first->ResID, -1);
  EXPECT_EQ(registered(), second) << "the first's end left the successor registered";
  b.Run(0.6f);
  EXPECT_EQ(second->ResID, -1) << "delay, the explosion and half a second";
  EXPECT_EQ(registered(), nullptr);
  // The entry of the target itself must go as well, not just the resource below it.
  EXPECT_TRUE(SkillManager::explodeEffects.empty());
}

TEST(BulletTest, AReplacedExplosionsDelayedEndSparesItsObjectsNextUse) {
  BulletWorld b;
  b.PoolOfOne(ExplodeEffect::kPoolName);
  // The second explosion schedules the end of the first 3 s ahead, but the first is over by itself
  // within 0.6 s and its object returns to the pool long before that.
  ExplodeEffect* first = SkillManager::CreateExplosion(0, 101, {0, 0}, b.view);
  ExplodeEffect* second = SkillManager::CreateExplosion(3, 101, {0, 0}, b.view);
  ASSERT_TRUE(first && second);
  b.Run(0.6f);
  ASSERT_EQ(first->ResID, -1) << "ended by itself";
  // Its delay of 10 s keeps it alive past the 3.6 s mark, and the different resource tells this
  // use from the first.
  ExplodeEffect* longer = SkillManager::CreateExplosion(10, 103, {5, 5}, nullptr);
  ASSERT_EQ(longer, first) << "its object is in use again";
  b.Run(3, 0.25f);  // past the replaced one's delayed end
  EXPECT_EQ(longer->ResID, 103) << "the first's delayed end did not touch a later use";
}

TEST(BulletTest, RefreshDestroysEverythingAndRestartsTheSweep) {
  BulletWorld b;
  // One of each kind: a bullet with an id, one without and an explosion still in its delay. All
  // would outlast the test's first half, so only Refresh can have ended them.
  Bullet* bullet = SkillManager::CreateBulletStatic(nullptr, 0, 14, 101, {0, 0}, 100, true, true);
  Bullet* chase = SkillManager::CreateBulletChaseTarget(nullptr, 0, -1, 101, {-9000, 0}, b.view, 11, false);
  ExplodeEffect* explode = SkillManager::CreateExplosion(5, 101, {0, 0}, b.view);
  ASSERT_TRUE(bullet && chase && explode);
  SkillManager::SelectedTarget = b.wolf;
  SkillManager::Refresh();
  EXPECT_EQ(bullet->State, BulletState::None);
  EXPECT_EQ(chase->State, BulletState::None);
  EXPECT_EQ(explode->ResID, -1);
  EXPECT_TRUE(SkillManager::bullets.empty() && SkillManager::unkeyedBullets.empty() &&
              SkillManager::explodeEffects.empty());
  // The fixture still holds the wolf, so an expired pointer means that Refresh cleared it, not
  // that the sprite died.
  EXPECT_TRUE(SkillManager::SelectedTarget.expired());
  // Its own flight would last 20 s, so only a running sweep can end it within 6.5 s.
  Bullet* again = SkillManager::CreateBullet(nullptr, 0, 15, 101, {0, 0}, {90000, 0}, 100, false, false);
  ASSERT_TRUE(again);
  b.Run(6.5f, 0.25f);
  EXPECT_EQ(again->State, BulletState::None) << "the new sweep runs";
}

}  // namespace
}  // namespace game

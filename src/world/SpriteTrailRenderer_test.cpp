/*
 * Runs the trail against a real object pool with frames of 0.125 s, so that a half-second fade
 * takes four frames. Build makes the pool and a body whose trail is off, Frame moves the body and
 * steps the loop, and Waiting tells how many after-images are left in the pool. The tests compare
 * that count with the trail's own list, while it runs and after it ends.
 */
#include "world/SpriteTrailRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Picture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "shell/RBObjectPoolManager.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

struct SpriteTrailRendererTest : ::testing::Test {
  SpriteTrailRendererTest() {
    ResetGameState();
    // The pool's model below refers to this template by name, so it is registered before Build.
    engine::Templates::Register("SpriteRenderer",
                                [](engine::SceneObject& root) { root.AddComponent<engine::SpriteRenderer>(); });
  }
  // Runs before the members go, so the templates and the game state are reset while the loop still
  // exists.
  ~SpriteTrailRendererTest() override {
    engine::Templates::Reset();
    ResetGameState();
  }

  // A pool of `pooled` after-images and a moving body with its trail, off.
  void Build(int pooled, float period) {
    pool = loop.scene().CreateObject("RBObjectPoolManager")->AddComponent<RBObjectPoolManager>();
    pool->Models = {{"SpriteRenderer", "SpriteRenderer", pooled, false, -1}};
    pool->MaxSpawnEachFrame = -1;
    engine::SceneObject* parent = loop.scene().CreateObject("Role");
    // World x starts at 100, so an after-image placed by local position would stand out.
    parent->transform().localPosition = {100, 50, 0};
    engine::SceneObject* object = loop.scene().CreateObject("Body", parent);
    body = object->AddComponent<engine::SpriteRenderer>();
    body->sprite = engine::AssetHandle<engine::Sprite>(picture);
    body->color = {1, 0.5f, 0.5f, 0.8f};
    trail = object->AddComponent<SpriteTrailRenderer>();
    // Off before the first step, so no after-image is taken while the pool is still filling.
    trail->SetEnable(false);
    trail->Period = period;
    trail->Duration = 0.5f;
    loop.Step(0.125f);  // the pool fills
  }
  std::size_t Waiting() { return pool->listSpawns["SpriteRenderer"].size(); }
  void Frame() {
    // The body moves before the step, so the after-image made in that step stands at the new
    // place.
    body->transform().localPosition.x += 10;
    loop.Step(0.125f);
  }

  engine::TestLoop loop;
  std::shared_ptr<engine::Sprite> picture = std::make_shared<engine::Sprite>(
      "body_0", std::make_shared<engine::Picture>("body", 8, 8, std::vector<std::uint8_t>(8 * 8 * 4)),
      engine::PixelRect{0, 0, 8, 8}, 0.5f, 0.f);
  RBObjectPoolManager* pool = nullptr;
  engine::SpriteRenderer* body = nullptr;
  SpriteTrailRenderer* trail = nullptr;
};

TEST_F(SpriteTrailRendererTest, LeavesFadingAfterImagesWhereTheBodyWas) {
  Build(10, -1);
  trail->SetEnable(true);
  for (int i = 0; i < 6; ++i) Frame();
  // One a frame, each gone once its half second is up: four at a time at 8 frames a second.
  ASSERT_EQ(trail->dummies.size(), 4u);
  // Four of the ten are out fading.
  EXPECT_EQ(Waiting(), 6u);
  std::vector<float> alphas, xs;
  for (const auto& d : trail->dummies) {
    alphas.push_back(d->color.a);
    xs.push_back(d->transform().position().x);
    EXPECT_EQ(d->sprite.get(), picture.get());
    EXPECT_EQ(d->drawMode, engine::SpriteDrawMode::Sliced);
    EXPECT_EQ(d->size, (engine::Vector2{8, 8}));
    EXPECT_EQ(d->color.g, 0.5f);
  }
  // Oldest first. The starting alpha of 0.8 loses a quarter of itself a frame; the one at 0 is
  // kept until its fade resumes in the next frame.
  EXPECT_EQ(alphas, (std::vector<float>{0, 0.2f, 0.4f, 0.6f}));
  // Six frames bring the body from 100 to 160, and the last four stops are still showing.
  EXPECT_EQ(xs, (std::vector<float>{130, 140, 150, 160}));
}

TEST_F(SpriteTrailRendererTest, CountFollowsThePeriodAndThePool) {
  struct Case {
    int pooled;
    float period;
    std::size_t fading;
  } cases[] = {{10, -1, 4}, {10, 0, 4}, {10, 0.25f, 2}, {3, -1, 3}};
  for (const Case& c : cases) {
    Build(c.pooled, c.period);
    trail->SetEnable(true);
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_EQ(trail->dummies.size(), c.fading) << c.pooled << " " << c.period;
    // The trail finds its pool through RBObjectPoolManager::Instance, so the old pool goes before
    // the next case builds its own.
    engine::Destroy(&pool->gameObject());
    engine::Destroy(&trail->gameObject());
    loop.Step();
  }
}

TEST_F(SpriteTrailRendererTest, TurningItOffOrTakingTheBodyAwayReturnsEveryAfterImage) {
  for (bool destroy : {false, true}) {
    Build(10, -1);
    trail->SetEnable(true);
    for (int i = 0; i < 3; ++i) Frame();
    // A copy of the handles, since the trail clears its own list when it ends.
    std::vector<engine::Handle<engine::SpriteRenderer>> fading = trail->dummies;
    // Three frames give four: enabling already leaves one before the first frame.
    ASSERT_EQ(fading.size(), 4u);
    if (destroy) {
      engine::Destroy(&body->gameObject());
    } else {
      trail->SetEnable(false);
      // Turning it off empties the list at once, without waiting for a step.
      EXPECT_TRUE(trail->dummies.empty());
    }
    loop.Step(0.125f);
    EXPECT_EQ(Waiting(), 10u) << destroy;
    for (const auto& d : fading) {
      // The renderers still exist: they wait in the pool, inactive and without a picture.
      ASSERT_TRUE(d);
      EXPECT_FALSE(d->gameObject().activeSelf());
      EXPECT_EQ(d->sprite.get(), nullptr);
    }
    engine::Destroy(&pool->gameObject());
    loop.Step();
  }
}

}  // namespace
}  // namespace game

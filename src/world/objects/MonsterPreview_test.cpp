/*
 * Runs a preview made by the factory through its life on a manual clock: registration, placement,
 * camera, reloads and a turn. The animation's OnStart counts the plays, which is how merged
 * reloads are told from separate ones.
 */
#include "world/objects/MonsterPreview.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Camera.h"
#include "engine/SpriteRenderer.h"
#include "shell/Object2DFactory.h"
#include "shell/RBMonsterPreviewManager.h"
#include "world/objects/MonsterTestSupport.h"

namespace game {
namespace {

struct MonsterPreviewTest : ::testing::Test {
  // The body runs after the world member is built, so the manager is made after the state reset in
  // that constructor.
  MonsterPreviewTest() { RBMonsterPreviewManager::NewInstance(); }
  testing::MonsterWorld world;
};

TEST_F(MonsterPreviewTest, StandsInItsOwnCameraAndThreeReloadsInThreeFramesReloadOnce) {
  auto* preview = Object2DFactory::Make<MonsterPreview>("MonsterPreview");
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(RBMonsterPreviewManager::Instance()->elements, (std::vector<MonsterPreview*>{preview}));
  int started = 0;
  preview->OnStart = [&] { ++started; };
  preview->ResID = "monster_wolf";
  preview->UpdateResID();
  ASSERT_TRUE(preview->Body);
  EXPECT_EQ(preview->Body->transform().localPosition, (engine::Vector3{0, -12, 0})) << "the catalogue's placement";
  world.Step();
  EXPECT_EQ(started, 1);
  ASSERT_TRUE(preview->ReferenceCamera);
  EXPECT_EQ(preview->ReferenceCamera->pixelWidth(), 512);
  EXPECT_EQ(preview->ReferenceCamera->pixelHeight(), 512);

  int plays = 0;
  preview->animation->OnStart = [&] { ++plays; };
  // Each call replaces the one from a frame before, whose three-frame wait is not over, so no play
  // has started yet.
  for (int i = 0; i < 3; ++i) {
    preview->ReloadAnimation();
    world.Step();
  }
  EXPECT_EQ(plays, 0);
  world.Step(0.05f, 5);
  EXPECT_EQ(plays, 1) << "one reload for the three";
  ASSERT_TRUE(preview->animation->Body);
  ASSERT_NE(preview->animation->Body->sprite.get(), nullptr);
  EXPECT_TRUE(preview->animation->Body->sprite->name().starts_with("NormalStand1_"));

  // No step follows, so the second play has to start within SetDirection itself.
  preview->SetDirection(Enum::Direction::UP);
  EXPECT_EQ(plays, 2) << "a new facing stands again";
  EXPECT_EQ(preview->animation->Dir, Enum::Direction::UP);
}

}  // namespace
}  // namespace game

/*
 * Steps a small scene frame by frame and checks where the ring stands after the target's view is
 * set, moved, deactivated, detached and destroyed. The target outlives its view throughout, so the
 * stops come from the view alone.
 */
#include "world/SelectTargetDeco.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/TestLoop.h"
#include "engine/Transform.h"
#include "shell/ResetGameState.h"
#include "world/objects/GSprite.h"

namespace game {
namespace {

TEST(SelectTargetDecoTest, TheRingStandsUnderItsTargetsViewAndStaysOnceTheViewIsGone) {
  ResetGameState();
  engine::TestLoop loop;
  auto* ring = loop.scene().CreateObject("SelectTargetDeco")->AddComponent<SelectTargetDeco>();
  engine::SceneObject* parent = loop.scene().CreateObject("Root");
  // The parent's offset tells world from local position: 10 + 100 and 20 + 200 make the expected
  // (110, 220).
  parent->transform().localPosition = {10, 20, 0};
  engine::SceneObject* view = loop.scene().CreateObject("Target", parent);
  view->transform().localPosition = {100, 200, 0.5f};
  auto target = std::make_shared<GSprite>();
  target->SetRole2D(view);
  auto at = [&] { return ring->transform().position(); };

  loop.Step(0.02f);
  EXPECT_EQ(at(), (engine::Vector3{0, 0, 0})) << "no target: it stays";
  ring->TargetSprite = target;
  loop.Step(0.02f);
  EXPECT_EQ(at(), (engine::Vector3{110, 220, 0})) << "the view's world position, on the ground plane";
  view->transform().localPosition = {150, 250, 0.5f};
  loop.Step(0.02f);
  EXPECT_EQ(at(), (engine::Vector3{160, 270, 0}));

  // Back in its pool (inactive), then dropped: the ring no longer moves.
  view->SetActive(false);
  // Moved while inactive, so a ring that still followed would show it.
  view->transform().localPosition = {500, 500, 0};
  loop.Step(0.02f);
  EXPECT_EQ(at(), (engine::Vector3{160, 270, 0}));
  // Active again, so that only the cleared view can hold the ring.
  view->SetActive(true);
  target->SetRole2D(nullptr);
  loop.Step(0.02f);
  EXPECT_EQ(at(), (engine::Vector3{160, 270, 0}));
  // With the parent's offset this is (160, 270), where the ring already stands, so following the
  // view for one more frame before it is gone changes nothing.
  view->transform().localPosition = {150, 250, 0.5f};
  target->SetRole2D(view);
  engine::Destroy(view);
  loop.Step(0.02f);
  loop.Step(0.02f);
  EXPECT_EQ(target->Role2D(), nullptr);
  EXPECT_EQ(at(), (engine::Vector3{160, 270, 0}));
  ResetGameState();
}

}  // namespace
}  // namespace game

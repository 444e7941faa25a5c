/*
 * Steps moves in frames of 0.25 s and compares the position after each with values worked out by
 * hand. The first test also records in which frame `Done` runs; the others cover stopping,
 * restarting, playing on a destroyed object and starting by itself.
 */
#include "world/SpriteTransition.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene.h"
#include "engine/TestLoop.h"

namespace game {
namespace {

TEST(SpriteTransitionTest, ArrivesAtTheEndAndReportsItAFrameLater) {
  struct Case {
    const char* name;
    engine::Vector2 from, to;
    float velocity, acceleration;
    std::vector<float> xs;  // after Play, then after each frame of 0.25 s
    // The steady move takes 10 / 20 = 0.5 s: it reaches 10 in frame 2, is set to the end in frame
    // 3 and reports in frame 4. Speeding up follows 20 * t * t and needs about 0.71 s, so frame 3,
    // at 0.75 s, shows 11.25.
    int doneAfterFrame;     // -1: never
  } cases[] = {
      {"steady", {0, 0}, {10, 0}, 20, 0, {0, 5, 10, 10, 10, 10}, 4},
      // One frame past the end before it is put there.
      {"speeding up", {0, 0}, {10, 0}, 0, 40, {0, 1.25f, 5, 11.25f, 10, 10, 10}, 5},
      {"already there", {10, 0}, {10, 0}, 5, 0, {10, 10, 10, 10}, 2},
      // Slows to a halt after 2 units: no root, so it is put at the end at once.
      {"halting short", {0, 0}, {10, 0}, 2, -1, {0, 10, 10, 10}, 2},
      {"no speed", {3, 0}, {10, 0}, 0, 0, {3, 3, 3, 3, 3}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::TestLoop loop;
    engine::SceneObject* object = loop.scene().CreateObject("arrow");
    // Off the path in y and z, to show that Play sets the whole position and not just x.
    object->transform().localPosition = {0, 4, 5};
    auto* move = object->AddComponent<SpriteTransition>();
    move->FromPos = c.from;
    move->ToPos = c.to;
    move->Velocity = c.velocity;
    move->Acceleration = c.acceleration;
    int doneAt = -1, doneCount = 0;
    int frame = 0;
    move->Done = [&] {
      // `frame` is captured by reference and declared outside the loop, so this is the number of
      // the step being run.
      doneAt = frame;
      ++doneCount;
    };
    move->Play();
    // Taken before any step: Play itself puts the object at the start.
    std::vector<float> xs{object->transform().localPosition.x};
    EXPECT_EQ(object->transform().localPosition.y, c.from.y);
    EXPECT_EQ(object->transform().localPosition.z, 0);
    for (frame = 1; xs.size() < c.xs.size(); ++frame) {
      loop.Step(0.25f);
      xs.push_back(object->transform().localPosition.x);
    }
    ASSERT_EQ(xs.size(), c.xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-4) << "frame " << i;
    EXPECT_EQ(doneAt, c.doneAfterFrame);
    // Counted as well, so that a second report would be noticed.
    EXPECT_EQ(doneCount, c.doneAfterFrame < 0 ? 0 : 1);
  }
}

TEST(SpriteTransitionTest, StopHoldsItAndPlayingAgainStartsOver) {
  engine::TestLoop loop;
  engine::SceneObject* object = loop.scene().CreateObject("arrow");
  auto* move = object->AddComponent<SpriteTransition>();
  move->ToPos = {10, 0};
  move->Velocity = 20;
  bool done = false;
  move->Done = [&] { done = true; };
  move->Play();
  loop.Step(0.25f);
  move->Stop();
  // Four more frames would be enough for the move to arrive and report. It stays at 20 * 0.25 = 5
  // instead.
  loop.Steps(4, 0.25f);
  EXPECT_EQ(object->transform().localPosition.x, 5);
  EXPECT_FALSE(done);
  move->Play();
  EXPECT_EQ(object->transform().localPosition.x, 0);
  move->Stop();
  engine::Destroy(object);
  // The pointer is still usable because no step has run since Destroy, and the count shows that
  // Play left no sequence behind.
  move->Play();  // going: nothing starts
  EXPECT_EQ(move->sequences().Count(), 0u);
}

TEST(SpriteTransitionTest, AutoPlayStartsOnTheFirstFrame) {
  engine::TestLoop loop;
  engine::SceneObject* object = loop.scene().CreateObject("arrow");
  auto* move = object->AddComponent<SpriteTransition>();
  move->FromPos = {2, 2};
  move->ToPos = {2, 12};
  move->Velocity = 40;
  move->_AutoPlay = true;
  loop.Step(0.25f);
  // The first step runs Start, which only shows the starting point.
  EXPECT_EQ(object->transform().localPosition, (engine::Vector3{2, 2, 0}));
  loop.Step(0.25f);
  // 10 units at 40 a second take 0.25 s, exactly one frame.
  EXPECT_EQ(object->transform().localPosition, (engine::Vector3{2, 12, 0}));
}

}  // namespace
}  // namespace game

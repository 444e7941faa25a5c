/*
 * Steps a zoom in frames of 0.25 s and compares the x scale after each, then expects the exact end
 * scale and no sequence left running.
 */
#include "world/SpriteZoom.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene.h"
#include "engine/TestLoop.h"

namespace game {
namespace {

TEST(SpriteZoomTest, ScalesToTheEndAFramePastItAndStops) {
  // With 0.6 s the elapsed times shown are 0, 0.25, 0.5 and 0.75, so x reaches 1 + 0.75 / 0.6 =
  // 2.25 before the end sets 2.
  struct Case {
    float duration;
    std::vector<float> xs;  // after Play, then after each frame of 0.25 s
  } cases[] = {
      {0.6f, {1, 1 + 0.25f / 0.6f, 1 + 0.5f / 0.6f, 1 + 0.75f / 0.6f, 2, 2}},
      {0, {1, 2, 2}},
  };
  for (const Case& c : cases) {
    engine::TestLoop loop;
    engine::SceneObject* object = loop.scene().CreateObject("icon");
    auto* zoom = object->AddComponent<SpriteZoom>();
    zoom->From = {1, 3};
    zoom->To = {2, 1};
    zoom->Duration = c.duration;
    zoom->Play();
    std::vector<float> xs{object->transform().localScale.x};
    while (xs.size() < c.xs.size()) {
      loop.Step(0.25f);
      xs.push_back(object->transform().localScale.x);
    }
    for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-5) << c.duration << " frame " << i;
    EXPECT_EQ(object->transform().localScale, (engine::Vector3{2, 1, 0}));
    EXPECT_EQ(zoom->sequences().Count(), 0u);
  }
}

}  // namespace
}  // namespace game

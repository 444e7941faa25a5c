#include "world/SwingSprite.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Scene.h"
#include "engine/TestLoop.h"

namespace game {
namespace {

// The view-axis angle after Play, then after each frame of 0.25 s.
std::vector<float> Swing(float duration, int frames) {
  engine::TestLoop loop;
  engine::SceneObject* object = loop.scene().CreateObject("flag");
  auto* swing = object->AddComponent<SwingSprite>();
  swing->From = {0, 0, -30};
  swing->To = {0, 0, 30};
  swing->Duration = duration;
  swing->Play();
  std::vector<float> angles{object->transform().localEulerAngles.z};
  for (int i = 0; i < frames; ++i) {
    loop.Step(0.25f);
    angles.push_back(object->transform().localEulerAngles.z);
  }
  swing->Stop();
  loop.Step(0.25f);
  EXPECT_EQ(object->transform().localEulerAngles.z, angles.back()) << "stopped";
  return angles;
}

TEST(SwingSpriteTest, SwingsThereAndBackUntilStopped) {
  // Each way ends by setting its end, on which the way back starts in the same frame.
  EXPECT_EQ(Swing(1, 8), (std::vector<float>{-30, 0, 30, 30, 0, -30, -30, 0, 30}));
  // Without a duration it still takes a frame a way.
  EXPECT_EQ(Swing(0, 4), (std::vector<float>{-30, 30, -30, 30, -30}));
}

}  // namespace
}  // namespace game

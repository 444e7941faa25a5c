#include "world/FPSCounter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/TestLoop.h"
#include "shell/MainGame.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

TEST(FPSCounterTest, AFrameOfNoTimeKeepsTheLastRate) {
  ResetGameState();
  // What the game reads as it wakes.
  engine::Settings::Instance().LoadTexts(R"({"resourceKey": ")" + std::string(256, 'A') + R"("})");
  {
    engine::TestLoop loop;
    auto* game = loop.scene().CreateObject("MainGame")->AddComponent<MainGame>();
    game->SetEnabled(false);  // its start-up chain is not under test
    loop.scene().CreateObject("FPSCounter")->AddComponent<FPSCounter>();
    struct Frame {
      float dt;
      float fps;
    } frames[] = {
        {0, 0},          // no time yet: no rate
        {0.25f, 8},      // two frames in a quarter second
        {0.25f, 4},
        {0, 4},
        {0, 4},
        {0.5f, 6},       // the frames of no time count with this one
        {0.125f, 8},
    };
    for (const Frame& f : frames) {
      loop.Step(f.dt);
      EXPECT_FALSE(std::isnan(game->FPS));
      EXPECT_FLOAT_EQ(game->FPS, f.fps) << f.dt;
    }
  }
  engine::Settings::Instance().Reset();
  ResetGameState();
}

}  // namespace
}  // namespace game

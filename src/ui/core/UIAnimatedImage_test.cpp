/*
 * Plays animations with different frame counts and repeat ranges in a test loop, checking the
 * frame after each step, the handler calls and the final playing state.
 */
#include "ui/core/UIAnimatedImage.h"

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/TestLoop.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

TEST(UIAnimatedImageTest, FramesRepeatRangesAndEnds) {
  using V = std::vector<int>;
  // In the repeat case, Play shows frame 0, two steps finish the first pass at 2, and the third
  // enters the range at 1. The fifth step wraps back to 1, so six steps count one wrap.
  struct Case {
    const char* name;
    int frames;
    bool repeat;
    int from, to;
    V shown;  // the frame after each step of 0.1 s
    int finished, wraps;
  } cases[] = {
      {"no frames", 0, false, 0, 0, {-1, -1}, 1, 0},
      {"no frames, repeating", 0, true, 0, 2, {-1, -1}, 1, 0},
      {"one pass", 3, false, 0, 0, {1, 2, 2, 2}, 1, 0},
      {"repeat range", 3, true, 1, 3, {1, 2, 1, 2, 1, 2}, 0, 1},
      {"range of no frame", 3, true, 2, 2, {1, 2, 2, 2}, 1, 0},
      {"reversed range", 3, true, 2, 1, {1, 2, 2, 2}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::TestLoop loop;
    auto* animation = loop.scene().CreateObject("glow")->AddComponent<UIAnimatedImage>();
    // The object has no sprite component, so blank frames are enough: Show only records the index.
    animation->Frames.resize(static_cast<std::size_t>(c.frames));
    // Both durations are scaled to give 0.1 s a frame, so one step moves one frame.
    animation->_FirstDuration = 0.1f * static_cast<float>(c.frames);
    animation->_RepeatDuration = 0.1f * static_cast<float>(c.to - c.from);
    animation->_Repeat = c.repeat;
    animation->_RepeatFromID = c.from;
    animation->_RepeatToID = c.to;
    int finished = 0, wraps = 0;
    animation->Finish = [&] { ++finished; };
    animation->CircleCompleted = [&] { ++wraps; };
    animation->Play();
    V shown;
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
      // Slightly longer than a frame, so rounding cannot leave a wait unfinished.
      loop.Step(0.1001f);
      shown.push_back(animation->CurrentFrame());
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(finished, c.finished);
    EXPECT_EQ(wraps, c.wraps);
    EXPECT_EQ(animation->Playing(), c.finished == 0);
  }
  ResetGameState();
}

}  // namespace
}  // namespace game

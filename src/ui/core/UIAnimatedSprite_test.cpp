/*
 * Checks that the loading frame's animation runs only while shown, and that Play starts only with
 * a duration, names and an active object.
 */
#include "ui/core/UIAnimatedSprite.h"

#include <gtest/gtest.h>

#include "shell/RBGlobal.h"
#include "ui/core/PopupTestSupport.h"
#include "ui/core/UILoadingProgress.h"

namespace game {
namespace {

TEST_F(PopupTest, TheLoadingFrameAnimatesOnlyWhileShown) {
  UIAnimatedSprite& busy = *canvas->UILoadingProgress->UIAnimatedSprite_Busy;
  RBGlobal::ShowLoadingFrame("Đang tải...");
  loop.Step(0.01f);
  EXPECT_TRUE(busy.Playing());
  EXPECT_EQ(busy.UIImage->color.a, 1);
  std::vector<int> shown;
  for (int i = 0; i < 5; ++i) {
    shown.push_back(busy.CurrentIndex());
    // A name lasts 0.2 s, so each step moves on by one. The index is read before the step, which
    // makes the fifth reading the wrap back to 0.
    loop.Step(0.21f);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 0})) << "four names over 0.8 s, looping";
  RBGlobal::HideLoadingFrame();
  EXPECT_FALSE(busy.Playing());
  // Zero alpha shows that the animation was stopped: disabling the component alone clears the
  // playing flag but leaves the alpha.
  EXPECT_EQ(busy.UIImage->color.a, 0);
  RBGlobal::ShowLoadingFrame("");
  EXPECT_EQ(busy.CurrentIndex(), 0) << "from the first name again";
}

TEST(UIAnimatedSpriteTest, NothingPlaysWithoutADurationOrNamesOrWhileInactive) {
  engine::TestLoop loop;
  struct Case {
    float duration;
    int names;
    bool active, plays;
  } cases[] = {{1, 2, true, true}, {0, 2, true, false}, {1, 0, true, false}, {1, 2, false, false}};
  // The first case meets all three conditions; each of the others breaks exactly one.
  for (const Case& c : cases) {
    engine::SceneObject* object = loop.scene().CreateObject("busy");
    object->AddComponent<engine::Image>();
    auto* busy = object->AddComponent<UIAnimatedSprite>();
    busy->_Duration = c.duration;
    busy->_SpriteNames.assign(static_cast<std::size_t>(c.names), "n");
    object->SetActive(c.active);
    busy->Play();
    EXPECT_EQ(busy->Playing(), c.plays) << c.duration << " " << c.names << " " << c.active;
  }
}

}  // namespace
}  // namespace game

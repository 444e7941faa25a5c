/*
 * Follows alpha frame by frame through each fade type, then checks the image fallback, the
 * replacing of a running fade and the stop on disabling. Objects are built inactive so that
 * duration, type and repeat are set before activation starts the fade.
 */
#include "world/FadeAnimation.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TestLoop.h"

namespace game {
namespace {

TEST(FadeAnimationTest, FadesByTypeRepeatingWhenAsked) {
  // With 0.5 s per fade and 0.25 s per frame, alpha moves by 0.5 a frame. In the pair, 1 stands
  // twice: one frame reaches it and the next begins the fade out from it. The unknown type keeps
  // the 0.7 the renderer was given.
  struct Case {
    const char* name;
    FadeType type;
    bool repeat;
    std::vector<float> alphas;  // once enabled, then after each frame of 0.25 s
  } cases[] = {
      {"in", FadeType::FadeIn, false, {0, 0.5f, 1, 1, 1}},
      {"out", FadeType::FadeOut, false, {1, 0.5f, 0, 0, 0}},
      // The end is set, and the next round starts from the start in the same frame.
      {"out again", FadeType::FadeOut, true, {1, 0.5f, 0, 1, 0.5f}},
      {"in and out", FadeType::FadeInAndFadeOut, false, {0, 0.5f, 1, 1, 0.5f, 0, 0, 0}},
      {"in and out again", FadeType::FadeInAndFadeOut, true, {0, 0.5f, 1, 1, 0.5f, 0, 0, 0.5f}},
      {"unknown", static_cast<FadeType>(3), false, {0.7f, 0.7f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::TestLoop loop;
    engine::SceneObject* object = loop.scene().CreateObject("glow");
    object->SetActive(false);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->color = {0.2f, 0.4f, 0.6f, 0.7f};
    auto* fade = object->AddComponent<FadeAnimation>();
    fade->_Duration = 0.5f;
    fade->_Type = c.type;
    fade->_Repeat = c.repeat;
    object->SetActive(true);
    // Read before any frame has run, because enabling already shows the fade's first alpha.
    std::vector<float> alphas{renderer->color.a};
    while (alphas.size() < c.alphas.size()) {
      loop.Step(0.25f);
      alphas.push_back(renderer->color.a);
    }
    EXPECT_EQ(alphas, c.alphas);
    EXPECT_EQ(renderer->color.r, 0.2f);  // the colour is kept
  }
}

TEST(FadeAnimationTest, FadesTheImageWithoutASpriteAndStopsWhenDisabled) {
  engine::TestLoop loop;
  engine::SceneObject* object = loop.scene().CreateObject("panel");
  object->SetActive(false);
  auto* image = object->AddComponent<engine::Image>();
  auto* fade = object->AddComponent<FadeAnimation>();
  fade->_Duration = 1;
  object->SetActive(true);
  loop.Step(0.25f);
  EXPECT_EQ(image->color.a, 0.25f);
  fade->FadeOut();  // what ran stops
  // The new fade shows its start at once, so alpha jumps from 0.25 to 1 without a frame.
  EXPECT_EQ(image->color.a, 1);
  loop.Step(0.25f);
  EXPECT_EQ(image->color.a, 0.75f);
  fade->SetEnabled(false);
  // Had the fade gone on, two more frames would have brought alpha down to 0.25.
  loop.Steps(2, 0.25f);
  EXPECT_EQ(image->color.a, 0.75f);
  // Enabled again, its type starts over.
  fade->SetEnabled(true);
  // The type is still the default FadeIn, so enabling starts from 0 although FadeOut ran last.
  EXPECT_EQ(image->color.a, 0);
}

}  // namespace
}  // namespace game

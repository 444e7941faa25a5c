#include "shell/Object2DFactory.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

struct Object2DFactoryTest : ::testing::Test {
  Object2DFactoryTest() { RBDebug::EnableDebug = true; }
  ~Object2DFactoryTest() override {
    engine::Templates::Reset();
    ResetGameState();
  }
  engine::TestLoop loop;
  engine::CapturedLog log{"object2d_factory"};
};

TEST_F(Object2DFactoryTest, MakesFromTheObjectTemplatesFolder) {
  ASSERT_TRUE(engine::Templates::Register("Talvor/Templates/Object/Effect", [](engine::SceneObject& root) {
    root.AddComponent<engine::SpriteRenderer>();
  }));
  auto* effect = Object2DFactory::Make<engine::SpriteRenderer>("Effect");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->gameObject().name(), "Effect");
  EXPECT_EQ(effect->gameObject().transform().parent(), nullptr);

  EXPECT_EQ(Object2DFactory::MakeFromTemplate("DebugObject"), nullptr);
  EXPECT_NE(log.Text("Error").find("No template named 'Talvor/Templates/Object/DebugObject'"), std::string::npos);
  // An instance without the component asked for is not left behind.
  ASSERT_TRUE(engine::Templates::Register("Talvor/Templates/Object/Bare", [](engine::SceneObject&) {}));
  EXPECT_EQ(Object2DFactory::Make<engine::SpriteRenderer>("Bare"), nullptr);
  loop.Step();
  EXPECT_EQ(loop.scene().Find("Bare"), nullptr);
  EXPECT_NE(log.Text("Error").find("Talvor/Templates/Object/Bare lacks the component"), std::string::npos);
}

TEST_F(Object2DFactoryTest, PreviewsStandTwoHundredApartAndWrapBeforeTwoMillion) {
  engine::SceneObject* preview = loop.scene().CreateObject("preview");
  std::vector<float> xs;
  for (int i = 0; i < 10001; ++i) {
    Object2DFactory::PlacePreview(*preview);
    xs.push_back(preview->transform().position().x);
    EXPECT_EQ(preview->transform().position().y, 0);
  }
  EXPECT_EQ(xs[0], 0);
  EXPECT_EQ(xs[1], 200);
  EXPECT_EQ(xs[2], 400);
  EXPECT_EQ(xs[9999], 1999800);  // the 10,000th
  EXPECT_EQ(xs[10000], 200);
  EXPECT_EQ(Object2DFactory::FakeRolePosX, 400);
}

}  // namespace
}  // namespace game

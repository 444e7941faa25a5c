/*
 * Checks markers made through RBGlobal::ShowDebugObjectAtPos: their depth, the limits on size and
 * life, the moment they go, and the error logged without a template. The fixture sets the debug
 * switch and registers the templates before each test, and Shown looks the marker up by its object
 * name. Tests that watch a marker disappear hold it by handle, which turns empty once the object
 * is destroyed.
 */
#include "world/DebugObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "shell/Object2DFactory.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

struct DebugObjectTest : ::testing::Test {
  DebugObjectTest() {
    RBDebug::EnableDebug = true;
    Object2DFactory::RegisterTemplates();
  }
  ~DebugObjectTest() override {
    engine::Templates::Reset();
    ResetGameState();
  }
  DebugObject* Shown(int x, int y, int size, float life) {
    RBGlobal::ShowDebugObjectAtPos(x, y, size, life);
    engine::SceneObject* o = loop.scene().Find("DebugObject");
    return o ? o->GetComponent<DebugObject>() : nullptr;
  }
  engine::TestLoop loop;
  engine::CapturedLog log{"debug_object"};
};

TEST_F(DebugObjectTest, LowerMarkersDrawInFrontAndAZeroLifeEndsOnTheNextFrame) {
  engine::Handle<DebugObject> marker = Shown(100, 5000, 32, 0);
  ASSERT_TRUE(marker);
  loop.Step();  // starts
  ASSERT_TRUE(marker);
  // The z is the y over 10000, so 5000 gives 0.5.
  EXPECT_EQ(marker->transform().position(), (engine::Vector3{100, 5000, 0.5f}));
  EXPECT_EQ(marker->_Renderer->DrawnSize(), (engine::Vector2{32, 32}));
  // The wait of zero seconds began in the first frame and ends in this one.
  loop.Step();
  EXPECT_FALSE(marker);
  EXPECT_EQ(loop.scene().Find("DebugObject"), nullptr);
}

TEST_F(DebugObjectTest, ABadLifeOrSizeCountsAsZero) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    int size;
    float life;
    int drawnSize;
    float lifeTime;
  } cases[] = {{-5, -1, 0, 0}, {8, nan, 8, 0}, {0, -0.5f, 0, 0}, {3, 2.5f, 3, 2.5f}};
  // The first three cases hold a negative or NaN value that must become 0; 3 and 2.5 are in range
  // and must pass unchanged.
  for (const Case& c : cases) {
    DebugObject* marker = Shown(0, 0, c.size, c.life);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Size(), c.drawnSize) << c.size;
    EXPECT_EQ(marker->_Renderer->DrawnSize().x, c.drawnSize) << c.size;
    EXPECT_EQ(marker->LifeTime(), c.lifeTime) << c.life;
    engine::Destroy(&marker->gameObject());
    // The step lets the destruction finish, so the next case's search by name cannot meet this
    // marker.
    loop.Step();
  }
}

TEST_F(DebugObjectTest, LivesItsSeconds) {
  engine::Handle<DebugObject> marker = Shown(0, 0, 4, 1);
  // This step starts the marker, so its own 0.25 s does not count towards the life of 1 s. Three
  // more make 0.75 s, and the two after that carry it past the end.
  loop.Step(0.25f);
  loop.Steps(3, 0.25f);
  EXPECT_TRUE(marker);  // 0.75 s since its start
  loop.Steps(2, 0.25f);
  EXPECT_FALSE(marker);
}

TEST_F(DebugObjectTest, NoMarkerWithoutItsTemplate) {
  engine::Templates::Reset();
  RBGlobal::ShowDebugObjectAtPos(1, 2, 3, 4);
  EXPECT_NE(log.Text("Error").find("Talvor/Templates/Object/DebugObject"), std::string::npos);
  loop.Step();
  EXPECT_EQ(loop.scene().Find("DebugObject"), nullptr);
}

}  // namespace
}  // namespace game

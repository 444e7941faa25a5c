/*
 * Checks the conversion between world and minimap positions, first with explicit sizes and then
 * with those of the current map, and the object that mirrors a scene object on the minimap. The
 * tests publish map data, a map view, a role and map records through globals, which the fixture
 * resets afterwards. The mirror test advances the scene with the test loop and compares positions
 * after each step.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/Loader.h"
#include "data/MapRecords.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"
#include "world/GMapData.h"
#include "world/Map.h"
#include "world/WorldNavigationMapObject.h"

namespace game {
namespace {

struct NavigationMapTest : ::testing::Test {
  // The body runs before the loop member is destroyed, so the globals are reset while the scene
  // they may point into still exists.
  ~NavigationMapTest() override {
    engine::Templates::Reset();
    ResetGameState();
  }
  engine::TestLoop loop;
};

TEST_F(NavigationMapTest, WorldAndPicturePositionsConvertBothWays) {
  const engine::Vector2 real{4000, 3000};
  // The axes scale differently, by 10 and by 12, so a mix-up of width and height would show.
  const engine::Vector2 picture{400, 250};
  engine::Vector2 onMap = RBGlobal::WorldPositionToWorldNavigationMapPosition({1234, 600}, real, picture);
  EXPECT_FLOAT_EQ(onMap.x, 123.4f);
  EXPECT_FLOAT_EQ(onMap.y, 50);
  engine::Vector2 back = RBGlobal::WorldNavigationMapPositionToWorldPosition(onMap, real, picture);
  EXPECT_FLOAT_EQ(back.x, 1234);
  EXPECT_FLOAT_EQ(back.y, 600);
}

TEST_F(NavigationMapTest, WithoutASizeEitherWayGivesTheZeroPoint) {
  // The rows put a zero in each of the four sides at least once, so every part of the size check
  // is exercised.
  const engine::Vector2 sizes[][2] = {
      {{0, 3000}, {400, 250}}, {{4000, 3000}, {400, 0}}, {{}, {}}, {{4000, 0}, {0, 250}}};
  for (const auto& s : sizes) {
    EXPECT_EQ(RBGlobal::WorldPositionToWorldNavigationMapPosition({10, 20}, s[0], s[1]), (engine::Vector2{}));
    EXPECT_EQ(RBGlobal::WorldNavigationMapPositionToWorldPosition({10, 20}, s[0], s[1]), (engine::Vector2{}));
  }
  // The current map: none at all, then one without a minimap picture.
  EXPECT_EQ(RBGlobal::WorldPositionToWorldNavigationMapPosition({10, 20}), (engine::Vector2{}));
  // Now the real size is known, but there is still no map view, so the picture size stays zero.
  Global::CurrentMapData = std::make_shared<GMapData>();
  Global::CurrentMapData->RealMapSize = {4000, 3000};
  EXPECT_EQ(RBGlobal::WorldNavigationMapPositionToWorldPosition({10, 20}), (engine::Vector2{}));
}

TEST_F(NavigationMapTest, TheCurrentMapConvertsByItsViewsMinimapPictureWhileItHoldsOne) {
  Global::CurrentMapData = std::make_shared<GMapData>();
  Global::CurrentMapData->RealMapSize = {4000, 3000};
  Map* view = loop.scene().CreateObject("Empty Scene")->AddComponent<Map>();
  Global::CurrentMap = view;
  // Only the 400 x 250 rect matters to the conversion. The test keeps its own reference so that it
  // can destroy the sprite while the view's handle is still set.
  auto minimap = std::make_shared<engine::Sprite>("Minimap", nullptr, engine::PixelRect{0, 0, 400, 250}, 0.f, 0.f);
  view->LocalMapSprite = engine::AssetHandle<engine::Sprite>(minimap);
  engine::Vector2 onMap = RBGlobal::WorldPositionToWorldNavigationMapPosition({1234, 600});
  EXPECT_FLOAT_EQ(onMap.x, 123.4f);
  EXPECT_FLOAT_EQ(onMap.y, 50);
  engine::Vector2 back = RBGlobal::WorldNavigationMapPositionToWorldPosition({123.4f, 50});
  EXPECT_FLOAT_EQ(back.x, 1234);
  EXPECT_FLOAT_EQ(back.y, 600);
  // The view still holds its handle, yet a destroyed picture must count as none, and both
  // directions fall back to the zero point.
  minimap->Destroy();  // released with its view's map
  EXPECT_EQ(RBGlobal::WorldPositionToWorldNavigationMapPosition({1234, 600}), (engine::Vector2{}));
  EXPECT_EQ(RBGlobal::WorldNavigationMapPositionToWorldPosition({123.4f, 50}), (engine::Vector2{}));
}

TEST_F(NavigationMapTest, TheMirrorFollowsOnlyOnAMapWithAMinimap) {
  GameInstance::Init();
  auto role = std::make_shared<RoleData>();
  // The role's map code must equal the ID of the record set below, or the mirror would find no map
  // to ask about.
  role->set_mapcode(5);
  GameInstance::Game->CurrentSession.roleData = role;
  Global::CurrentMapData = std::make_shared<GMapData>();
  Global::CurrentMapData->RealMapSize = {4000, 3000};
  engine::SceneObject* reference = loop.scene().CreateObject("Monster");
  // The depth of 7 must not carry over: a following mirror is expected at z = 0.
  reference->transform().localPosition = {400, 300, 7};
  auto* mirror = loop.scene().CreateObject("Mirror")->AddComponent<WorldNavigationMapObject>();
  mirror->ReferenceObject = reference;
  const engine::Vector3 parked{5, 6, 7};

  struct Case {
    const char* what;
    bool record;
    bool showMiniMap;
    bool followed;
  } cases[] = {{"no record", false, false, false},
               {"no minimap", true, false, false},
               {"minimap", true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Records outlive a pass of the loop, so each case starts from an empty table.
    Loader::Maps.Clear();
    if (c.record) {
      Config::Map record;
      record.ID = 5;
      record.ShowMiniMap = c.showMiniMap;
      Loader::Maps.Set(5, record);
    }
    // Parked again for each case, so a mirror that does not follow is recognised by an unchanged
    // position.
    mirror->transform().localPosition = parked;
    loop.Step();
    // No map view is set in this test, so this is the zero point. It still differs from the parked
    // position, which is enough to tell following from staying.
    engine::Vector2 expected = RBGlobal::WorldPositionToWorldNavigationMapPosition({400, 300});
    const engine::Vector3 want = c.followed ? engine::Vector3{expected.x, expected.y, 0} : parked;
    EXPECT_EQ(mirror->transform().localPosition, want);
  }
  // A reference that is gone leaves the mirror where it is.
  engine::Destroy(reference);
  // One step passes after the destruction before the mirror is parked, so only the later step is
  // judged. The last record still allows following, which leaves the missing reference as the
  // reason to stay.
  loop.Step();
  mirror->transform().localPosition = parked;
  loop.Step();
  EXPECT_EQ(mirror->transform().localPosition, parked);
}

}  // namespace
}  // namespace game

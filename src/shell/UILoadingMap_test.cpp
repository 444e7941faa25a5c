/*
 * Exercises the map-loading screen through Super: replacing one screen by another, finishing a
 * first and a later map, and the progress texts. The fixture supplies a game session with a role,
 * from which the map code and leader position come. Tests reach the map through Global::CurrentMap
 * and call its Finish and ReportProgress callbacks themselves, which fixes the moment and the
 * values of each report.
 */
#include "shell/UILoadingMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/FirstScene.h"
#include "shell/Global.h"
#include "shell/ResetGameState.h"
#include "shell/Super.h"
#include "ui/core/CanvasManager.h"
#include "ui/screen/PlayZone.h"
#include "world/Map.h"

namespace game {
namespace {

// The constructor body runs after the loop, root and canvas exist. The role must be in the session
// before a test shows the screen: its map code 5 and position (100, 200) are the values expected
// later.
struct UILoadingMapTest : ::testing::Test {
  UILoadingMapTest() {
    Super::RegisterTemplates();
    GameInstance::Game = std::make_shared<TCPGame>();
    auto role = std::make_shared<RoleData>();
    role->set_mapcode(5);
    role->set_posx(100);
    role->set_posy(200);
    GameInstance::Game->CurrentSession.roleData = role;
  }
  ~UILoadingMapTest() override {
    ResetGameState();
    engine::Templates::Reset();
  }

  // The map-loading screens on the dynamic layer, destroyed or not.
  int ScreensShown() const {
    int n = 0;
    // Each comparison adds 1 for a child that carries the screen and 0 for another.
    for (engine::Transform* child : canvas->DynamicUIRoot->transform().children())
      n += child->gameObject().GetComponent<UILoadingMap>() != nullptr;
    return n;
  }

  engine::TestLoop loop;
  engine::SceneObject* root = loop.scene().CreateObject("Scene");
  CanvasManager* canvas = FirstScene::BuildMainCanvas(*root);
  UILoadingMap::WorkFinishedHandler nothing = [](engine::Component*, const EventArgs&) {};
};

TEST_F(UILoadingMapTest, ASecondScreenReplacesTheFirstAndKeepsItsReferenceOverTheDeferredDestruction) {
  Super::ShowLoadingMap(nothing);
  UILoadingMap* first = Super::CurrentLoadingMap.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->MapCode, 5);
  Super::ShowLoadingMap(nothing);
  UILoadingMap* second = Super::CurrentLoadingMap.get();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_TRUE(first->gameObject().destroyed()) << "the old screen is removed first";
  // The first screen's OnDestroy runs when the second is already current, so its cleanup must not
  // clear a reference that now belongs to the second.
  loop.Step();  // the old screen's destruction runs here
  EXPECT_EQ(Super::CurrentLoadingMap.get(), second);
  // Destroyed screens count as well, so 1 shows that the first has left the layer and is not
  // merely marked.
  EXPECT_EQ(ScreensShown(), 1);
  loop.Step();  // the second load replaced the first one's scene root
  ASSERT_TRUE(Global::CurrentMap);
  EXPECT_EQ(Global::CurrentMap->MapCode, 5);
  EXPECT_EQ(Global::CurrentMap->LeaderPosition, (engine::Vector2{100, 200}));
  EXPECT_EQ(Global::CurrentMap->gameObject().name(), "Empty Scene");
  EXPECT_EQ(Global::CurrentMap->transform().parent()->gameObject().name(), "Scene 2D Root");

  Super::DestroyLoadingMap();
  loop.Step();
  EXPECT_FALSE(Super::CurrentLoadingMap);
  EXPECT_EQ(ScreensShown(), 0);
}

// The first finished map creates the PlayZone and drops the login scene; a later one must reuse
// that PlayZone. Both runs share one counter, so it goes from 1 to 2 when each Finish reaches the
// handler once.
TEST_F(UILoadingMapTest, TheFirstMapCreatesTheGameScreenAndALaterOneAsksIt) {
  Super::LoadLoginScene();
  ASSERT_TRUE(Super::LoginScene);
  int finished = 0;
  engine::Component* finishedBy = nullptr;
  auto count = [&](engine::Component* sender, const EventArgs&) {
    ++finished;
    finishedBy = sender;
  };
  Super::ShowLoadingMap(count);
  UILoadingMap* screen = Super::CurrentLoadingMap.get();
  // No step is needed before this check: with no earlier scene root to remove, the load creates
  // its map within the call.
  ASSERT_TRUE(Global::CurrentMap && Global::CurrentMap->Finish);
  Global::CurrentMap->Finish();
  PlayZone* zone = PlayZone::GlobalPlayZone();
  ASSERT_NE(zone, nullptr);
  EXPECT_EQ(zone->gameObject().name(), "PlayZone");
  EXPECT_FALSE(Super::LoginScene) << "the login scene goes with the first map";
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(finishedBy, screen);
  loop.Step();

  // Capturing starts before the second screen is shown, so the PlayZone line logged for the later
  // map falls inside it.
  engine::CapturedLog log("later_map");
  Super::ShowLoadingMap(count);
  // This time an old scene root exists. The steps let it be destroyed and the new map take its
  // place; without them CurrentMap would not yet be the second screen's map.
  loop.Steps(2);
  ASSERT_TRUE(Global::CurrentMap && Global::CurrentMap->Finish);
  Global::CurrentMap->Finish();
  loop.Step();
  EXPECT_EQ(PlayZone::GlobalPlayZone(), zone) << "no second game screen";
  EXPECT_NE(log.Text("Log").find("PlayZone.LoadScene: map 5 at (100, 200), direction 0"), std::string::npos)
      << log.Text("Log");
  EXPECT_EQ(finished, 2);
}

TEST_F(UILoadingMapTest, TheLoaderTextsShowOnlyWithDebugOn) {
  const char* kFixed = "Đang tải tài nguyên bản đồ, xin chờ giây lát...";
  // Both passes expect "40%" and a slider value of 0.4; only the loader's own text depends on the
  // flag. The second pass also loads over the scene root left by the first.
  for (bool debug : {true, false}) {
    Super::ShowLoadingMap(nothing);
    UILoadingMap* screen = Super::CurrentLoadingMap.get();
    ASSERT_NE(screen, nullptr);
    loop.Step();
    EXPECT_EQ(screen->UIText_ProgressBarText->text(), kFixed) << debug;
    EXPECT_EQ(screen->UIText_ProgresBarPercentText->text(), "0%") << debug;
    // Set after the step, so the fixed text is checked first and the flag decides only what the
    // report below changes.
    screen->EnableDebug = debug;
    ASSERT_TRUE(Global::CurrentMap && Global::CurrentMap->ReportProgress);
    Global::CurrentMap->ReportProgress(40, "Đang đọc dữ liệu bản đồ");
    EXPECT_EQ(screen->UIText_ProgressBarText->text(), debug ? "Đang đọc dữ liệu bản đồ" : kFixed) << debug;
    EXPECT_EQ(screen->UIText_ProgresBarPercentText->text(), "40%") << debug;
    EXPECT_FLOAT_EQ(screen->UISlider_ProgressBar->value(), 0.4f) << debug;
  }
}

}  // namespace
}  // namespace game

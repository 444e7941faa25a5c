#include "world/Map.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Loader.h"
#include "data/MapRecords.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/FirstScene.h"
#include "shell/Global.h"
#include "shell/ResetGameState.h"
#include "shell/Super.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/MessageBox/UIMessageBox.h"
#include "ui/core/PopupTemplates.h"

namespace game {
namespace {

// The map-loading screen of the role's map 5, its map finishing into a counter.
struct MapLoadTest : ::testing::Test {
  MapLoadTest() {
    Super::RegisterTemplates();
    RegisterPopupTemplates();
    canvas = FirstScene::BuildMainCanvas(*loop.scene().CreateObject("Scene"));
    GameInstance::Game = std::make_shared<TCPGame>();
    auto role = std::make_shared<RoleData>();
    role->set_mapcode(5);
    GameInstance::Game->CurrentSession.roleData = role;
  }
  ~MapLoadTest() override {
    ResetGameState();
    engine::Templates::Reset();
  }
  void Show() {
    Super::ShowLoadingMap([this](engine::Component*, const EventArgs&) { ++finished; });
    loop.Step(0.01f);  // the load starts
  }

  engine::TestLoop loop;
  CanvasManager* canvas = nullptr;
  int finished = 0;
};

TEST_F(MapLoadTest, AMapWithItsRecordFinishesAfterATenthOfASecondAndClosesItsScreen) {
  Config::Map record;
  record.ID = 5;
  record.Name = "Trấn Nam Phong";
  Loader::Maps.Set(5, record);
  Show();
  ASSERT_TRUE(Global::CurrentMap);
  UILoadingMap* screen = Super::CurrentLoadingMap.get();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(Global::CurrentMap->Name, "Trấn Nam Phong");
  EXPECT_EQ(screen->UIText_DecorationText->text(), "Trấn Nam Phong");
  EXPECT_EQ(screen->UIText_ProgresBarPercentText->text(), "100%");
  EXPECT_EQ(screen->UIText_ProgressBarText->text(), "Đọc dữ liệu bản đồ hoàn tất");
  loop.Step(0.05f);
  EXPECT_EQ(finished, 0) << "not before 0.1 s";
  loop.Steps(3, 0.03f);
  EXPECT_EQ(finished, 1);
  loop.Step(0.01f);
  EXPECT_FALSE(Super::CurrentLoadingMap) << "the screen closes once the map is done";
  loop.Steps(20, 0.05f);
  EXPECT_EQ(finished, 1);
}

TEST_F(MapLoadTest, AMapWithoutARecordShowsTheFatalBoxAndNeverFinishes) {
  Show();
  loop.Steps(10, 0.05f);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(Super::CurrentLoadingMap) << "the screen stays behind the box";
  UI::MessageBox::UIMessageBox* box = canvas->UIMessageBox.get();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->Visible());
  EXPECT_EQ(box->Title, "Lỗi nghiêm trọng");
  EXPECT_EQ(box->Content,
            "Không thể tải bản đồ ID = 5. Hãy thoát Game, thử lại hoặc liên hệ với hỗ trợ để được giúp đỡ!");
  EXPECT_TRUE(box->ShowButtonOK);
  EXPECT_EQ(Global::CurrentMap->Name, "");
}

}  // namespace
}  // namespace game

/*
 * Drives a gate's view through a running scene and watches what comes out: its transform and
 * widgets, the packets sent, the notices shown and the error log. A shared fixture builds the
 * interface pool and canvases, then loads a map whose gates supply the views. Timing is counted in
 * frames of 0.05 s, so the 2 s proximity period is 40 frames and the 0.2 s background period is 4.
 * Tests move the leader, step the loop past a period, then read the result.
 */
#include "world/objects/Teleport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Label.h"
#include "net/proto/WorldRecords.pb.h"
#include "shell/RBUIElementPoolManager.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/UINotificationTip.h"
#include "world/GMapData.h"
#include "world/GTeleport.h"
#include "world/GroupColor.h"
#include "world/SceneTestSupport.h"
#include "world/objects/HeadWidgets.h"
#include "world/objects/MonsterAnimation2D.h"

namespace game {
namespace {

using testing::SceneWorld;
using enum TCPGameServerCmds;

// The sample map's gates: key 1 at (80, 1800) to map 1 (level 1), key 2 at (4700, 3500) to map 101
// (level 30); both of radius 80. The leader is of level 5.
struct TeleportWorld : SceneWorld {
  CanvasManager* canvas = nullptr;

  TeleportWorld() {
    RegisterHeadWidgetTemplates();
    auto* ui = loop.scene().CreateObject("UIPool")->AddComponent<RBUIElementPoolManager>();
    ui->Models = HeadWidgetPoolModels();
    ui->MaxSpawnEachFrame = -1;
    engine::SceneObject* root = loop.scene().CreateObject("Scene");
    canvas = FirstScene::BuildMainCanvas(*root);
    FirstScene::BuildMinimapCanvas(*root);
    canvas->UINotificationTip->SetMaxCapacity(100);
    // Level 5 meets gate 1's level 1 and misses gate 2's level 30, so one leader serves both the
    // request and the refusal tests.
    role->set_level(5);
    Step();
    LoadMap();
    Step();
  }

  // Null when no listed gate has the key or when that gate has no view, so callers assert on the
  // result before using it.
  Teleport* Gate(int key) {
    for (const auto& gate : scene().TeleportList) {
      if (gate->Key == key && gate->Role2D()) return gate->Role2D()->GetComponent<Teleport>();
    }
    return nullptr;
  }
  void PlaceLeader(int x, int y) { scene().Leader->SetCoordinate({x, y}); }
  std::vector<SCMapChange> Requests() const {
    std::vector<SCMapChange> list;
    // The entry is added before its payload is parsed, so the list is as long as the number of
    // packets sent.
    for (const auto& s : SentOf(CMD_SPR_MAPCHANGE)) list.emplace_back().ParseFromString(s.payload);
    return list;
  }
  // A snapshot of the lines held right now; entries without a text element are skipped.
  std::vector<std::string> Notifications() const {
    std::vector<std::string> texts;
    for (const auto& line : canvas->UINotificationTip->listContents()) {
      if (line && line->UIText) texts.push_back(line->UIText->text());
    }
    return texts;
  }
};

TEST(TeleportTest, AGateStandsWithItsNameOverItAndOnTheMinimap) {
  TeleportWorld w;
  w.Step(5);
  Teleport* view = w.Gate(1);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->gameObject().name(), "Teleport1");
  EXPECT_EQ(view->transform().localPosition.x, 80);
  EXPECT_FLOAT_EQ(view->transform().localPosition.z, 1800 / 10000.0f) << "depth from the background loop";
  EXPECT_EQ(view->Data.ID, 1);
  EXPECT_EQ(view->Data.ToMapID, 1);
  EXPECT_EQ(view->Data.ToMapPosition, (engine::Vector2{6200, 2400}));
  EXPECT_EQ(view->Data.Radius, 80);
  EXPECT_EQ(view->Data.ResID, "passerby164");
  ASSERT_NE(view->animation.get(), nullptr);
  EXPECT_EQ(view->animation->ResID(), "passerby164");
  ASSERT_TRUE(view->UIHeader);
  EXPECT_EQ(view->UIHeader->UIText_Name->text(), "Về Thành Bắc Sơn");
  EXPECT_TRUE(view->UIHeader->gameObject().activeSelf());
  ASSERT_TRUE(view->UIMinimapReference);
  EXPECT_EQ(view->UIMinimapReference->SpriteName(), "Teleport Icon");
  EXPECT_EQ(view->MinimapIconSize, (engine::Vector2{250, 250}));

  // Disabled, both widgets hide; the gate's removal gives everything back.
  view->gameObject().SetActive(false);
  // No step lies between disabling and these checks, so hiding must happen at once, while showing
  // again is given two frames.
  EXPECT_FALSE(view->UIHeader->gameObject().activeSelf());
  EXPECT_FALSE(view->UIMinimapReference->gameObject().activeSelf());
  view->gameObject().SetActive(true);
  w.Step(2);
  EXPECT_TRUE(view->UIHeader->gameObject().activeSelf()) << "shown again a frame after enabling";
  // Set by hand, since a level 5 leader never earns the warning at gate 1.
  view->warned = true;
  // Relies on gate 1 being first in the list. The view goes back to its pool instead of being
  // deleted, so the pointer can still be read below.
  w.scene().TeleportList[0]->Destroy();
  EXPECT_FALSE(view->gameObject().activeSelf());
  EXPECT_FALSE(view->UIHeader);
  EXPECT_FALSE(view->warned) << "a pooled view forgets its warning";
  EXPECT_EQ(view->Data.ID, 0);
  EXPECT_EQ(w.scene().TeleportList[0]->Role2D(), nullptr);
}

TEST(TeleportTest, TheLeaderWithinTheRadiusAsksForTheMapChangeEveryTwoSeconds) {
  TeleportWorld w;
  // Outside every radius: nothing, ever.
  w.PlaceLeader(80 + 81, 1800);
  // x = 161 is 81 from the gate, one past the radius; 100 frames are 5 s, long enough for two
  // checks.
  w.Step(100);
  EXPECT_TRUE(w.Requests().empty());

  // Inside: one request per period, the first within one period.
  w.PlaceLeader(80 + 48, 1800 + 64);  // 80 away: on the edge still counts
  std::vector<int> frames;
  // Three requests need about 41 + 40 + 40 = 121 frames, so the limit of 200 only ends a failing
  // run.
  for (int frame = 1; frame <= 200 && frames.size() < 3; ++frame) {
    std::size_t before = w.SentOf(CMD_SPR_MAPCHANGE).size();
    w.Step();
    if (w.SentOf(CMD_SPR_MAPCHANGE).size() > before) frames.push_back(frame);
  }
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_LE(frames[0], 41);
  for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_NEAR(frames[i] - frames[i - 1], 40, 1) << i;
  // Role 1, gate 1, to map 1 at (6200, 2400): tags 1 to 5, the points as two-byte varints.
  const std::string bytes("\x08\x01\x10\x01\x18\x01\x20\xb8\x30\x28\xe0\x12", 12);
  // The varint b8 30 is 56 + 48 * 128 = 6200, and e0 12 is 96 + 18 * 128 = 2400.
  for (const auto& sent : w.SentOf(CMD_SPR_MAPCHANGE)) EXPECT_EQ(sent.payload, bytes);
  EXPECT_TRUE(w.Notifications().empty());
}

TEST(TeleportTest, ALeaderBelowTheLevelIsToldOnceUntilItLeavesTheRadius) {
  TeleportWorld w;
  const std::string notice = "Bản đồ này yêu cầu nhân vật đạt cấp 30 trở lên.";
  // The tip's lines fade: count them as they come.
  std::vector<std::string> told;
  // Compares the lines before and after every single frame, so a line that has faded by the end is
  // still in the tally.
  auto steps = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      std::size_t before = w.Notifications().size();
      w.Step();
      std::vector<std::string> now = w.Notifications();
      for (std::size_t k = before; k < now.size(); ++k) told.push_back(now[k]);
    }
  };
  w.PlaceLeader(4700, 3500);
  steps(130);  // three checks inside
  EXPECT_EQ(told, std::vector<std::string>{notice});
  // 200 away from the gate, and 45 frames hold at least one check, which clears the warning. The
  // next place is about 14 away, so the notice comes a second time.
  w.PlaceLeader(4700, 3300);
  steps(45);
  w.PlaceLeader(4690, 3510);
  steps(45);
  EXPECT_EQ(told, (std::vector<std::string>{notice, notice}));
  EXPECT_TRUE(w.Requests().empty());
}

TEST(TeleportTest, AGateKeyThatNamesNoGateIsLoggedAndAsksNothing) {
  TeleportWorld w;
  Teleport* view = w.Gate(1);
  ASSERT_NE(view, nullptr);
  // Only the key changes: the view stays where gate 1 stands, so the leader is still found within
  // the radius and the lookup of key 9 is what fails.
  view->Data.ID = 9;
  w.PlaceLeader(80, 1800);
  w.Step(45);
  EXPECT_TRUE(w.Requests().empty());
  EXPECT_NE(w.log.Text("Error").find("Not found Teleport9."), std::string::npos) << w.log.Text("Error");
}

TEST(TeleportTest, AGateOnAnOddCoverLabelIsHalfSeen) {
  TeleportWorld w;
  Teleport* view = w.Gate(1);
  ASSERT_NE(view, nullptr);
  GMapData& map = *w.scene().CurrentMapData;
  // Dividing the gate's position by the cell size gives the cell it stands in. The live map is
  // edited, and five frames let a background pass pick up the label.
  map.BlurPositions.Set(80 / map.GridSizeX, 1800 / map.GridSizeY, 3);
  w.Step(5);
  EXPECT_FLOAT_EQ(view->groupColor->Alpha(), 0.5f);
  map.BlurPositions.Set(80 / map.GridSizeX, 1800 / map.GridSizeY, 2);
  w.Step(5);
  EXPECT_FLOAT_EQ(view->groupColor->Alpha(), 1.0f);
}

}  // namespace
}  // namespace game

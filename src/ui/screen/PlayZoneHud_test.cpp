#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "autoplay/RBAutoFightManager.h"
#include "data/MapRecords.h"
#include "engine/JoyStick.h"
#include "ui/hud/UIBottomBar.h"
#include "ui/hud/UIChatBoxMini.h"
#include "ui/hud/UIEventBroadboardMini.h"
#include "ui/hud/UIJoyStick.h"
#include "ui/hud/UIMiniTaskAndTeamFrame.h"
#include "ui/hud/UINearbyEnemyPlayer.h"
#include "ui/hud/UINearbyPlayer.h"
#include "ui/hud/UIPetPart.h"
#include "ui/hud/UIRadarMap.h"
#include "ui/hud/UIShortcutNPCTalk.h"
#include "ui/hud/UISpecialChatBox.h"
#include "ui/hud/UISpecialEventButtons.h"
#include "ui/hud/UIStreakKillNotification.h"
#include "ui/hud/UITopFunctionButtons.h"
#include "ui/screen/PlayZoneHudTestSupport.h"

namespace game {
namespace {

using namespace game::testing;
using Layer = CanvasManager::Layer;
using Made = std::pair<std::string, Layer>;

std::string MapNameOf(int mapCode) {
  const Config::Map* map = Loader::Maps.Find(mapCode);
  return map ? map->Name : std::string();
}

TEST(PlayZoneHudTest, EnteringMakesEveryPartOnceOnItsLayerInOrder) {
  Replay r;
  r.WithCanvas();
  RegisterHudTemplates();
  std::vector<Made> made;
  r.canvas->WindowAdded.Subscribe(
      [&](std::string_view name, Layer layer) { made.emplace_back(std::string(name), layer); });
  PlayZone& zone = *r.w.zone;
  zone.EnterGame();

  const std::vector<Made> expected = {
      {"MainGame/MainUI/UIJoyStick", Layer::Main},
      {"MainGame/MainUI/UITextAutoFindPath", Layer::UnderLayer},
      {"MainGame/MainUI/UITextAutoAttack", Layer::UnderLayer},
      {"MainGame/MainUI/UIProgressBar", Layer::OnTop},
      {"MainGame/MainUI/UIBottomBar", Layer::Main},
      {"MainGame/MainUI/UITopFunctionButtons", Layer::Main},
      {"MainGame/MainUI/UIShortcutNPCTalk", Layer::Main},
      {"MainGame/MainUI/UIPetPart", Layer::Main},
      {"MainGame/MainUI/UIPetFace", Layer::Main},
      {"MainGame/MainUI/UIRolePart", Layer::Main},
      {"MainGame/MainUI/UIOtherRoleFace", Layer::Main},
      {"MainGame/MainUI/UIMonsterFace", Layer::Main},
      {"MainGame/MainUI/UIBrowseOtherRoleInfo", Layer::Main},
      {"MainGame/MainUI/UIChatBoxMini", Layer::Main},
      {"MainGame/MainUI/UISpecialChatBox", Layer::Main},
      {"MainGame/MainUI/UIMiniTaskAndTeamFrame", Layer::Main},
      {"MainGame/MainUI/UINearbyEnemyPlayer", Layer::Dynamic},
      {"MainGame/MainUI/UINearbyPlayers", Layer::Dynamic},
      {"MainGame/MainUI/UIEventBroadboardMini", Layer::Main},
      {"MainGame/MainUI/UIStreakKillNotification", Layer::Main},
      {"MainGame/SpecialEvents/UISpecialEventButtons", Layer::Main},
      {"MainGame/MainUI/UIRadarMap", Layer::Main},
  };
  EXPECT_EQ(made, expected);

  for (const HudPart* hidden : std::initializer_list<const HudPart*>{
           zone.UINearbyPlayer.Get(), zone.UIEventBroadboardMini.Get(), zone.UIStreakKillNotification.Get()}) {
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->Visible()) << hidden->gameObject().name();
  }
  for (const HudPart* shown : std::initializer_list<const HudPart*>{
           zone.UIRadarMap.Get(), zone.UIJoyStick.Get(), zone.UIBottomBar.Get(), zone.UITopFunctionButtons.Get(),
           zone.UIShortcutNPCTalk.Get(), zone.UIPetPart.Get(), zone.UIChatBoxMini.Get(), zone.UISpecialChatBox.Get(),
           zone.UIMiniTaskAndTeamFrame.Get(), zone.UINearbyEnemyPlayer.Get(), zone.UISpecialEventButtons.Get()}) {
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->Visible()) << shown->gameObject().name();
  }
  ASSERT_TRUE(zone.JoyStick);
  EXPECT_EQ(zone.JoyStick.get(), zone.UIJoyStick.Get()->gameObject().GetComponent<engine::JoyStick>())
      << "the scene samples the display's stick";
  EXPECT_EQ(zone.UIRadarMap.Get()->MapName(), MapNameOf(5)) << "the radar map is there when the map loads";
}

TEST(PlayZoneHudTest, TheRadarMapTakesTheLoadedMapsName) {
  {
    Replay bare;
    bare.w.zone->LoadScene(5, 10, 10, 0);  // no radar map: nothing to name
  }
  HudReplay r;
  r.zone().InitRadarMap();
  UIRadarMap& radar = *r.zone().UIRadarMap.Get();
  radar.SetMapName("cũ");
  const std::string namPhong = MapNameOf(5);
  ASSERT_FALSE(namPhong.empty());
  const struct {
    int mapCode;
    std::string name;
  } cases[] = {{5, namPhong}, {987654, namPhong}, {-1, namPhong}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mapCode);
    r.zone().LoadScene(c.mapCode, 10, 10, 0);
    EXPECT_EQ(radar.MapName(), c.name) << "an unknown map leaves the name";
    ASSERT_TRUE(radar.UIText_MapName);
    EXPECT_EQ(radar.UIText_MapName->text(), c.name);
  }
}

TEST(PlayZoneHudTest, PlayStartRefreshesTheDisplayAndStopsTheFightBeforeEnteringTheMap) {
  HudReplay r;
  r.zone().InitRadarMap();
  r.zone().LoadScene(5, 10, 10, 0);
  UIRadarMap& radar = *r.zone().UIRadarMap.Get();
  radar.SetMapName("cũ");
  RBAutoFightManager::IsAutoFighting = true;
  struct {
    bool seen = false;
    bool fighting = true;
    std::string name;
  } atEnter;
  std::function<void(const TCPOutPacket&)> keep = TCPGame::PacketObserver;
  TCPGame::PacketObserver = [&](const TCPOutPacket& p) {
    if (p.PacketCmdID == Cmd(CMD_SPR_ENTERMAP)) atEnter = {true, RBAutoFightManager::IsAutoFighting, radar.MapName()};
    keep(p);
  };
  r.Receive(CMD_PLAY_GAME, "1");
  TCPGame::PacketObserver = keep;
  ASSERT_TRUE(atEnter.seen);
  EXPECT_FALSE(atEnter.fighting);
  EXPECT_EQ(atEnter.name, MapNameOf(5));
}

TEST(PlayZoneHudTest, ThePortraitSwitchesTheBottomBarAndTheBarTogglesTheNearbyPlayers) {
  HudReplay r;
  UIBottomBar& bar = *r.zone().UIBottomBar.Get();
  UIRolePart& panel = *r.zone().UIRolePart.Get();
  ASSERT_TRUE(panel.RoleFaceSelected);
  const auto controls = [&] { return bar._UIControlButtons->Visible(); };
  const auto skills = [&] { return bar._UISkillBar->Visible(); };
  EXPECT_FALSE(controls());
  EXPECT_TRUE(skills());
  panel.RoleFaceSelected(true);
  EXPECT_TRUE(controls());
  EXPECT_FALSE(skills());
  panel.RoleFaceSelected(false);
  EXPECT_FALSE(controls());
  EXPECT_TRUE(skills());

  const UINearbyPlayer& list = *r.zone().UINearbyPlayer.Get();
  ASSERT_TRUE(bar.ShowNearbyPlayer);
  bar.ShowNearbyPlayer();
  EXPECT_TRUE(list.Visible());
  bar.ShowNearbyPlayer();
  EXPECT_FALSE(list.Visible());
  EXPECT_TRUE(r.zone().UINearbyPlayer.IsOpen()) << "hidden, not closed";
}

TEST(PlayZoneHudTest, TheTopButtonsAskTheServerForTheirWindows) {
  HudReplay r;
  UITopFunctionButtons& buttons = *r.zone().UITopFunctionButtons.Get();
  const struct {
    const std::function<void()>& event;
    int cmd;
    const char* payload;
  } cases[] = {
      {buttons.OpenTokenShop, 50043, ""},     {buttons.OpenSeashellCircle, 50072, "0:-1"},
      {buttons.OpenLuckyCircle, 50154, "0"},  {buttons.OpenPlayerPray, 50135, "0"},
      {buttons.OpenTopRanking, 50175, ""},    {buttons.OpenDauGia, 50181, ""},
  };
  for (const auto& c : cases) {
    r.w.sent.clear();
    ASSERT_TRUE(c.event) << c.cmd;
    c.event();
    ASSERT_EQ(r.w.sent.size(), 1u) << c.cmd;
    EXPECT_EQ(r.w.sent[0].cmd, c.cmd);
    EXPECT_EQ(r.w.sent[0].payload, c.payload) << c.cmd;
  }
}

}  // namespace
}  // namespace game

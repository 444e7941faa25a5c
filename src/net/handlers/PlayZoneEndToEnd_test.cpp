// The game screen against the stand-in server, after a login as the role screen makes it: entering
// makes the head-up display and loads the map before play starts (command 106); pings left
// unanswered give up into the disconnect notice, whose reconnect logs in again on a new connection;
// a connection the server drops shows the same notice.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/handlers/StandInLoginTestSupport.h"
#include "shell/Super.h"
#include "ui/core/UIDisconnected.h"
#include "ui/screen/PlayZoneHudTestSupport.h"

namespace game {
namespace {

using json = nlohmann::json;
using namespace std::chrono_literals;

constexpr int kPlayGame = 106;
constexpr int kRole = 1001;

// The layer a window hangs on, "none" when it is on none (or there is no window).
std::string LayerOf(const engine::Component* window) {
  CanvasManager* canvas = CanvasManager::Instance();
  if (!window || !canvas) return "none";
  const engine::Transform* parent = window->gameObject().transform().parent();
  for (const auto& [root, name] : {std::pair{&canvas->UnderLayUIRoot, "under-layer"}, {&canvas->DynamicUIRoot, "dynamic"},
                                   {&canvas->MainUIRoot, "main"}, {&canvas->OnTopUIRoot, "on-top"}}) {
    if (root->get() && parent == &(*root)->transform()) return name;
  }
  return "none";
}

// The head-up display parts and the layer each goes on. A later part joins this table.
std::map<std::string, std::string> HudLayers(PlayZone& zone) {
  return {{"UIRolePart", LayerOf(zone.UIRolePart.Get())},
          {"UIOtherRoleFace", LayerOf(zone.UIOtherRoleFace.Get())},
          {"UIMonsterFace", LayerOf(zone.UIMonsterFace.Get())},
          {"UIPetFace", LayerOf(zone.UIPetFace.Get())},
          {"UIBrowseOtherRoleInfo", LayerOf(zone.UIBrowseOtherRoleInfo.Get())},
          {"UITextAutoFindPath", LayerOf(zone.UITextAutoFindPath.Get())},
          {"UITextAutoAttack", LayerOf(zone.UITextAutoAttack.Get())},
          {"UIProgressBar", LayerOf(zone.UIProgressBar.Get())}};
}

const std::map<std::string, std::string> kHudLayers = {
    {"UIRolePart", "main"},         {"UIOtherRoleFace", "main"},         {"UIMonsterFace", "main"},
    {"UIPetFace", "main"},          {"UIBrowseOtherRoleInfo", "main"},   {"UITextAutoFindPath", "under-layer"},
    {"UITextAutoAttack", "under-layer"}, {"UIProgressBar", "on-top"}};

struct PlayZoneEndToEnd : ::testing::Test {
  testing::Replay replay;
  testing::SceneWorld& w = replay.w;
  // The whole session, on map 5 (a sample map), answering the start of play with the role's id.
  json script = testing::StandInLogin::SessionScript();
  std::unique_ptr<testing::StandInServer> server;
  std::unique_ptr<testing::StandInLogin> session;

  PlayZoneEndToEnd() {
    replay.WithCanvas();
    RegisterHudTemplates();
    script["replies"]["104"][0]["fields"]["MapCode"] = 5;
    script["replies"][std::to_string(kPlayGame)] = json::array({json{{"cmd", kPlayGame}, {"text", "{f1}"}}});
    // As in the game: no game screen while the role screen logs in, and play starts with the
    // server's answer.
    engine::Destroy(&w.zone->gameObject());
    w.Step();
    w.zone = nullptr;
    w.game->CurrentSession.PlayGame = false;
  }

  void LogIn() {
    server = std::make_unique<testing::StandInServer>(script.dump());
    ASSERT_TRUE(server->Start());
    session = std::make_unique<testing::StandInLogin>(w);
    ASSERT_TRUE(session->LogIn(server->Port(), kRole));
    session->handler->CloseSocket(false);  // as the role screen's start does
  }

  // The game screen the chain makes when the first map has loaded; it starts on the next frame.
  void Enter() {
    ASSERT_EQ(PlayZone::GlobalPlayZone(), nullptr);
    Super::ShowGamePlayZone();
    w.zone = PlayZone::GlobalPlayZone();
    ASSERT_NE(w.zone, nullptr);
  }

  bool Playing() const { return GameInstance::Game && GameInstance::Game->CurrentSession.PlayGame; }

  // The server's connections: the login line, the game, the game's reconnection.
  static constexpr int kGameConn = 2, kReconnection = 3;
  // The commands connection `conn` sent, in order.
  std::vector<int> Received(int conn) const {
    std::vector<int> cmds;
    for (const json& p : server->Received())
      if (p["conn"] == conn) cmds.push_back(p["cmd"].get<int>());
    return cmds;
  }
  // Frames run until the server has logged `cmd` from connection `conn` `times` times.
  bool Sent(int conn, int cmd, long times = 1) {
    return session->Until([&] { return std::ranges::count(Received(conn), cmd) >= times; });
  }
  // The game clock moves on; the session's events are run.
  void Advance(std::chrono::milliseconds d) {
    w.Advance(d);
    session->queue.Drain();
  }
};

TEST_F(PlayZoneEndToEnd, EnteringMakesTheDisplayAndLoadsTheMapBeforePlayStarts) {
  LogIn();
  struct AtPlay {
    int map = -1;
    bool leader = false;
    std::map<std::string, std::string> hud;
  };
  std::optional<AtPlay> atPlay;
  auto kept = TCPGame::PacketObserver;
  TCPGame::PacketObserver = [&, kept](const TCPOutPacket& p) {
    if (kept) kept(p);
    if (static_cast<std::uint16_t>(p.PacketCmdID) != kPlayGame || atPlay) return;
    PlayZone& zone = *PlayZone::GlobalPlayZone();
    atPlay = AtPlay{zone.scene->CurrentMapData ? zone.scene->MapCode : -1, zone.scene->GetLeader() != nullptr,
                    HudLayers(zone)};
  };
  Enter();
  ASSERT_TRUE(session->Until([&] { return Playing(); })) << "the server's answer to the start of play";

  ASSERT_TRUE(atPlay) << "command 106 was never sent";
  EXPECT_EQ(atPlay->map, 5) << "the role's map is loaded before play starts";
  EXPECT_TRUE(atPlay->leader);
  EXPECT_EQ(atPlay->hud, kHudLayers);
  ASSERT_TRUE(Sent(kGameConn, CmdId(TCPGameServerCmds::CMD_SPR_ENTERMAP))) << "the answer routed: the map's objects asked for";
  const std::vector<int> cmds = Received(kGameConn);
  EXPECT_EQ(std::ranges::count(cmds, kPlayGame), 1);
  EXPECT_LT(std::ranges::find(cmds, CmdId(TCPGameServerCmds::CMD_SYNC_TIME)), std::ranges::find(cmds, kPlayGame))
      << "play starts after the login's clock";
  EXPECT_EQ(w.zone->UIDisconnected.Get(), nullptr);
}

TEST_F(PlayZoneEndToEnd, UnansweredPingsShowTheNoticeWhoseReconnectLogsInAgain) {
  // The server answers no ping and no heartbeat.
  script["replies"].erase(std::to_string(CmdId(TCPGameServerCmds::CMD_SPR_CHECK)));
  script["replies"].erase(std::to_string(CmdId(TCPGameServerCmds::CMD_SPR_CLIENTHEART)));
  LogIn();
  Enter();
  ASSERT_TRUE(session->Until([&] { return Playing(); }));
  ASSERT_TRUE(Sent(kGameConn, CmdId(TCPGameServerCmds::CMD_SPR_ENTERMAP)));  // the last answer has come

  // A ping every 2 s of the game clock; 20 s without an answer is still waiting.
  for (int i = 0; i < 10; ++i) Advance(2000ms);
  ASSERT_TRUE(Sent(kGameConn, CmdId(TCPGameServerCmds::CMD_SPR_CHECK), 10));
  EXPECT_EQ(w.zone->UIDisconnected.Get(), nullptr);
  Advance(2000ms);
  UIDisconnected* notice = w.zone->UIDisconnected.Get();
  ASSERT_NE(notice, nullptr) << "the eleventh unanswered ping gives up";
  EXPECT_EQ(LayerOf(notice), "dynamic");

  w.Step();  // the notice starts and wires its buttons
  ASSERT_TRUE(notice->UIButton_Reconnect->Click());
  ASSERT_TRUE(Sent(kReconnection, CmdId(TCPGameServerCmds::CMD_INIT_GAME))) << "no role record asked for on a new connection";
  const std::vector<int> again = Received(kReconnection);
  ASSERT_GE(again.size(), 2u);
  EXPECT_EQ(again[0], CmdId(TCPGameServerCmds::CMD_LOGIN_ON)) << "the second login";
  EXPECT_EQ(again[1], CmdId(TCPGameServerCmds::CMD_INIT_GAME));
  EXPECT_EQ(w.zone->UIDisconnected.Get(), nullptr);
}

TEST_F(PlayZoneEndToEnd, AConnectionTheServerDropsShowsTheNoticeWhoseReconnectLogsInAgain) {
  // The server closes the game connection on its first ping, and serves the reconnection.
  script["replies"][std::to_string(CmdId(TCPGameServerCmds::CMD_SPR_CHECK))] =
      json::array({json{{"drop", true}, {"conn", kGameConn}}});
  LogIn();
  Enter();
  ASSERT_TRUE(session->Until([&] { return Playing(); }));
  ASSERT_TRUE(Sent(kGameConn, CmdId(TCPGameServerCmds::CMD_SPR_ENTERMAP)));
  const std::shared_ptr<TCPGame> game = GameInstance::Game;

  Advance(2000ms);
  ASSERT_TRUE(server->WaitForEvent("dropped"));
  ASSERT_TRUE(session->Until([&] { return w.zone->UIDisconnected.Get() != nullptr; })) << "no notice";
  UIDisconnected* notice = w.zone->UIDisconnected.Get();
  EXPECT_EQ(LayerOf(notice), "dynamic");
  EXPECT_EQ(GameInstance::Game, game) << "the session stays for the reconnect";
  EXPECT_FALSE(Playing());

  w.Step();  // the notice starts and wires its buttons
  ASSERT_TRUE(notice->UIButton_Reconnect->Click());
  ASSERT_TRUE(session->Until([&] { return Playing(); })) << "play starts again on the new connection";
  const std::vector<int> again = Received(kReconnection);
  ASSERT_GE(again.size(), 2u);
  EXPECT_EQ(again[0], CmdId(TCPGameServerCmds::CMD_LOGIN_ON)) << "the second login";
  EXPECT_EQ(again[1], CmdId(TCPGameServerCmds::CMD_INIT_GAME));
  EXPECT_EQ(w.zone->UIDisconnected.Get(), nullptr);
  EXPECT_EQ(GameInstance::Game, game);
}

}  // namespace
}  // namespace game

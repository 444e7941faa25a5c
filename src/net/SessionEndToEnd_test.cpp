// The whole pre-game session against the stand-in server: the login line, the game login, the
// role list and record, the clock, a heartbeat, the speed report while playing, and the
// reconnection after the server drops the game connection.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/ActionQueue.h"
#include "engine/TestLoop.h"
#include "net/GameInstance.h"
#include "net/PreGameTCPCmdHandler.h"
#include "net/StandInServer.h"
#include "net/TCPGame.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/Global.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

using json = nlohmann::json;

class SessionEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    TCPGame::Dispatcher = [this](std::function<void()> a) { queue_.Enqueue(std::move(a)); };
    GameInstance::Init();
  }
  void TearDown() override {
    // The server is gone by now: its close must find no callback of the test's body.
    handler->CloseSocket(false);
    queue_.Drain();
    ResetGameState();  // the stand-in's clock reply set the offset, among others
  }

  // Frames of 10 ms (the watchdog is far away) and the main-thread queue, until done.
  bool Until(const std::function<bool()>& done) {
    return testing::WaitUntil([&] {
      loop.Step(0.01f);
      queue_.Drain();
      return done();
    });
  }
  void Connect(TCPGame& game, int port) {
    // The role screens keep the account's identity for every session they make.
    game.CurrentSession.UserID = identity.UserID;
    game.CurrentSession.UserName = identity.UserName;
    game.CurrentSession.UserToken = identity.UserToken;
    game.CurrentSession.UserIsAdult = identity.UserIsAdult;
    game.SocketCommand.Subscribe([this](TCPGame&, SocketConnectEventArgs& e) { commands.push_back(e.CmdID); });
    handler->BeginHandle();
    game.Connect("127.0.0.1", port, true);
  }

  engine::ActionQueue queue_;
  engine::TestLoop loop;
  PreGameTCPCmdHandler* handler = loop.scene().CreateObject("pregame")->AddComponent<PreGameTCPCmdHandler>();
  Session identity;
  std::vector<std::string> raised;
  std::vector<int> commands;
};

TEST_F(SessionEndToEnd, LogsInPlaysAndReconnectsAfterTheServerDropsTheGame) {
  const char* root = std::getenv("CLIENT_TESTDATA");
  ASSERT_NE(root, nullptr);
  json script = json::parse(testing::ReadFile(std::filesystem::path(root).parent_path() /
                                              "tools/devserver/scripts/session.json"));
  // Connection 1 is the login line, 2 the first game session: it ends after the speed report.
  script["replies"]["613"].push_back({{"drop", true}, {"conn", 2}});
  testing::StandInServer server(script.dump());
  ASSERT_TRUE(server.Start());
  const int port = server.Port();

  Global::RootParams = {{"uid", "u1"}, {"n", "name"}, {"t", "123"}, {"cm", "c"}, {"token", "secret"}};
  handler->UserConnected = [&] {
    raised.push_back("UserConnected");
    identity = GameInstance::Game->CurrentSession;
    Connect(*GameInstance::Game, port);
  };
  handler->SocketSuccess = [&] { raised.push_back("SocketSuccess"); };
  handler->EnterGameWithNewCreatedRole = [&](SocketConnectEventArgs&) { raised.push_back("Roles"); };
  handler->SynsTimeEnterGame = [&] { raised.push_back("SynsTimeEnterGame"); };
  handler->EnterGame = [&] {
    raised.push_back("EnterGame");
    Connect(*GameInstance::Game, port);
  };

  handler->NewConnection();
  handler->InitTCPClient("127.0.0.1", port);
  ASSERT_TRUE(Until([&] { return raised.size() >= 2; })) << "line login, then game login";
  EXPECT_EQ(raised, (std::vector<std::string>{"UserConnected", "SocketSuccess"}));
  EXPECT_EQ(identity.UserID, "1001");
  EXPECT_EQ(identity.UserToken, "tok123");
  EXPECT_EQ(identity.UserIsAdult, 1);
  EXPECT_EQ(handler->tcpClient, nullptr) << "the line is closed once read";
  std::shared_ptr<TCPGame> first = GameInstance::Game;
  EXPECT_EQ(first->CurrentSession.RoleRandToken, 5);

  first->GetRoleList(0);
  ASSERT_TRUE(Until([&] { return raised.size() >= 3; }));
  EXPECT_EQ(raised.back(), "Roles");
  first->CurrentSession.RoleID = 1001;
  first->InitPlayGame();  // the record, then the clock request and its reply
  ASSERT_TRUE(Until([&] { return raised.size() >= 4; }));
  EXPECT_EQ(raised.back(), "SynsTimeEnterGame");
  ASSERT_NE(first->CurrentSession.roleData, nullptr);
  EXPECT_EQ(first->CurrentSession.roleData->rolename(), "Tester");

  handler->currentPingTicks = 0;
  first->SpriteHeart();
  ASSERT_TRUE(Until([&] { return handler->currentPingTicks != 0; })) << "the heartbeat's reply";

  first->CurrentSession.PlayGame = true;
  first->SpriteCheck(1000, 1010);
  ASSERT_TRUE(Until([&] { return raised.size() >= 5; })) << "the drop after the speed report";
  EXPECT_EQ(raised.back(), "EnterGame");
  EXPECT_EQ(commands, (std::vector<int>{101, 104, 105, 23, 613})) << "the reply to 613 came before the drop";
  EXPECT_NE(GameInstance::Game, first);

  auto logins = [&] {
    int n = 0;
    for (const json& p : server.Received()) n += p["cmd"] == 100;
    return n;
  };
  ASSERT_TRUE(Until([&] { return logins() == 2 && raised.size() >= 6; })) << "the new session logs in again";
  EXPECT_EQ(raised.back(), "SocketSuccess");

  std::vector<std::pair<int, int>> seen;  // (connection, command)
  std::string line, check;
  for (const json& p : server.Received()) {
    seen.emplace_back(p["conn"], p["cmd"]);
    if (p["cmd"] == 20) line = p["text"];
    if (p["cmd"] == 613) check = p["text"];
  }
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{
                      {1, 20}, {2, 100}, {2, 101}, {2, 675}, {2, 104}, {2, 105}, {2, 675}, {2, 23}, {2, 613}, {3, 100}}));
  EXPECT_EQ(line, "2024140842:u1:name:123:c:***");  // the stand-in logs no token
  EXPECT_EQ(check, "1000:1010");
}

}  // namespace
}  // namespace game

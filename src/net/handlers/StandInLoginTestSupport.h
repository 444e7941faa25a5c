#pragma once

// A game session logged in against the stand-in server (tools/devserver/gameserver.py) the way the
// role screen does it: the login line through the pre-game handler, the game login, the role record
// and the clock; the session's events run on the main thread between the frames of a SceneWorld.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/ActionQueue.h"
#include "engine/Handle.h"
#include "net/GameInstance.h"
#include "net/PreGameTCPCmdHandler.h"
#include "net/StandInServer.h"
#include "net/TCPGame.h"
#include "net/proto/LoginRecords.pb.h"
#include "shell/Global.h"
#include "world/SceneTestSupport.h"

namespace game::testing {

struct StandInLogin {
  SceneWorld& w;
  engine::ActionQueue queue;
  engine::Handle<PreGameTCPCmdHandler> handler;

  explicit StandInLogin(SceneWorld& world) : w(world) {
    TCPGame::Dispatcher = [this](std::function<void()> a) { queue.Enqueue(std::move(a)); };
  }
  StandInLogin(const StandInLogin&) = delete;
  StandInLogin& operator=(const StandInLogin&) = delete;
  ~StandInLogin() {
    if (PreGameTCPCmdHandler* h = handler.get()) h->CloseSocket(false);
    if (GameInstance::Game) GameInstance::Game->Disconnect();
    queue.Drain();
    TCPGame::Dispatcher = nullptr;  // the queue goes with this
  }

  // tools/devserver/scripts/session.json: a whole successful session.
  static nlohmann::json SessionScript() {
    return nlohmann::json::parse(ReadFile(std::filesystem::path(std::getenv("CLIENT_TESTDATA")).parent_path() /
                                          "tools/devserver/scripts/session.json"));
  }

  // Frames of 10 ms of the game clock, the session's events drained after each, until done.
  bool Until(const std::function<bool()>& done, std::chrono::milliseconds limit = kWait) {
    return WaitUntil(
        [&] {
          w.loop.Step(0.01f);
          queue.Drain();
          return done();
        },
        limit);
  }

  // Logs role `roleID` in on the server at `port` (also the current line), up to the role record
  // and the clock.
  ::testing::AssertionResult LogIn(int port, std::int64_t roleID) {
    Global::RootParams = {{"uid", "u1"}, {"n", "name"}, {"t", "123"}, {"cm", "c"}, {"token", "secret"}};
    LineData line;
    line.set_lineid(1);
    line.set_gameserverip("127.0.0.1");
    line.set_gameserverport(port);
    Global::CurrentListData = line;
    handler = w.loop.scene().CreateObject("pregame")->AddComponent<PreGameTCPCmdHandler>();
    bool ready = false;
    handler->UserConnected = [this, port] {
      handler->BeginHandle();
      GameInstance::Game->Connect("127.0.0.1", port, true);
    };
    handler->SocketSuccess = [&ready] { ready = true; };
    handler->NewConnection();
    handler->InitTCPClient("127.0.0.1", port);
    if (!Until([&] { return ready; })) return ::testing::AssertionFailure() << "no line login, then game login";
    std::shared_ptr<TCPGame> game = GameInstance::Game;
    game->CurrentSession.RoleID = roleID;
    bool synced = false;
    handler->SynsTimeEnterGame = [&synced] { synced = true; };
    game->InitPlayGame();
    if (!Until([&] { return synced; })) return ::testing::AssertionFailure() << "no role record and clock";
    handler->SocketSuccess = nullptr;
    handler->SynsTimeEnterGame = nullptr;
    if (!game->CurrentSession.roleData) return ::testing::AssertionFailure() << "no role record kept";
    return ::testing::AssertionSuccess();
  }
};

}  // namespace game::testing

// probe: runs the client's game session against a server and prints one line for each connection
// event, received command, message box and pre-game callback. No main game: its start-up would
// download resources first.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "ProbeArgs.h"
#include "ProbeReport.h"
#include "engine/ActionQueue.h"
#include "engine/Application.h"
#include "engine/HostPaths.h"
#include "engine/Clock.h"
#include "engine/Settings.h"
#include "net/GameInstance.h"
#include "net/PreGameTCPCmdHandler.h"
#include "net/SessionData.h"
#include "net/TCPGame.h"
#include "shell/FirstScene.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/MessageBox/UIMessageBox.h"

namespace {

using game::SocketConnectEventArgs;
using game::TCPGame;

void Print(const std::string& line) {
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// Read at each line: the login line fills the session's token on the way.
probe::Masker Mask() {
  const auto& session = game::GameInstance::Game;
  return probe::Masker::FromSession(game::Global::RootParams,
                                    session ? session->CurrentSession.UserToken : std::string());
}

std::string Launch(const char* key) {
  auto it = game::Global::RootParams.find(key);
  return it == game::Global::RootParams.end() ? std::string() : it->second;
}

extern "C" void OnSignal(int) { engine::Application::QuitFromSignal(); }

class Probe {
 public:
  explicit Probe(const probe::ProbeArgs& args) : args_(args) {}

  void Start(engine::Scene& scene) {
    if (!args_.line) {
      game::GameInstance::Init();
      game::Session& s = game::GameInstance::Game->CurrentSession;
      s.UserID = Launch("uid");
      s.UserName = Launch("n");
      s.UserToken = Launch("token");
      ConnectGame();
      return;
    }
    handler_ = scene.CreateObject("PreGameTCPCmdHandler")->AddComponent<game::PreGameTCPCmdHandler>();
    SetCallbacks();
    // Listen before connecting, so the reply prints ahead of what the handler makes of it.
    handler_->NewConnection();
    handler_->tcpClient->AddSocketConnect([](game::TCPClient&, const SocketConnectEventArgs& e) {
      TCPGame::QueueOnMainThread([e] { Print(probe::EventLine("line", e, Mask())); });
    });
    Print("line connect " + args_.line->host + ":" + std::to_string(args_.line->port));
    handler_->InitTCPClient(args_.line->host, args_.line->port);
  }

  // Why the run ended; empty while it goes on.
  std::string stop;

 private:
  void ConnectGame() {
    game::GameInstance::Init();
    TCPGame& session = *game::GameInstance::Game;
    session.SocketFailed.Subscribe([this](TCPGame&, SocketConnectEventArgs& e) {
      Print(probe::EventLine("game SocketFailed", e, Mask()));
      stop = "game session failed";
    });
    session.SocketSuccess.Subscribe([](TCPGame& g, SocketConnectEventArgs& e) {
      Print(probe::EventLine("game SocketSuccess", e, Mask()));
      // The role screens ask for it; without them nothing would follow the login.
      Print("game request GetRoleList(0)");
      g.GetRoleList(0);
    });
    session.SocketCommand.Subscribe(
        [](TCPGame&, SocketConnectEventArgs& e) { Print(probe::EventLine("game SocketCommand", e, Mask())); });
    Print("game connect " + args_.game.host + ":" + std::to_string(args_.game.port));
    session.Connect(args_.game.host, args_.game.port, true);
  }

  void SetCallbacks() {
    game::PreGameTCPCmdHandler& h = *handler_;
    h.SocketClosed = [](bool notify) { Print(std::string("pregame SocketClosed ") + (notify ? "true" : "false")); };
    h.UserConnected = [this] {
      Print("pregame UserConnected");
      ConnectGame();
      // The handler turns the session's replies into its other callbacks, as for the role screens.
      if (handler_) handler_->BeginHandle();
    };
    h.SocketSuccess = [] { Print("pregame SocketSuccess"); };
    h.EnterGameWithNewCreatedRole = [](SocketConnectEventArgs& e) {
      Print(probe::EventLine("pregame EnterGameWithNewCreatedRole", e, Mask()));
    };
    h.CreateRole = [] { Print("pregame CreateRole"); };
    h.GetNewbieVillage = [](const std::vector<int>& villages) {
      std::string line = "pregame GetNewbieVillage";
      for (int id : villages) line += " " + std::to_string(id);
      Print(line);
    };
    h.EnterGame = [] { Print("pregame EnterGame"); };
    h.InitGameError = [] { Print("pregame InitGameError"); };
    h.SynsTimeEnterGame = [] { Print("pregame SynsTimeEnterGame"); };
  }

  const probe::ProbeArgs& args_;
  engine::Handle<game::PreGameTCPCmdHandler> handler_;
};

int Run(const probe::ProbeArgs& args, const char* argv0) {
  engine::ApplicationConfig config;
  config.builtInDataPath = engine::HostPaths::BuiltInFolder(argv0);
  config.deviceUniqueIdentifier = engine::HostPaths::DeviceIdentifier();
  config.workerThreads = 1;
  try {
    engine::Settings::Instance().Load(config.builtInDataPath / engine::Settings::kFileName,
                                      engine::HostPaths::PersistentFolder() / engine::Settings::kFileName);
    game::SessionData::SaltFromSettings();  // a bad salt would otherwise throw at the first connection
  } catch (const engine::SettingsError& e) {
    std::fprintf(stderr, "probe: %s\n", e.what());
    return 1;
  }
  for (const auto& [key, value] : args.launch) game::Global::RootParams[key] = value;
  game::RBGlobal::DeviceInfo = config.deviceUniqueIdentifier;

  // Socket events come here, from the connections' threads; drained once a frame.
  engine::ActionQueue events;
  TCPGame::Dispatcher = [&events](std::function<void()> action) { events.Enqueue(std::move(action)); };
  Probe probe(args);
  {
    engine::Application app(config);
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    // The session's boxes show on the main canvas's resident box; it goes with the application.
    game::FirstScene::BuildMainCanvas(*app.scene().CreateObject("Scene"))
        ->UIMessageBox->Shown.Subscribe([](const game::UI::MessageBox::UIMessageBox& b) { Print(probe::BoxLine(b, Mask())); });
    probe.Start(app.scene());
    const auto deadline = engine::Time::Monotonic() + std::chrono::seconds(args.seconds);
    auto last = engine::Time::Monotonic();
    while (probe.stop.empty()) {
      events.Drain();
      auto now = engine::Time::Monotonic();
      app.Tick(std::chrono::duration<float>(now - last).count());
      last = now;
      if (!probe.stop.empty()) break;
      if (app.quitRequested()) probe.stop = "interrupted";
      else if (now >= deadline) probe.stop = "time is up";
      else std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Print("probe exit: " + probe.stop);
    // Joins the session's connection thread; the application's end joins the login line's.
    game::GameInstance::Reset();
  }
  // No connection is left to queue anything.
  TCPGame::Dispatcher = nullptr;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  auto args = probe::ParseArgs(std::vector<std::string>(argv + 1, argv + argc));
  if (!args) {
    std::fprintf(stderr, "%s\n", probe::kUsage);
    return 2;
  }
  return Run(*args, argv[0]);
}

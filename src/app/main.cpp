// The client executable: the first scene with the shell, on the real clock until Ctrl-C or a quit.
#include <csignal>
#include <cstdio>
#include <memory>
#include <string>

#include "app/ConsoleCommands.h"
#include "app/ConsoleLines.h"
#include "engine/Application.h"
#include "engine/HostPaths.h"
#include "engine/LaunchArguments.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "net/GameInstance.h"
#include "net/RBCrypto.h"
#include "net/TCPGame.h"
#include "shell/FirstScene.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBDebug.h"
#include "shell/RBResourceCrypto.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/MessageBox/UIMessageBox.h"

namespace {

engine::NetworkReachability Reachability(const std::string& name) {
  if (name == "NotReachable") return engine::NetworkReachability::NotReachable;
  if (name == "ReachableViaCarrierDataNetwork") return engine::NetworkReachability::ReachableViaCarrierDataNetwork;
  if (name == "ReachableViaLocalAreaNetwork") return engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  throw engine::SettingsError("settings: key \"reachability\" has an unknown value \"" + name + "\"");
}

// The pre-game message box of the running client: the main canvas's resident; null before the scene.
game::UI::MessageBox::UIMessageBox* PreGameBox() {
  auto* canvas = game::CanvasManager::Instance();
  return canvas ? canvas->UIMessageBox.get() : nullptr;
}

// Headless, a message box is printed with its buttons; "ok" or "cancel" on standard input answers it.
void PrintBox(const game::UI::MessageBox::UIMessageBox& box) {
  std::string buttons;
  if (box.ShowButtonOK) buttons += " [OK]";
  if (box.ShowButtonCancel) buttons += " [Cancel]";
  std::printf("== %s ==\n%s\n%s\n", box.Title.c_str(), box.Content.c_str(), buttons.empty() ? " (no buttons)" : buttons.c_str());
  std::fflush(stdout);
}

const char* LayerName(game::CanvasManager::Layer layer) {
  using enum game::CanvasManager::Layer;
  switch (layer) {
    case Static: return "static";
    case UnderLayer: return "under-layer";
    case Dynamic: return "dynamic";
    case Main: return "main";
    case OnTop: return "on-top";
  }
  return "?";
}

// The console face, once the scene exists: boxes and windows printed as they come up, the box
// answered from standard input.
std::unique_ptr<game::ConsoleLines> AttachConsole(engine::Application& app) {
  if (auto* box = PreGameBox()) box->Shown.Subscribe(PrintBox);
  if (auto* canvas = game::CanvasManager::Instance()) {
    canvas->WindowAdded.Subscribe([](std::string_view name, game::CanvasManager::Layer layer) {
      std::printf("[window] %.*s (%s)\n", static_cast<int>(name.size()), name.data(), LayerName(layer));
      std::fflush(stdout);
    });
  }
  auto* commands = app.scene().CreateObject("ConsoleCommands")->AddComponent<game::ConsoleCommands>();
  commands->stopped = [&app](const std::string& why) {
    std::fprintf(stderr, "client: the run stops: %s\n", why.c_str());
    app.Quit(3);
  };
  engine::Handle<game::ConsoleCommands> handle(commands);
  return std::make_unique<game::ConsoleLines>(app, [handle](const std::string& line) {
    if (game::ConsoleCommands* c = handle.get()) c->Add(line);
  });
}

extern "C" void OnSignal(int) { engine::Application::QuitFromSignal(); }

// The application from its first scene to its end; the exit status.
int Run(const engine::ApplicationConfig& config, const engine::LaunchArguments& launch) {
  engine::Application app(config);
  for (const auto& bad : launch.Rejected()) engine::Log::Warning("launch value ignored (not key=value): " + bad);

  struct sigaction sa {};
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);

  if (!game::FirstScene::Load()) {
    std::fprintf(stderr, "client: the first scene could not be built\n");
    return 2;
  }
  auto console = AttachConsole(app);
  game::RBDebug::Log("client started, persistent folder {0}", config.persistentDataPath.string());
  int code = app.Run();
  console.reset();
  // The session's queued writes go out and its connections are joined now, while the log has its
  // sink, not at static destruction.
  if (auto session = game::GameInstance::Game) session->CloseAfterWrites();
  game::GameInstance::Reset();
  game::RBDebug::Log("client stopped");
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  engine::LaunchArguments launch(argc, argv);
  for (const auto& [key, value] : launch.Values()) game::Global::RootParams[key] = value;

  engine::ApplicationConfig config;
  config.persistentDataPath = engine::HostPaths::PersistentFolder();
  config.builtInDataPath = engine::HostPaths::BuiltInFolder(argv[0]);
  config.deviceUniqueIdentifier = engine::HostPaths::DeviceIdentifier();
  std::error_code ec;
  std::filesystem::create_directories(config.persistentDataPath, ec);
  try {
    auto& settings = engine::Settings::Instance();
    settings.Load(config.builtInDataPath / engine::Settings::kFileName,
                  config.persistentDataPath / engine::Settings::kFileName);
    config.reachability = Reachability(settings.GetString("reachability"));
    try {
      game::RBResourceCrypto::SetKey(settings.GetString("resourceKey"));
    } catch (const std::invalid_argument& e) {
      throw engine::SettingsError("settings: key \"resourceKey\" in " + (config.builtInDataPath / engine::Settings::kFileName).string() +
                                  " or its override: " + e.what());
    }
    try {
      game::RBCrypto::LoadSettings();
    } catch (const std::invalid_argument& e) {
      throw engine::SettingsError(std::string("settings: ") + e.what() + " (in " +
                                  (config.builtInDataPath / engine::Settings::kFileName).string() + " or its override)");
    }
  } catch (const engine::SettingsError& e) {
    std::fprintf(stderr, "client: %s\n", e.what());
    return 2;
  }

  int code = Run(config, launch);
  // The game screen's world scene stays in the game state, and its timers are kept in a registry
  // that is a static too: the state goes now, while the registry still lives.
  game::Global::Data.reset();
  return code;
}


// The client executable: the frame loop on the real clock until Ctrl-C or a quit.
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/Application.h"
#include "engine/LaunchArguments.h"
#include "engine/Log.h"
#include "shell/RBDebug.h"

namespace {

std::filesystem::path PersistentFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "martial-client";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "martial-client";
  return std::filesystem::temp_directory_path() / "martial-client";
}

std::filesystem::path BuiltInFolder(const char* argv0) {
  std::error_code ec;
  auto exe = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv0);
  return exe.parent_path() / "data";
}

std::string DeviceIdentifier() {
  std::ifstream in("/etc/machine-id");
  std::string id;
  std::getline(in, id);
  return id.empty() ? "unknown-device" : id;
}

extern "C" void OnSignal(int) { engine::Application::QuitFromSignal(); }

}  // namespace

int main(int argc, char** argv) {
  engine::LaunchArguments launch(argc, argv);
  if (launch.Get("debug") == "1") game::RBDebug::EnableDebug = true;

  engine::ApplicationConfig config;
  config.persistentDataPath = PersistentFolder();
  config.builtInDataPath = BuiltInFolder(argv[0]);
  config.deviceUniqueIdentifier = DeviceIdentifier();
  std::error_code ec;
  std::filesystem::create_directories(config.persistentDataPath, ec);

  engine::Application app(config);
  for (const auto& bad : launch.Rejected()) engine::Log::Warning("launch value ignored (not key=value): " + bad);

  struct sigaction sa {};
  sa.sa_handler = OnSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);

  app.targetFrameRate = 60;
  app.quitting.Subscribe([] { game::RBDebug::Log("client stopping"); });
  game::RBDebug::Log("client started, persistent folder {0}", config.persistentDataPath.string());
  int code = app.Run();
  game::RBDebug::Log("client stopped");
  return code;
}

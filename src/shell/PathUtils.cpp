#include "shell/PathUtils.h"

#include <filesystem>

#include "engine/Application.h"

namespace game {

namespace {

const engine::Application* App() { return engine::Application::Current(); }

std::string Folder(bool persistent) {
  auto* app = App();
  if (!app) return {};
  return (persistent ? app->persistentDataPath() : app->builtInDataPath()).string();
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

// A file address for a local path. An absolute path already begins with '/', so the scheme takes
// two slashes and the address comes out as file:///...
std::string FileUrl(const std::string& path) { return (StartsWith(path, "/") ? "file://" : "file:///") + path; }

}  // namespace

std::string PathUtils::GetPersistentPath(std::string_view relativePath) {
  return Folder(true) + "/" + std::string(relativePath);
}

std::string PathUtils::WebPath(std::string_view relativePath, bool isFolder) {
  std::string persistent = GetPersistentPath(relativePath);
  std::error_code ec;
  bool there = isFolder ? std::filesystem::is_directory(persistent, ec) : std::filesystem::is_regular_file(persistent, ec);
  return there ? GetWWWPath(persistent) : SteamingAssetsPath(relativePath);
}

std::string PathUtils::GetWWWPath(std::string_view path) {
  for (std::string_view scheme : {"http://", "https://", "ftp://", "file://", "jar:file://"}) {
    if (StartsWith(path, scheme)) return std::string(path);
  }
  auto* app = App();
  if (app && (app->platform() == engine::RuntimePlatform::Android || app->platform() == engine::RuntimePlatform::IPhonePlayer))
    return "file://" + std::string(path);
  return std::string(path);
}

std::string PathUtils::SteamingAssetsPath(std::string_view relativePath) {
  std::string onDisk = StreamingAssetsPath_OnDisk(relativePath);
  auto* app = App();
  if (app && app->platform() == engine::RuntimePlatform::Android) return onDisk;  // already an address there
  return FileUrl(onDisk);
}

std::string PathUtils::StreamingAssetsPath_OnDisk(std::string_view relativePath) {
  return Folder(false) + "/" + std::string(relativePath);
}

}  // namespace game

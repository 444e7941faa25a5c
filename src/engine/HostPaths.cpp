/*
 * Finds the client's folders and the machine's id from environment variables and Linux system
 * files, looking afresh at each call and creating nothing.
 */
#include "engine/HostPaths.h"

#include <cstdlib>
#include <fstream>

namespace engine {

std::filesystem::path HostPaths::PersistentFolder() {
  // An empty variable counts as unset, so the search moves on to the home folder.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "martial-client";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "martial-client";
  return std::filesystem::temp_directory_path() / "martial-client";
}

std::filesystem::path HostPaths::BuiltInFolder(const char* argv0) {
  std::error_code ec;
  auto exe = std::filesystem::canonical("/proc/self/exe", ec);
  // argv0 matters only when the link can't be resolved.
  if (ec) exe = std::filesystem::absolute(argv0);
  return exe.parent_path() / "data";
}

std::string HostPaths::DeviceIdentifier() {
  std::ifstream in("/etc/machine-id");
  std::string id;
  std::getline(in, id);
  return id.empty() ? "unknown-device" : id;
}

}  // namespace engine

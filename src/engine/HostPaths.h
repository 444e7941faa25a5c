#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Where this machine keeps the client's folders, for the executables' start-up.
class HostPaths {
 public:
  // The per-user folder for settings overrides, preferences and logs (XDG data home).
  static std::filesystem::path PersistentFolder();
  // The "data" folder beside the running executable.
  static std::filesystem::path BuiltInFolder(const char* argv0);
  // The machine's identifier, or "unknown-device".
  static std::string DeviceIdentifier();
};

}  // namespace engine

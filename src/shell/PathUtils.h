#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace game {

// Where a resource file is read from: the persistent download folder first, the built-in data
// otherwise; and how a path becomes a web-request address.
class PathUtils {
 public:
  static inline std::map<std::string, std::uint8_t> PersistentPathDict;

  // The persistent copy's address when a file (or folder) is there now, else the built-in one.
  static std::string WebPath(std::string_view relativePath, bool isFolder);
  static std::string GetPersistentPath(std::string_view relativePath);
  static std::string GetWWWPath(std::string_view path);
  static std::string SteamingAssetsPath(std::string_view relativePath);
  static std::string StreamingAssetsPath_OnDisk(std::string_view relativePath);

  static void Reset() { PersistentPathDict.clear(); }
};

}  // namespace game

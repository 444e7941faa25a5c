#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <string_view>

namespace game {

enum class LogTypes { Ignore = -1, Info = 0, Warning = 1, Error = 2, SQL = 3 };

// The networking tools' file logger: one file per kind and day under the persistent folder's "log/",
// one time-stamped line per message. Safe from any thread; never throws into its caller.
class LogManager {
 public:
  static inline bool EnableDbgView = false;  // kept for callers; the logger does not read it
  static inline LogTypes LogTypeToWrite = LogTypes::Info;
  // Receives a failure to write; the client leaves it empty.
  static inline std::function<void(std::exception_ptr)> DebugTextLog;

  // Nothing for a kind below LogTypeToWrite, and never anything for Ignore.
  static void WriteLog(LogTypes kind, std::string_view message);
  static std::filesystem::path LogPath();
  static std::string_view KindName(LogTypes kind);

  static void Reset();
};

}  // namespace game

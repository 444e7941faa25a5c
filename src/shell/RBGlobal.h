#pragma once

#include <string>
#include <string_view>

namespace game {

// The static helper every subsystem uses.
class RBGlobal {
 public:
  enum class DebugConsoleLogType { Log = 0, Success = 1, Info = 2, Warning = 3, Error = 4, Exception = 5 };

  // Adds a line to the debug console when one exists.
  static void WriteDebugConsoleLog(DebugConsoleLogType kind, std::string_view text);
  // The console line of a kind, with its rich-text tag.
  static std::string DebugConsoleLine(DebugConsoleLogType kind, std::string_view text);
};

}  // namespace game

#include "shell/RBGlobal.h"

#include "shell/UIDebugConsole.h"

namespace game {

std::string RBGlobal::DebugConsoleLine(DebugConsoleLogType kind, std::string_view text) {
  // By kind, in the enumeration's order. The warning line carries the error tag, as the console
  // has always shown it.
  static constexpr std::string_view kTags[] = {
      "<b><color=#dedede>[LOG]</color></b> ",     "<b><color=#7eff2e>[SUCCESS]</color></b> ",
      "<b><color=#70c1ff>[INFO]</color></b> ",    "<b><color=#ff1f1f>[ERROR]</color></b> ",
      "<b><color=#ffea70>[ERROR]</color></b> ",   "<b><color=#ffb92e>[EXCEPTION]</color></b> ",
  };
  auto i = static_cast<std::size_t>(kind);
  std::string line(i < std::size(kTags) ? kTags[i] : kTags[0]);
  line.append(text);
  return line;
}

void RBGlobal::WriteDebugConsoleLog(DebugConsoleLogType kind, std::string_view text) {
  if (UIDebugConsole* console = UIDebugConsole::Instance()) console->AddLine(DebugConsoleLine(kind, text));
}

}  // namespace game

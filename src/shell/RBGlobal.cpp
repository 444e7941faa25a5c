#include "shell/RBGlobal.h"

#include "shell/UIDebugConsole.h"

namespace game {

std::string RBGlobal::DebugConsoleLine(DebugConsoleLogType kind, std::string_view text) {
  // The warning line carries the error tag, as the console has always shown it.
  std::string_view tag;
  switch (kind) {
    case DebugConsoleLogType::Log:
      tag = "<b><color=#dedede>[LOG]</color></b> ";
      break;
    case DebugConsoleLogType::Success:
      tag = "<b><color=#7eff2e>[SUCCESS]</color></b> ";
      break;
    case DebugConsoleLogType::Info:
      tag = "<b><color=#70c1ff>[INFO]</color></b> ";
      break;
    case DebugConsoleLogType::Warning:
      tag = "<b><color=#ff1f1f>[ERROR]</color></b> ";
      break;
    case DebugConsoleLogType::Error:
      tag = "<b><color=#ffea70>[ERROR]</color></b> ";
      break;
    case DebugConsoleLogType::Exception:
      tag = "<b><color=#ffb92e>[EXCEPTION]</color></b> ";
      break;
  }
  std::string line(tag);
  line.append(text);
  return line;
}

void RBGlobal::WriteDebugConsoleLog(DebugConsoleLogType kind, std::string_view text) {
  if (UIDebugConsole* console = UIDebugConsole::Instance()) console->AddLine(DebugConsoleLine(kind, text));
}

}  // namespace game

/*
 * Filters messages by kind and passes the rest to the engine's log sink, handing a failed write to
 * DebugTextLog if one is set.
 */
#include "shell/LogManager.h"

#include "engine/Log.h"

namespace game {

std::string_view LogManager::KindName(LogTypes kind) {
  switch (kind) {
    case LogTypes::Ignore:
      return "Ignore";
    case LogTypes::Info:
      return "Info";
    case LogTypes::Warning:
      return "Warning";
    case LogTypes::Error:
      return "Error";
    case LogTypes::SQL:
      return "SQL";
  }
  return "Info";
}

void LogManager::WriteLog(LogTypes kind, std::string_view message) {
  // Ignore needs its own test: with LogTypeToWrite also at Ignore, -1 is not below -1.
  if (kind == LogTypes::Ignore || static_cast<int>(kind) < static_cast<int>(LogTypeToWrite)) return;
  std::exception_ptr failure;
  if (engine::LogSink::Instance().Append(KindName(kind), message, &failure) || !failure) return;
  if (DebugTextLog) {
    // An exception from the callback ends here, so logging cannot throw into the caller.
    try {
      DebugTextLog(failure);
    } catch (...) {
    }
  }
}

std::filesystem::path LogManager::LogPath() { return engine::LogSink::Instance().LogFolder(); }

void LogManager::Reset() {
  EnableDbgView = false;
  LogTypeToWrite = LogTypes::Info;
  DebugTextLog = nullptr;
}

}  // namespace game

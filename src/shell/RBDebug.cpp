#include "shell/RBDebug.h"

#include "engine/Log.h"

namespace game {

void RBDebug::Log(std::string_view text) {
  if (EnableDebug) engine::Log::Info(text);
}

void RBDebug::LogWarning(std::string_view text) {
  if (EnableDebug) engine::Log::Warning(text);
}

void RBDebug::LogError(std::string_view text) {
  if (EnableDebug) engine::Log::Error(text);
}

void RBDebug::LogException(std::exception_ptr e) {
  if (EnableDebug) engine::Log::Exception(e);
}

void RBDebug::LogException(const std::exception& e) {
  if (EnableDebug) engine::Log::Write(engine::LogLevel::Exception, e.what());
}

}  // namespace game

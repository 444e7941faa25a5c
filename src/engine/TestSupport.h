#pragma once

// Small helpers for tests of the engine and the game.

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Log.h"

namespace engine {

inline std::string ReadWholeFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Sets the process's time zone (a POSIX TZ text such as "ICT-7") for the life of a scope.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    unsetenv("TZ");
    tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;
};

// Sends the engine's log files to a folder of its own, without echo, for the life of a scope, and
// reads back the lines of one kind ("Warning", "Error", ...).
class CapturedLog {
 public:
  explicit CapturedLog(std::string name)
      : dir_(std::filesystem::temp_directory_path() / ("captured_log_" + std::move(name))) {
    std::filesystem::remove_all(dir_);
    LogSink::Instance().SetPersistentFolder(dir_);
    Log::SetEcho(false);
  }
  ~CapturedLog() {
    Log::SetEcho(true);
    LogSink::Instance().SetPersistentFolder({});
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  std::string Text(const std::string& kind = "Warning") const {
    std::string text;
    std::error_code ec;
    if (!std::filesystem::exists(dir_ / "log", ec)) return text;
    for (const auto& file : std::filesystem::directory_iterator(dir_ / "log"))
      if (file.path().filename().string().starts_with(kind + "_")) text += ReadWholeFile(file.path());
    return text;
  }

 private:
  std::filesystem::path dir_;
};

}  // namespace engine

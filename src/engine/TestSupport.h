#pragma once

// Small helpers for tests of the engine and the game.

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Log.h"

namespace engine {

// An application whose persistent and built-in folders are "persistent" and "builtin" under dir.
inline ApplicationConfig ConfigUnder(const std::filesystem::path& dir) {
  ApplicationConfig c;
  c.persistentDataPath = dir / "persistent";
  c.builtInDataPath = dir / "builtin";
  return c;
}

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

// A fresh, empty folder under the system's temporary folder, removed with it. Its name carries the
// running test's name, the process id and a count, so that parallel tests, parallel builds running
// the same tests and several folders of one test never share one.
class TempFolder {
 public:
  explicit TempFolder(std::string label = {}) {
    static std::atomic<unsigned> made{0};
    if (label.empty()) {
      const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
      label = info ? std::string(info->test_suite_name()) + "_" + info->name() : "test";
    }
    for (char& c : label) {
      if (c == '/') c = '_';
    }
    path_ = std::filesystem::temp_directory_path() /
            (label + "_" + std::to_string(getpid()) + "_" + std::to_string(made.fetch_add(1)));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& rel) const { return path_ / rel; }

 private:
  std::filesystem::path path_;
};

// Sends the engine's log files to a folder of its own, without echo, for the life of a scope, and
// reads back the lines of one kind ("Warning", "Error", ...).
class CapturedLog {
 public:
  explicit CapturedLog(std::string name) : dir_("captured_log_" + std::move(name)) {
    LogSink::Instance().SetPersistentFolder(dir_.path());
    Log::SetEcho(false);
  }
  ~CapturedLog() {
    Log::SetEcho(true);
    LogSink::Instance().SetPersistentFolder({});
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
  TempFolder dir_;
};

}  // namespace engine

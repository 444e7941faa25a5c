#pragma once

// Small helpers for tests of the engine and the game.

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

}  // namespace engine

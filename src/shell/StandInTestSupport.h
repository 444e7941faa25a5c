#pragma once

// A stand-in server of tools/devserver/ for tests: the script started with its arguments, its port
// read from its first line, its request log (one JSON object a line) read back, stopped (and
// waited for) on destruction.

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/TestSupport.h"
#include "engine/testdata/AssetTestSupport.h"

namespace game::testsupport {

class StandInServer {
 public:
  ~StandInServer() { Stop(); }
  StandInServer(const StandInServer&) = delete;
  StandInServer& operator=(const StandInServer&) = delete;

  int port() const { return port_; }

  // The requests answered so far, in order, as the server logged them.
  std::vector<nlohmann::json> Requests() const {
    std::vector<nlohmann::json> lines;
    std::istringstream in(engine::ReadWholeFile(LogPath()));
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }

  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    engine::testsupport::Wait(pid_);
    pid_ = 0;
  }

 protected:
  explicit StandInServer(const char* logFolder) : log_(logFolder) {}

  // Runs tools/devserver/`script` with `args` after it; `what` names the server when it does not start.
  void Start(const char* script, const std::vector<std::string>& args, const char* what) {
    std::vector<std::string> command{"/usr/bin/python3", Script(script).string()};
    command.insert(command.end(), args.begin(), args.end());
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    pid_ = engine::testsupport::Spawn(command, fds[1]);
    close(fds[1]);
    std::string line = engine::testsupport::ReadFirstLine(fds[0]);
    close(fds[0]);
    try {
      port_ = std::stoi(line);
    } catch (...) {
      Stop();
      throw std::runtime_error(std::string("the stand-in ") + what + " did not start");
    }
  }

  std::filesystem::path LogPath() const { return log_ / "requests.jsonl"; }

 private:
  // Beside the sources the tests read their data from (CLIENT_TESTDATA is the source tree's src/).
  static std::filesystem::path Script(const char* name) {
    const char* src = std::getenv("CLIENT_TESTDATA");
    return std::filesystem::path(src ? src : ".") / ".." / "tools" / "devserver" / name;
  }

  engine::TempFolder log_;
  pid_t pid_ = 0;
  int port_ = 0;
};

}  // namespace game::testsupport

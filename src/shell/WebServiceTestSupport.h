#pragma once

// The stand-in web service (tools/devserver/webservice.py) for tests: started with the generated
// record modules and its options, its port read from its first line, its request log read back,
// stopped (and waited for) on destruction.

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

#ifndef CLIENT_PROTO_PY_DIR
#error "CLIENT_PROTO_PY_DIR (the generated Python record modules) comes from tools/devserver/CMakeLists.txt"
#endif

namespace game::testsupport {

class WebService {
 public:
  // `options`: more of the script's arguments, e.g. {"--voice-fail", "junk"}.
  explicit WebService(const std::vector<std::string>& options = {}) : log_("web_service_log") {
    std::vector<std::string> args{"/usr/bin/python3", Script().string(), "--proto-py", CLIENT_PROTO_PY_DIR,
                                  "--log", LogPath().string(), "--lifetime", "120"};
    args.insert(args.end(), options.begin(), options.end());
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    pid_ = engine::testsupport::Spawn(args, fds[1]);
    close(fds[1]);
    std::string line = engine::testsupport::ReadFirstLine(fds[0]);
    close(fds[0]);
    try {
      port_ = std::stoi(line);
    } catch (...) {
      Stop();
      throw std::runtime_error("the stand-in web service did not start");
    }
  }
  ~WebService() { Stop(); }
  WebService(const WebService&) = delete;
  WebService& operator=(const WebService&) = delete;

  // The address of a path of the service, as the version file gives it ("PushVoice.aspx").
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + "/" + path; }

  // The requests answered so far, in order, as the service logged them.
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

 private:
  // Beside the sources the tests read their data from (CLIENT_TESTDATA is the source tree's src/).
  static std::filesystem::path Script() {
    const char* src = std::getenv("CLIENT_TESTDATA");
    return std::filesystem::path(src ? src : ".") / ".." / "tools" / "devserver" / "webservice.py";
  }
  std::filesystem::path LogPath() const { return log_ / "requests.jsonl"; }

  engine::TempFolder log_;
  pid_t pid_ = 0;
  int port_ = 0;
};

}  // namespace game::testsupport

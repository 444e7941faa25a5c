#pragma once

// The stand-in download server (tools/devserver/downloadserver.py) over the folder release.py made,
// for tests: started with its failure orders, its port read from its first line, its request log
// read back, stopped (and waited for) on destruction.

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

class DownloadServer {
 public:
  // `folder`: what release.py made; `failures`: "PATH=KIND[xN]" orders for --fail.
  explicit DownloadServer(const std::filesystem::path& folder, const std::vector<std::string>& failures = {})
      : log_("download_server_log") {
    std::vector<std::string> args{"/usr/bin/python3", Script().string(), folder.string(), "--log", LogPath().string()};
    for (const auto& f : failures) {
      args.push_back("--fail");
      args.push_back(f);
    }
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
      throw std::runtime_error("the stand-in download server did not start");
    }
  }
  ~DownloadServer() { Stop(); }
  DownloadServer(const DownloadServer&) = delete;
  DownloadServer& operator=(const DownloadServer&) = delete;

  int port() const { return port_; }
  // The server's own address, as the version file gives it for CdnUrl.
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  // The requests answered so far, in order, each {"path", "status", "failure"}.
  std::vector<nlohmann::json> Requests() const {
    std::vector<nlohmann::json> lines;
    std::istringstream in(engine::ReadWholeFile(LogPath()));
    for (std::string line; std::getline(in, line);)
      if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
    return lines;
  }
  // How many requests named the (decoded) path.
  int RequestsFor(const std::string& path) const {
    int n = 0;
    for (const auto& r : Requests()) n += r["path"] == path;
    return n;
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
    return std::filesystem::path(src ? src : ".") / ".." / "tools" / "devserver" / "downloadserver.py";
  }
  std::filesystem::path LogPath() const { return log_ / "requests.jsonl"; }

  engine::TempFolder log_;
  pid_t pid_ = 0;
  int port_ = 0;
};

}  // namespace game::testsupport

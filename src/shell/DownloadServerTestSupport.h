#pragma once

// The stand-in download server (tools/devserver/downloadserver.py) over the folder release.py made,
// for tests, started with its failure orders.

#include <filesystem>
#include <string>
#include <vector>

#include "shell/StandInTestSupport.h"

namespace game::testsupport {

class DownloadServer : public StandInServer {
 public:
  // `folder`: what release.py made; `failures`: "PATH=KIND[xN]" orders for --fail.
  explicit DownloadServer(const std::filesystem::path& folder, const std::vector<std::string>& failures = {})
      : StandInServer("download_server_log") {
    std::vector<std::string> args{folder.string(), "--log", LogPath().string()};
    for (const auto& f : failures) {
      args.push_back("--fail");
      args.push_back(f);
    }
    Start("downloadserver.py", args, "download server");
  }

  // The server's own address, as the version file gives it for CdnUrl.
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port()) + "/"; }

  // How many requests named the (decoded) path.
  int RequestsFor(const std::string& path) const {
    int n = 0;
    for (const auto& r : Requests()) n += r["path"] == path;
    return n;
  }
};

}  // namespace game::testsupport

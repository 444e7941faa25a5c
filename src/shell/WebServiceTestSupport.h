#pragma once

// The stand-in web service (tools/devserver/webservice.py) for tests, started with the generated
// record modules and its options.

#include <string>
#include <vector>

#include "shell/StandInTestSupport.h"

#ifndef CLIENT_PROTO_PY_DIR
#error "CLIENT_PROTO_PY_DIR (the generated Python record modules) comes from tools/devserver/CMakeLists.txt"
#endif

namespace game::testsupport {

class WebService : public StandInServer {
 public:
  // `options`: more of the script's arguments, e.g. {"--voice-fail", "junk"}.
  explicit WebService(const std::vector<std::string>& options = {}) : StandInServer("web_service_log") {
    std::vector<std::string> args{"--proto-py", CLIENT_PROTO_PY_DIR, "--log", LogPath().string(), "--lifetime", "120"};
    args.insert(args.end(), options.begin(), options.end());
    Start("webservice.py", args, "web service");
  }

  // The address of a path of the service, as the version file gives it ("PushVoice.aspx").
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port()) + "/" + path; }
};

}  // namespace game::testsupport

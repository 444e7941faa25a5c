#pragma once

// The probe's command line: probe HOST:PORT [--line HOST:PORT] [--seconds N] key=value...

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace probe {

inline constexpr const char* kUsage = "usage: probe HOST:PORT [--line HOST:PORT] [--seconds N] key=value...";

struct Endpoint {
  std::string host;
  int port = 0;
};

struct ProbeArgs {
  Endpoint game;
  std::optional<Endpoint> line;  // the login line, run before the game session when given
  int seconds = 30;
  std::map<std::string, std::string> launch;  // later values of a key replace earlier ones
};

// Nothing when the command line is bad. Options and launch values may come in any order.
std::optional<ProbeArgs> ParseArgs(const std::vector<std::string>& args);

}  // namespace probe

/*
 * Turns the probe's arguments into a ProbeArgs in one left-to-right pass, or into nothing at the
 * first bad one. Endpoints and numbers are checked as they are met. The key=value arguments are
 * only collected, in order, and go through engine::LaunchArguments once the pass is over, where a
 * single rejected one fails the whole command line.
 */
#include "ProbeArgs.h"

#include <limits>
#include <string_view>

#include "engine/LaunchArguments.h"
#include "engine/ParseInteger.h"

namespace probe {

namespace {

std::optional<int> Number(std::string_view text, int low, int high) {
  std::optional<int> value = engine::ParseInteger<int>(text);
  if (!value || *value < low || *value > high) return std::nullopt;
  return value;
}

// HOST:PORT, split at the last ':'.
std::optional<Endpoint> ParseEndpoint(std::string_view text) {
  // "::1:4401" gives host "::1" and port 4401; a colon at position 0 would leave the host empty.
  auto colon = text.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  auto port = Number(text.substr(colon + 1), 1, 65535);
  if (!port) return std::nullopt;
  return Endpoint{std::string(text.substr(0, colon)), *port};
}

}  // namespace

std::optional<ProbeArgs> ParseArgs(const std::vector<std::string>& args) {
  ProbeArgs out;
  bool haveGame = false;
  std::vector<std::string> launch;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    if (arg == "--line" || arg == "--seconds") {
      if (i + 1 == args.size()) return std::nullopt;
      // Taking the value here keeps "-3" after --seconds away from the option check below; Number
      // refuses it by range.
      std::string_view value = args[++i];
      if (arg == "--line") {
        if (out.line) return std::nullopt;
        out.line = ParseEndpoint(value);
        if (!out.line) return std::nullopt;
      } else {
        auto seconds = Number(value, 1, std::numeric_limits<int>::max());
        if (!seconds) return std::nullopt;
        out.seconds = *seconds;
      }
    } else if (arg.starts_with("-")) {
      // Tested before '=', so "--seconds=5" is refused instead of becoming a launch value.
      return std::nullopt;
    } else if (arg.find('=') != std::string_view::npos) {
      launch.emplace_back(arg);
    } else {
      if (haveGame) return std::nullopt;
      auto game = ParseEndpoint(arg);
      if (!game) return std::nullopt;
      out.game = *game;
      haveGame = true;
    }
  }
  if (!haveGame) return std::nullopt;
  engine::LaunchArguments values(launch);
  if (!values.Rejected().empty()) return std::nullopt;
  out.launch = values.Values();
  return out;
}

}  // namespace probe

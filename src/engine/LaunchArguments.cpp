/*
 * Splits each argument at its first '=' into a map, with both constructors going through Add.
 */
#include "engine/LaunchArguments.h"

namespace engine {

LaunchArguments::LaunchArguments(int argc, const char* const* argv) {
  // Starts at 1 because argv[0] is the program's name.
  for (int i = 1; i < argc; ++i) Add(argv[i]);
}

LaunchArguments::LaunchArguments(const std::vector<std::string>& args) {
  for (const auto& a : args) Add(a);
}

void LaunchArguments::Add(std::string_view arg) {
  auto eq = arg.find('=');
  // Position 0 means an empty key; an empty value is accepted.
  if (eq == std::string_view::npos || eq == 0) {
    rejected_.emplace_back(arg);
    return;
  }
  values_[std::string(arg.substr(0, eq))] = std::string(arg.substr(eq + 1));
}

std::optional<std::string> LaunchArguments::Get(std::string_view key) const {
  auto it = values_.find(std::string(key));
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Launch values given as key=value arguments. A later value for a key replaces an earlier one;
// an argument without '=' or with an empty key is refused and kept in Rejected().
class LaunchArguments {
 public:
  LaunchArguments() = default;
  LaunchArguments(int argc, const char* const* argv);
  explicit LaunchArguments(const std::vector<std::string>& args);

  std::optional<std::string> Get(std::string_view key) const;
  bool Has(std::string_view key) const { return values_.find(std::string(key)) != values_.end(); }
  const std::map<std::string, std::string>& Values() const { return values_; }
  const std::vector<std::string>& Rejected() const { return rejected_; }

 private:
  void Add(std::string_view arg);
  std::map<std::string, std::string> values_;
  std::vector<std::string> rejected_;
};

}  // namespace engine

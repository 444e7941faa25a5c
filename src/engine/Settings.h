#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The settings file: defaults shipped in the built-in data folder, overridden key by key by an
// optional file of the same form in the persistent folder. Keys, fixed texts and limits the game
// builds in live here. A missing defaults file, a malformed file, an override whose type differs
// from the default's, or a read of a missing key or of the wrong type is a SettingsError naming the
// file and the key.
class Settings {
 public:
  static constexpr const char* kFileName = "settings.json";
  static Settings& Instance();

  void Load(const std::filesystem::path& defaultsFile, const std::filesystem::path& overridesFile);
  // The same from texts; the names stand in for the files in messages.
  void LoadTexts(std::string_view defaults, std::string_view overrides = {}, std::string_view defaultsName = "defaults",
                 std::string_view overridesName = "overrides");

  bool Has(std::string_view key) const;
  std::string GetString(std::string_view key) const;
  std::int64_t GetInt(std::string_view key) const;
  double GetDouble(std::string_view key) const;
  bool GetBool(std::string_view key) const;
  const nlohmann::json& Values() const { return values_; }

  void Reset();

 private:
  const nlohmann::json& At(std::string_view key) const;
  nlohmann::json values_ = nlohmann::json::object();
  std::string source_;  // the files the values came from, for messages
};

}  // namespace engine

/*
 * Holds one merged JSON object of settings and answers typed reads from it. Load turns files into
 * texts; LoadTexts parses them, lays the overrides over the defaults and keeps the result with the
 * names it came from, which later error messages quote. The typed getters go through At, so a
 * missing key and a wrong type both raise SettingsError rather than giving a fallback; Has lets a
 * caller ask first.
 */
#include "engine/Settings.h"

#include <fstream>
#include <sstream>

namespace engine {

namespace {

nlohmann::json ParseObject(std::string_view text, std::string_view name) {
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {  // parse errors, and numbers no double holds
    throw SettingsError("settings file " + std::string(name) + " is malformed: " + e.what());
  }
  if (!j.is_object()) throw SettingsError("settings file " + std::string(name) + " is not a JSON object");
  return j;
}

bool SameKind(const nlohmann::json& a, const nlohmann::json& b) {
  // A default of 1.5 accepts the override 2, but a default of 2 refuses 1.5, since GetInt on that
  // key would then fail.
  if (a.is_number() && b.is_number()) return a.is_number_float() || !b.is_number_float();
  return a.type() == b.type();
}

std::string ReadText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  if (!in && !in.eof()) throw SettingsError("settings file " + p.string() + " cannot be read");
  return s.str();
}

}  // namespace

Settings& Settings::Instance() {
  static Settings settings;
  return settings;
}

void Settings::Reset() {
  values_ = nlohmann::json::object();
  source_.clear();
}

void Settings::Load(const std::filesystem::path& defaultsFile, const std::filesystem::path& overridesFile) {
  if (!std::filesystem::is_regular_file(defaultsFile))
    throw SettingsError("settings file " + defaultsFile.string() + " is missing");
  std::string defaults = ReadText(defaultsFile);
  std::string overrides;
  // Overrides are optional: with no path, or no file there, the text stays empty and LoadTexts
  // uses the defaults alone.
  if (!overridesFile.empty() && std::filesystem::exists(overridesFile)) overrides = ReadText(overridesFile);
  LoadTexts(defaults, overrides, defaultsFile.string(), overridesFile.string());
}

void Settings::LoadTexts(std::string_view defaults, std::string_view overrides, std::string_view defaultsName,
                         std::string_view overridesName) {
  nlohmann::json merged = ParseObject(defaults, defaultsName);
  std::string source(defaultsName);
  if (!overrides.empty()) {
    nlohmann::json over = ParseObject(overrides, overridesName);
    for (auto& [key, value] : over.items()) {
      if (merged.contains(key) && !SameKind(merged[key], value))
        throw SettingsError("settings file " + std::string(overridesName) + ": key \"" + key +
                            "\" has another type than its default");
      // Replaces the value whole: an object given here drops the default's inner keys that it does
      // not repeat. Keys without a default are added with no type check.
      merged[key] = value;
    }
    source += " and " + std::string(overridesName);
  }
  // Assigned only after both texts have parsed and each override has passed, so a failed load
  // leaves the previous settings in place.
  values_ = std::move(merged);
  source_ = std::move(source);
}

bool Settings::Has(std::string_view key) const { return values_.contains(key); }

const nlohmann::json& Settings::At(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end())
    throw SettingsError("settings: key \"" + std::string(key) + "\" is missing from " +
                        (source_.empty() ? std::string("the settings (none loaded)") : source_));
  // Refers into values_, so it is good only until the next load or Reset.
  return *it;
}

std::string Settings::GetString(std::string_view key) const {
  const auto& v = At(key);
  if (!v.is_string()) throw SettingsError("settings: key \"" + std::string(key) + "\" is not a text in " + source_);
  return v.get<std::string>();
}

std::int64_t Settings::GetInt(std::string_view key) const {
  const auto& v = At(key);
  // 3.0 is held as a floating-point number and is refused here, while GetDouble takes both 3 and
  // 3.0.
  if (!v.is_number_integer())
    throw SettingsError("settings: key \"" + std::string(key) + "\" is not an integer in " + source_);
  return v.get<std::int64_t>();
}

double Settings::GetDouble(std::string_view key) const {
  const auto& v = At(key);
  if (!v.is_number()) throw SettingsError("settings: key \"" + std::string(key) + "\" is not a number in " + source_);
  return v.get<double>();
}

bool Settings::GetBool(std::string_view key) const {
  const auto& v = At(key);
  if (!v.is_boolean()) throw SettingsError("settings: key \"" + std::string(key) + "\" is not a boolean in " + source_);
  return v.get<bool>();
}

}  // namespace engine

// The settings file: the defaults, then after a zero byte the overrides, loaded as the client loads
// its two settings files. SettingsError is the only way bad settings may fail; anything else escaping
// is a crash. What loads must read back key by key, each value through the getter of its type alone.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FuzzCheck.h"
#include "engine/Settings.h"

namespace {

using engine::Settings;
using engine::SettingsError;
using nlohmann::json;

// Which getters read the value: the one of its type, and GetDouble for any number.
void CheckGetters(const Settings& s, const std::string& key, const json& value) {
  auto reads = [](auto get) {
    try {
      get();
      return true;
    } catch (const SettingsError&) {
      return false;
    }
  };
  FuzzCheck(reads([&] { s.GetString(key); }) == value.is_string(), "GetString disagrees with the value's type");
  FuzzCheck(reads([&] { s.GetInt(key); }) == value.is_number_integer(), "GetInt disagrees with the value's type");
  FuzzCheck(reads([&] { s.GetDouble(key); }) == value.is_number(), "GetDouble disagrees with the value's type");
  FuzzCheck(reads([&] { s.GetBool(key); }) == value.is_boolean(), "GetBool disagrees with the value's type");
  if (value.is_string()) FuzzCheck(s.GetString(key) == value.get<std::string>(), "a text read back changed");
  if (value.is_number_integer()) FuzzCheck(s.GetInt(key) == value.get<std::int64_t>(), "an integer read back changed");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::size_t zero = text.find('\0');
  std::string_view defaults = text.substr(0, zero);
  std::string_view overrides = zero == std::string_view::npos ? std::string_view() : text.substr(zero + 1);

  Settings& settings = Settings::Instance();
  settings.Reset();
  try {
    settings.LoadTexts(defaults, overrides, "defaults.json", "overrides.json");
  } catch (const SettingsError&) {
    SeedRejected("the settings do not load");
    FuzzCheck(settings.Values().empty(), "settings that failed to load were kept");
    return 0;
  }
  // Both texts parse, since they loaded; each key holds the override's value, else the default's.
  json merged = json::parse(defaults);
  json over = overrides.empty() ? json::object() : json::parse(overrides);
  for (auto& [key, value] : over.items()) merged[key] = value;
  FuzzCheck(settings.Values() == merged, "the loaded values are not the defaults with the overrides over them");
  for (auto& [key, value] : merged.items()) {
    FuzzCheck(settings.Has(key), "a loaded key is missing");
    CheckGetters(settings, key, value);
  }
  return 0;
}

// The player-preferences file, opened from disk as at start. Opening never fails: a corrupt file is
// set aside and the store starts empty, and nothing may escape. A file the store takes must read back
// value by value as the file holds it, and read the same again after the store has rewritten it.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FuzzCheck.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using nlohmann::json;

fs::path gFolder;

void Write(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  FuzzCheck(out.good(), "the preferences file could not be written");
}

// Every entry of the taken file reads back through the getter of its type, as the file holds it.
void CheckValues(const PlayerPrefs& prefs, const json& file) {
  for (auto& [key, entry] : file.items()) {
    FuzzCheck(prefs.HasKey(key), "a key of the file is missing");
    const std::string& type = entry.begin().key();
    const json& value = entry.begin().value();
    if (type == "int") {
      FuzzCheck(value.is_number_integer() && prefs.GetInt(key, 7) == value.get<std::int64_t>() &&
                    prefs.GetInt(key, 8) == value.get<std::int64_t>(),
                "an integer reads back as another value");
    } else if (type == "float") {
      float got = prefs.GetFloat(key, 7.f);
      double stored = value.get<double>();
      FuzzCheck(std::isfinite(got) && got == prefs.GetFloat(key, 8.f), "a number reads back as no finite float");
      FuzzCheck(std::fabs(stored) > std::numeric_limits<float>::max() || got == static_cast<float>(stored),
                "a number reads back as another value");
    } else {
      FuzzCheck(type == "string" && prefs.GetString(key, "7") == value.get<std::string>() &&
                    prefs.GetString(key, "8") == value.get<std::string>(),
                "a text reads back as another value");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEcho(false);  // a corrupt file logs a line
  // Each save is flushed to disk: a memory-backed folder keeps that cheap.
  fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  gFolder = base / ("fuzz_prefs_" + std::to_string(::getpid()));
  fs::create_directories(gFolder);
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(gFolder, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fs::path file = gFolder / "prefs.json", aside = gFolder / "prefs.json.corrupt";
  std::error_code ec;
  fs::remove(aside, ec);
  Write(file, bytes);

  PlayerPrefs prefs;
  prefs.Open(file);
  if (fs::exists(aside)) {
    SeedRejected("the preferences were set aside");
    FuzzCheck(!fs::exists(file), "a corrupt file was left in place");
    return 0;
  }
  FuzzCheck(fs::exists(file), "a taken file went away");
  // Taken, so it is a JSON object of one-entry objects.
  json taken = json::parse(bytes);
  CheckValues(prefs, taken);

  FuzzCheck(prefs.Save(), "the store could not save");
  PlayerPrefs again;
  again.Open(file);
  FuzzCheck(!fs::exists(aside), "the store's own file was set aside");
  CheckValues(again, taken);
  return 0;
}

/*
 * Keeps a typed key-value map in step with a JSON file. Open fills the map, the getters read only
 * the map, and each change goes to the map first and then through Save, which rewrites the whole
 * file. Open and Save must agree on the entry form, one type name to one value. Until Open is
 * given a path, or after Close, file_ is empty and changes stay in memory. Errors while parsing or
 * writing are logged here and do not reach the caller.
 */
#include "engine/PlayerPrefs.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/AtomicFile.h"
#include "engine/Log.h"

namespace engine {

// File form: {"key": {"int": 5}, "other": {"float": 1.5}, "name": {"string": "x"}}.

namespace {

// A value the store's int holds as it is; a larger one would be read wrapped.
bool FitsInt(const nlohmann::json& v) {
  // Unsigned comes first because is_number_integer is true for it as well: 18446744073709551615
  // read as int64 would be -1 and pass the range test below.
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
  return v.is_number_integer() && v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
         v.get<std::int64_t>() <= std::numeric_limits<int>::max();
}

}  // namespace

PlayerPrefs& PlayerPrefs::Shared() {
  static PlayerPrefs prefs;
  return prefs;
}

void PlayerPrefs::Close() {
  values_.clear();
  file_.clear();
}

void PlayerPrefs::Open(const std::filesystem::path& file) {
  // Values of a file opened earlier must not carry over into this one.
  Close();
  // Set before the existence test, so that a file not there yet is created by the first change.
  file_ = file;
  if (file.empty() || !std::filesystem::exists(file)) return;
  try {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    nlohmann::json j = nlohmann::json::parse(s.str());
    if (!j.is_object()) throw std::runtime_error("not a JSON object");
    for (auto& [key, entry] : j.items()) {
      // Exactly one type per key: {"int": 5, "float": 1.5} is refused, and one bad entry condemns
      // the whole file.
      if (!entry.is_object() || entry.size() != 1) throw std::runtime_error("bad entry for key " + key);
      auto first = entry.begin();
      const std::string& type = first.key();
      const nlohmann::json& v = first.value();
      if (type == "int" && FitsInt(v))
        values_[key] = v.get<int>();
      // Beyond a float's range the value would be infinite, which the file cannot hold again.
      else if (type == "float" && v.is_number() && std::fabs(v.get<double>()) <= std::numeric_limits<float>::max())
        values_[key] = v.get<float>();
      else if (type == "string" && v.is_string())
        values_[key] = v.get<std::string>();
      else
        throw std::runtime_error("bad entry for key " + key);
    }
  } catch (const std::exception& e) {
    // Entries read before the bad one go too, so the store never holds half a file.
    values_.clear();
    std::filesystem::path aside = file;
    aside += ".corrupt";
    std::error_code ec;
    // The error_code form does not throw when the rename fails. file_ stays set, so the next
    // change writes to the original path.
    std::filesystem::rename(file, aside, ec);
    Log::Error("player preferences " + file.string() + " are corrupt (" + e.what() + "); set aside as " +
               aside.string() + ", starting empty");
  }
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // No conversion between types: a key set as int 1 gives GetFloat its default, not 1.0.
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(defaultValue);
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PlayerPrefs::Set(std::string_view key, Value value) {
  auto it = values_.find(key);
  if (it == values_.end())
    values_.emplace(std::string(key), std::move(value));
  else
    it->second = std::move(value);
  Save();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  Save();
}

void PlayerPrefs::DeleteAll() {
  values_.clear();
  Save();
}

bool PlayerPrefs::Save() const {
  if (file_.empty()) return true;
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [key, v] : values_) {
    if (const int* i = std::get_if<int>(&v))
      j[key] = {{"int", *i}};
    else if (const float* f = std::get_if<float>(&v))
      j[key] = {{"float", *f}};
    else
      j[key] = {{"string", std::get<std::string>(v)}};
  }
  try {
    // By default dump throws on invalid UTF-8; replacing the bad bytes keeps one such text from
    // blocking the saving of every other key.
    AtomicWriteFile(file_, j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
    return true;
  } catch (const std::exception& e) {
    Log::Error("player preferences " + file_.string() + " cannot be saved: " + e.what());
    return false;
  }
}

}  // namespace engine

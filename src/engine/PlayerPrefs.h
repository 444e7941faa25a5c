#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Player preferences: ints, floats and texts by key, kept in one JSON file that every change
// rewrites atomically. A corrupt file (not of that form, or holding a value its type cannot) is
// logged, moved aside (".corrupt" appended) and replaced by an empty store. Without a file the store
// lives in memory only. Main thread only.
class PlayerPrefs {
 public:
  using Value = std::variant<int, float, std::string>;

  // The store of the running client; Open points it at its file.
  static PlayerPrefs& Shared();

  void Open(const std::filesystem::path& file);
  void Close();  // back to memory only, empty
  const std::filesystem::path& file() const { return file_; }

  // A key of another type reads as the default, as an absent one does.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  bool HasKey(std::string_view key) const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Writes the file now; returns false (and logs) when it cannot.
  bool Save() const;

 private:
  void Set(std::string_view key, Value value);
  std::map<std::string, Value, std::less<>> values_;
  std::filesystem::path file_;
};

}  // namespace engine

#pragma once

#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

// Owns the log files: "<persistent folder>/log/<Kind>_yyyyMMdd.log", one line per message, each line
// beginning with the local time as "yyyy-MM-dd HH:mm:ss: ". Safe from any thread; never throws.
class LogSink {
 public:
  static LogSink& Instance();

  // The persistent data folder; the log folder under it is created on the first write. An empty
  // path turns file output off (lines still reach standard error where the caller asks for it).
  void SetPersistentFolder(const std::filesystem::path& folder);
  // The log folder, "<persistent folder>/log/", or empty when none is set.
  std::filesystem::path LogFolder() const;

  // Appends one line to the file of the kind and the current local day. Returns false when the
  // line could not be written; the failure goes to `failure` when given, else to the failure hook,
  // never to the caller as an exception.
  bool Append(std::string_view kind, std::string_view message, std::exception_ptr* failure = nullptr) noexcept;

  // Receives write failures; empty by default.
  void SetFailureHook(std::function<void(std::exception_ptr)> hook);

  static std::string FileName(std::string_view kind, std::chrono::system_clock::time_point when);
  static std::string LinePrefix(std::chrono::system_clock::time_point when);

 private:
  mutable std::mutex mutex_;
  std::filesystem::path folder_;
  std::function<void(std::exception_ptr)> failureHook_;
};

enum class LogLevel { Info, Warning, Error, Exception };

// The engine's own log. Info lines go to the "Log" file, warnings to "Warning", errors and
// exceptions to "Error"; every line is echoed to standard error. Nothing filters it: switches
// in front of it belong to the game.
class Log {
 public:
  static void Write(LogLevel level, std::string_view message) noexcept;
  static void Info(std::string_view message) noexcept { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) noexcept { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) noexcept { Write(LogLevel::Error, message); }
  // Writes what the exception says, with the context in front when given.
  static void Exception(std::exception_ptr e, std::string_view context = {}) noexcept;
  static std::string Describe(std::exception_ptr e);

  // Standard error echo; on by default, tests may turn it off to keep their output short.
  static void SetEcho(bool on) noexcept;
};

}  // namespace engine

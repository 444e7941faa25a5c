#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <fstream>

#include "engine/Clock.h"

namespace engine {

namespace {
std::atomic<bool> gEcho{true};
std::mutex gEchoMutex;
}  // namespace

LogSink& LogSink::Instance() {
  static LogSink sink;
  return sink;
}

void LogSink::SetPersistentFolder(const std::filesystem::path& folder) {
  std::lock_guard lock(mutex_);
  folder_ = folder.empty() ? std::filesystem::path{} : folder / "log";
}

std::filesystem::path LogSink::LogFolder() const {
  std::lock_guard lock(mutex_);
  return folder_;
}

void LogSink::SetFailureHook(std::function<void(std::exception_ptr)> hook) {
  std::lock_guard lock(mutex_);
  failureHook_ = std::move(hook);
}

std::string LogSink::FileName(std::string_view kind, std::chrono::system_clock::time_point when) {
  return std::string(kind) + "_" + FormatLocal(when, "%Y%m%d") + ".log";
}

std::string LogSink::LinePrefix(std::chrono::system_clock::time_point when) {
  return FormatLocal(when, "%Y-%m-%d %H:%M:%S") + ": ";
}

bool LogSink::Append(std::string_view kind, std::string_view message, std::exception_ptr* failure) noexcept {
  std::lock_guard lock(mutex_);
  if (folder_.empty()) return false;
  try {
    auto now = Time::UtcNow();
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    std::ofstream out(folder_ / FileName(kind, now), std::ios::app | std::ios::binary);
    if (!out) throw std::runtime_error("cannot open log file for " + std::string(kind));
    std::string line = LinePrefix(now);
    line.append(message);
    line.push_back('\n');
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write log file for " + std::string(kind));
    return true;
  } catch (...) {
    if (failure) {
      *failure = std::current_exception();
    } else if (failureHook_) {
      try {
        failureHook_(std::current_exception());
      } catch (...) {
      }
    }
    return false;
  }
}

void Log::SetEcho(bool on) noexcept { gEcho = on; }

void Log::Write(LogLevel level, std::string_view message) noexcept {
  static constexpr std::string_view kKinds[] = {"Log", "Warning", "Error", "Error"};
  static constexpr std::string_view kTags[] = {"[LOG] ", "[WARNING] ", "[ERROR] ", "[EXCEPTION] "};
  auto i = static_cast<std::size_t>(level);
  LogSink::Instance().Append(kKinds[i], message);
  if (gEcho) {
    std::lock_guard lock(gEchoMutex);
    std::fprintf(stderr, "%.*s%.*s\n", static_cast<int>(kTags[i].size()), kTags[i].data(),
                 static_cast<int>(message.size()), message.data());
  }
}

std::string Log::Describe(std::exception_ptr e) {
  if (!e) return "no exception";
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return ex.what();
  } catch (...) {
    return "unknown exception";
  }
}

void Log::Exception(std::exception_ptr e, std::string_view context) noexcept {
  try {
    std::string text(context);
    if (!text.empty()) text += ": ";
    text += Describe(e);
    Write(LogLevel::Exception, text);
  } catch (...) {
  }
}

}  // namespace engine

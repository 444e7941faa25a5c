#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace game {

// The switch in front of the engine's log. Off, every call costs one test and the format is not
// even applied; on, each call writes one line of its severity.
class RBDebug {
 public:
  static inline bool EnableDebug = false;

  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  static void LogException(std::exception_ptr e);
  static void LogException(const std::exception& e);

  // Formats with positional fields, "{0}", "{1}", ...
  template <class A0, class... A>
  static void Log(std::string_view format, A0&& a0, A&&... rest) {
    if (EnableDebug) Log(Format(format, std::forward<A0>(a0), std::forward<A>(rest)...));
  }
  template <class A0, class... A>
  static void LogWarning(std::string_view format, A0&& a0, A&&... rest) {
    if (EnableDebug) LogWarning(Format(format, std::forward<A0>(a0), std::forward<A>(rest)...));
  }
  template <class A0, class... A>
  static void LogError(std::string_view format, A0&& a0, A&&... rest) {
    if (EnableDebug) LogError(Format(format, std::forward<A0>(a0), std::forward<A>(rest)...));
  }

  // Runs the body; whatever it throws is logged and goes no further (the work done stays).
  template <class F>
  static void Guarded(F&& body) {
    try {
      std::forward<F>(body)();
    } catch (...) {
      LogException(std::current_exception());
    }
  }

  static void Reset() { EnableDebug = false; }

 private:
  // A format whose fields do not match its arguments is written as it stands, with a note.
  template <class... A>
  static std::string Format(std::string_view format, A&&... args) {
    try {
      return fmt::format(fmt::runtime(format), std::forward<A>(args)...);
    } catch (const fmt::format_error& e) {
      return std::string(format) + " [bad format: " + e.what() + "]";
    }
  }
};

}  // namespace game

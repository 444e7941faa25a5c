#pragma once

#include <cstdint>

namespace game {

// The one throttle for the automatic horse toggles (fight, travel, quest walks): the server's
// answer may take a while, and a second toggle sent before it arrives would undo the first.
class HorseToggle {
 public:
  // Within this time of a toggle no other is sent, unless riding changed meanwhile.
  static constexpr std::int64_t kQuietMillis = 2000;

  // Records the riding state seen now; a change allows the next toggle at once.
  static void Seen(bool riding);
  // Sends the toggle unless one went out within kQuietMillis with riding unchanged since.
  // True when it was sent.
  static bool Request(bool riding);
  static void Reset();

  static inline bool LastSeenRiding = false;
  // A toggle went out at LastToggleTick with riding unchanged since.
  static inline bool Toggled = false;
  static inline std::int64_t LastToggleTick = 0;
};

}  // namespace game

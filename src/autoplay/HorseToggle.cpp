/*
 * Limits how often the toggle is sent; Request calls Seen first, so a changed riding state lifts
 * the block.
 */
#include "autoplay/HorseToggle.h"

#include "net/handlers/RB_TCPHandler.h"
#include "shell/Global.h"

namespace game {

void HorseToggle::Seen(bool riding) {
  if (riding == LastSeenRiding) return;
  LastSeenRiding = riding;
  Toggled = false;
}

bool HorseToggle::Request(bool riding) {
  Seen(riding);
  const std::int64_t now = Global::GetMyTimer();
  // After a toggle at tick 5000, the next can go at 7000.
  if (Toggled && now - LastToggleTick < kQuietMillis) return false;
  RB_TCPHandler::SendChangeToggleHorseState();
  Toggled = true;
  LastToggleTick = now;
  return true;
}

void HorseToggle::Reset() {
  LastSeenRiding = false;
  Toggled = false;
  LastToggleTick = 0;
}

}  // namespace game

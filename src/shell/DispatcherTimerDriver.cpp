/*
 * Keeps the one list of registered timers and walks it once per pass on behalf of the shell.
 * Timers add and remove themselves, even in the middle of a pass, so the walk goes by index and
 * not by iterator.
 */
#include "shell/DispatcherTimerDriver.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "shell/DispatcherTimer.h"

namespace game {

std::vector<DispatcherTimer*>& DispatcherTimerDriver::TimersList() {
  static std::vector<DispatcherTimer*> timers;
  return timers;
}

void DispatcherTimerDriver::AddTimer(DispatcherTimer* timer) {
  auto& list = TimersList();
  // A second entry would make the timer run twice in a pass.
  if (timer && std::find(list.begin(), list.end(), timer) == list.end()) list.push_back(timer);
}

void DispatcherTimerDriver::RemoveTimer(DispatcherTimer* timer) {
  auto& list = TimersList();
  list.erase(std::remove(list.begin(), list.end(), timer), list.end());
}

void DispatcherTimerDriver::ClearAll() { TimersList().clear(); }

void DispatcherTimerDriver::ExecuteTimers() {
  auto& list = TimersList();
  // Timers appended during the pass lie beyond this count and wait, unless removals move them
  // forward.
  std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    try {
      // With a, b, c listed and a freeing b, c moves to index 1 and still runs; index 2 then ends
      // here.
      if (i >= list.size()) throw std::out_of_range("timer index " + std::to_string(i) + " is gone");
      list[i]->ExecuteTimer();
    } catch (...) {
      engine::Log::Exception(std::current_exception(), "DispatcherTimer");
    }
  }
}

}  // namespace game

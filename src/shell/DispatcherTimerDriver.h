#pragma once

#include <vector>

namespace game {

class DispatcherTimer;

// Every live timer, in construction order. The list does not own them: a timer's destructor takes
// it out.
class DispatcherTimerDriver {
 public:
  static std::vector<DispatcherTimer*>& TimersList();
  static void AddTimer(DispatcherTimer* timer);
  static void RemoveTimer(DispatcherTimer* timer);
  static void ClearAll();
  // Fires every due timer, over the count taken at the start: a timer removed during the pass is
  // never touched, and an index left empty by a removal is logged like a failing timer.
  static void ExecuteTimers();

  static void Reset() { ClearAll(); }
};

}  // namespace game

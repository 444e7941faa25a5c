#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace game {

class TaskData;
struct TaskDataXML;

// Automatic questing: finishes a kill or gathering objective once the leader is at the quest's
// place, then runs the action the quest text left. One instance, made on first use and reset with
// the game state; its sequences run on the game screen.
class AutoQuest {
 public:
  static AutoQuest* Instance() {
    if (!instance_) instance_ = std::make_unique<AutoQuest>();
    return instance_.get();
  }
  static void Reset() { instance_.reset(); }

  // ---- automatic quest (AutoQuest.cpp)
  // The database id of the quest to finish, -1 for none; the live record is read each time, so a
  // quest given up or handed in meanwhile stops the run.
  std::int32_t TaskDbID = -1;
  // Runs once when the objective is met.
  std::function<void()> Done;

  // The live quest record and its template; none when gone or unknown.
  TaskData* Task() const;
  const TaskDataXML* TaskTemplate() const;
  bool IsAutoQuesting() const { return TaskDbID != -1; }

  void StartAutoQuest();
  // Stops the running sequence and forgets the quest and Done.
  void StopAutoQuest();
  // ---- end of automatic quest

 private:
  static inline std::unique_ptr<AutoQuest> instance_;
};

}  // namespace game

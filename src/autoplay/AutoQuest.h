#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Handle.h"
#include "engine/Sequence.h"
#include "engine/SequenceRunner.h"

namespace game {

class PlayZone;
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

  AutoQuest() = default;
  AutoQuest(const AutoQuest&) = delete;
  AutoQuest& operator=(const AutoQuest&) = delete;
  // Stops its sequence: the sequence refers to this instance.
  ~AutoQuest();

 private:
  engine::Sequence Fight();
  engine::Sequence Gather();
  // The objective met: a pause, then Done, unless the quest went meanwhile.
  engine::Sequence Complete();
  void StopRunning();

  // The screen the sequence runs on and its id there; 0 for none.
  engine::Handle<PlayZone> host_;
  engine::SequenceId sequence_ = 0;
  // ---- end of automatic quest

  static inline std::unique_ptr<AutoQuest> instance_;
};

}  // namespace game

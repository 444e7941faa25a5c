#include "autoplay/AutoQuest.h"

#include "shell/RBGlobal.h"

namespace game {

TaskData* AutoQuest::Task() const { return TaskDbID == -1 ? nullptr : RBGlobal::GetTaskData(TaskDbID); }
const TaskDataXML* AutoQuest::TaskTemplate() const { return nullptr; }
void AutoQuest::StartAutoQuest() {}

void AutoQuest::StopAutoQuest() {
  TaskDbID = -1;
  Done = nullptr;
}

}  // namespace game

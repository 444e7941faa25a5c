#include <string>

#include "shell/RBGlobal.h"

namespace game {

TaskData* RBGlobal::GetTaskByStaticID(int) { return nullptr; }
bool RBGlobal::HadTaskBeenCompleted(int) { return false; }
bool RBGlobal::IsCollecting() { return false; }
engine::Color RBGlobal::GetTaskColorXML(int) { return {}; }
std::string RBGlobal::QuestFormatItems(std::string_view) { return {}; }

std::string RBGlobal::GetTaskDetailString(const TaskData*, const TaskDataXML&, bool, Action& clickAction) {
  clickAction = nullptr;
  return {};
}

}  // namespace game

/*
 * Answers questions about quests by joining the role's records with the templates in
 * Loader::Tasks. A record carries just ids and counts, so each answer starts with a template
 * lookup. A missing template gives false, an empty string or null, and nothing is logged.
 */
#include <memory>
#include <string>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"

namespace game {

bool RBGlobal::IsQuestCompleted(const TaskData& task) {
  const TaskDataXML* quest = Loader::Tasks.Find(task.doingtaskid());
  // A type outside the known ones is never done (and never shifts the mask by a negative amount).
  if (!quest || quest->TargetType < 0 || quest->TargetType > 12) return false;
  constexpr unsigned kCounted = 0x1CFE;  // 1 to 7, 10, 11 and 12
  // Type 10 shifts the mask to 7, whose low bit is set, so the count must reach TargetNum. Type 8
  // leaves 0x1C, with that bit clear, so a count of 1 is enough.
  if ((kCounted >> quest->TargetType) & 1u) return task.doingtaskval1() >= quest->TargetNum;
  return task.doingtaskval1() > 0;
}

std::string RBGlobal::GetTaskPrefix(int taskID) {
  const TaskDataXML* quest = Loader::Tasks.Find(taskID);
  if (!quest) return {};
  switch (quest->TaskClass) {
    case 0:
      return "[Chính]";
    case 2:
      return "[BVĐ]";
    case 3:
      return "[Thương hội]";
    case 4:
      return "[Hải Tặc]";
    case 5:
      return "[Phụ]";
    default:
      return "[Khác]";
  }
}

const TaskDataXML* RBGlobal::GetNextTask(int taskClass) {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return nullptr;
  for (const QuestInfo& info : role->questinfo()) {
    if (info.taskclass() != taskClass) continue;
    const TaskDataXML* current = Loader::Tasks.Find(info.curtaskindex());
    // The first line of the class decides, even when its lookup fails; later lines aren't tried.
    return current ? Loader::Tasks.Find(current->NextTask) : nullptr;
  }
  return nullptr;
}

std::string RBGlobal::GetTaskDetailString(const TaskData&, Action& clickAction) {
  clickAction = nullptr;
  return {};
}

std::string RBGlobal::GetNextTasDetailString(int, Action& clickAction) {
  clickAction = nullptr;
  return {};
}

}  // namespace game

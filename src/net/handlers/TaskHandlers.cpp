/*
 * Keeps the leader's quest list in step with the server and passes each change on to the mini task
 * box and the task book. A new quest arrives as a record and is appended; a change arrives as five
 * fields whose first one selects completion, abandonment or new counters. The role record is
 * updated before the widgets are told. Either widget may not exist yet, so both are looked up and
 * tested for null at each use.
 */
#include <memory>
#include <stdexcept>
#include <utility>

#include "autoplay/UITaskBox.h"
#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "net/TCPGameServerCmds.h"
#include "net/handlers/CommandRegistry.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/hud/UIMiniTaskAndTeamFrame.h"
#include "ui/screen/PlayZone.h"

namespace game {

namespace {

using enum TCPGameServerCmds;

// Values of the first field of a change. Any other state just stores the counters.
constexpr int kAbandoned = -1;
constexpr int kCompleted = -2;

// The mini task box of the game screen, when it is made.
UIMiniTaskAndTeamFrame_MiniTaskBox* MiniTaskBox(PlayZone& zone) {
  // Null until the frame has been made, so callers must test the result.
  UIMiniTaskAndTeamFrame* frame = zone.UIMiniTaskAndTeamFrame.Get();
  return frame ? frame->UIMiniTaskBox() : nullptr;
}

// The task book, when it is open.
UITaskBox* TaskBook(PlayZone& zone) { return zone.UITaskBox.Get(); }

void OnNewTask(PlayZone& zone, TaskData& task) {
  // A negative id is a refusal. -1000 has its own notice and must be tested before the general
  // case, which would catch it too.
  if (task.dbid() == -1000) {
    RBGlobal::AddNotification("Túi đồ đã đầy, không thể nhận nhiệm vụ!");
    return;
  }
  if (task.dbid() < 0) {
    RBGlobal::AddNotification("Không thể nhận nhiệm vụ, hãy thử lại sau!");
    return;
  }
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) throw std::logic_error("no role record");
  // The record is moved into the list, so from here on use added; task has given up its contents.
  TaskData& added = *role->add_taskdatalist() = std::move(task);
  if (UIMiniTaskAndTeamFrame_MiniTaskBox* box = MiniTaskBox(zone)) box->AddNewTask(added);
  if (UITaskBox* book = TaskBook(zone)) book->AddTask(added);
}

// Removes the first entry with this id and returns at once, as the deletion shifts the indexes.
// Pointers to the removed entry are no longer valid. An unknown id changes nothing.
void RemoveTask(RoleData& role, int dbID) {
  auto* list = role.mutable_taskdatalist();
  for (int i = 0; i < list->size(); ++i) {
    if (list->Get(i).dbid() == dbID) {
      list->DeleteSubrange(i, 1);
      return;
    }
  }
}

void OnModTask(PlayZone& zone, const FieldView& f) {
  // The five fields are read before anything is changed, so an unreadable one leaves the quest as
  // it was.
  const int state = f.Number(0);
  const int dbID = f.Number(1);
  const int val1 = f.Number(2);
  const int val2 = f.Number(3);
  const int focus = f.Number(4);
  std::shared_ptr<RoleData> role = GData::RoleData();
  TaskData* task = RBGlobal::GetTaskData(dbID);
  if (!role || !task) throw CommandInputError("no running quest with that id");

  if (state == kCompleted) {
    // The class and the id come from the game data, not from the counters in the fields.
    const TaskDataXML* done = Loader::Tasks.Find(task->doingtaskid());
    if (!done || !Global::Data) throw CommandInputError("the completed quest is not in the game data");
    // A copy, because RemoveTask deletes the entry that task points to and the widgets still need
    // its contents.
    const TaskData gone = *task;
    RemoveTask(*role, dbID);
    // Moves the line of the quest's class on to the finished quest: for quest 102 of class 3, the
    // class 3 line goes from 101 to 102.
    for (QuestInfo& quest : *role->mutable_questinfo()) {
      if (quest.taskclass() == done->TaskClass) quest.set_curtaskindex(done->ID);
    }
    Global::Data->CompletedTasks[done->TaskClass].insert(done->ID);
    if (UIMiniTaskAndTeamFrame_MiniTaskBox* box = MiniTaskBox(zone)) box->RemoveTask(gone);
    if (UITaskBox* book = TaskBook(zone)) book->CompleteTask(gone);
    return;
  }
  if (state == kAbandoned) {
    // Copied for the same reason as above. The quest lines and CompletedTasks stay untouched,
    // since the quest was not finished.
    const TaskData gone = *task;
    RemoveTask(*role, dbID);
    RBGlobal::AddNotification("Hủy nhiệm vụ thành công!");
    if (UIMiniTaskAndTeamFrame_MiniTaskBox* box = MiniTaskBox(zone)) box->RemoveTask(gone);
    if (UITaskBox* book = TaskBook(zone)) book->DoAbandonTask(gone);
    return;
  }
  task->set_doingtaskval1(val1);
  task->set_doingtaskval2(val2);
  task->set_doingtaskfocus(focus);
  if (UIMiniTaskAndTeamFrame_MiniTaskBox* box = MiniTaskBox(zone)) box->UpdateTask(*task);
  if (UITaskBox* book = TaskBook(zone)) book->UpdateTask(*task);
}

}  // namespace

// The cases of tasks.
void RegisterTaskHandlers(CommandRegistry& registry) {
  registry.OnRecord<TaskData>(CMD_SPR_NEWTASK, OnNewTask);
  // Exactly five fields are accepted, so the handler can read indexes 0 to 4 without checking the
  // count.
  registry.OnFields(CMD_SPR_MODTASK, FieldRule::Exactly(5), OnModTask);
}

}  // namespace game

/*
 * Keeps the list of quest rows in step with the leader's records, matching them by database id.
 * The box wraps a copy of each record in a shared pointer and hands it to a row, which looks up
 * the quest and builds its own texts and tap action. Adding, updating, removing and rebuilding all
 * lead to RefreshNextTask, which drops the row with id -1 and adds it again when no main quest
 * runs. That decision reads the leader's own quest list, not the rows, so the list must be changed
 * before the box is told.
 */
#include "ui/hud/UIMiniTaskAndTeamFrame_MiniTaskBox.h"

#include <fmt/format.h>

#include <utility>

#include "autoplay/RBAutoFightManager.h"
#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "ui/core/CanvasManager.h"

namespace game {

// ---- a row ----

void UIMiniTaskAndTeamFrame_MiniTaskBox_TaskInfo::Awake() {
  engine::Handle<UIMiniTaskAndTeamFrame_MiniTaskBox_TaskInfo> self(this);
  if (UIButton) UIButton->onClick.Subscribe([self] {
    if (self) self->Tap();
  });
}

void UIMiniTaskAndTeamFrame_MiniTaskBox_TaskInfo::SetDetail(std::string text, std::function<void()> tapAction) {
  if (UIText_Detail) UIText_Detail->SetText(std::move(text));
  // Replaced even when the new action is empty, so a row that gets new data can't run the action
  // of its former quest.
  tapAction_ = std::move(tapAction);
}

void UIMiniTaskAndTeamFrame_MiniTaskBox_TaskInfo::Tap() {
  // The check comes before the stop: tapping a row without an action leaves the automatic fight
  // running.
  if (!tapAction_) return;
  RBAutoFightManager::StopAutoFight();
  // Copied: walking may give the row new data, and so a new action.
  std::function<void()> action = tapAction_;
  action();
}

void UIMiniTaskAndTeamFrame_MiniTaskBox_TaskInfo::SetData(std::shared_ptr<TaskData> data) {
  _Data = std::move(data);
  // A null record leaves the old texts standing, but Data() is then null, so RowOf passes over the
  // row.
  if (!_Data) return;
  auto setName = [this](std::string text) {
    if (UIText_Name) UIText_Name->SetText(std::move(text));
  };
  auto setProgress = [this](std::string text) {
    if (UIText_Progress) UIText_Progress->SetText(std::move(text));
  };
  auto showMark = [this](bool on) {
    if (UIImage_CompletedMark) UIImage_CompletedMark->gameObject().SetActive(on);
  };
  const TaskDataXML* quest = Loader::Tasks.Find(_Data->doingtaskid());
  if (!quest) {
    setName("Unknow Task");
    if (UIText_Detail) UIText_Detail->ClickEvents.clear();
    SetDetail("Task data not found ID = " + std::to_string(_Data->doingtaskid()), nullptr);
    setProgress("");
    showMark(false);
    return;
  }
  const std::string prefix = RBGlobal::GetTaskPrefix(quest->ID);
  // Handed over empty for the detail call to fill. That call stands in its own statement because
  // argument order is unspecified in C++: nested inside SetDetail, tap could be moved away before
  // it was filled.
  RBGlobal::Action tap;
  if (IsNextTask()) {
    setName(fmt::format("<color=#ed61ff>Tiếp theo:</color> {0} {1}", prefix, quest->Title));
    std::string detail = RBGlobal::GetNextTasDetailString(quest->TaskClass, tap);
    SetDetail(std::move(detail), std::move(tap));
    setProgress("");
    showMark(false);
    return;
  }
  setName(fmt::format("{0} {1}", prefix, quest->Title));
  std::string detail = RBGlobal::GetTaskDetailString(*_Data, tap);
  SetDetail(std::move(detail), std::move(tap));
  constexpr const char* kProgress = "<color=#fdc091>Tiến độ:</color> {0}/{1}";
  // A counted quest shows its count, such as 3/10. With target type 0 there is nothing to count,
  // so the row shows 1/1 with the mark whatever doingtaskval1 holds.
  if (quest->TargetType != 0) {
    setProgress(fmt::format(kProgress, _Data->doingtaskval1(), quest->TargetNum));
    showMark(RBGlobal::IsQuestCompleted(*_Data));
  } else {
    setProgress(fmt::format(kProgress, 1, 1));
    showMark(true);
  }
}

void UIMiniTaskAndTeamFrame_MiniTaskBox_TaskInfo::RelayoutLater() { StartSequence(Relayout()); }

engine::Sequence UIMiniTaskAndTeamFrame_MiniTaskBox_TaskInfo::Relayout() {
  co_await engine::NextFrame{};
  if (auto* layout = gameObject().GetComponent<engine::LayoutGroup>()) layout->SetDirty();
}

// ---- the box ----

void UIMiniTaskAndTeamFrame_MiniTaskBox::OnEnable() { RefreshNextTask(); }

UIMiniTaskAndTeamFrame_MiniTaskBox::TaskInfo* UIMiniTaskAndTeamFrame_MiniTaskBox::RowOf(int dbID) const {
  // Empty handles and rows without data are skipped. The next-quest row carries id -1, so a real
  // record's id doesn't match it.
  for (const auto& row : rows_) {
    if (row && row->Data() && row->Data()->dbid() == dbID) return row.get();
  }
  return nullptr;
}

// Doesn't look for a row with the same id; AddNewTask does that first. Returns null when there is
// no list or the template can't give a row, and rows_ is then unchanged.
UIMiniTaskAndTeamFrame_MiniTaskBox::TaskInfo* UIMiniTaskAndTeamFrame_MiniTaskBox::AddRow(
    std::shared_ptr<TaskData> task) {
  if (!UIList) return nullptr;
  const std::string name = std::string(CanvasManager::kTemplateFolder) + TaskInfo::kTemplate;
  engine::SceneObject* object = engine::Templates::Instantiate(name, UIList.get());
  auto* row = object ? object->GetComponent<TaskInfo>() : nullptr;
  if (!row) {
    if (object) engine::Destroy(object);
    engine::Log::Error("task row template '" + name + "' is missing or has no row");
    return nullptr;
  }
  object->SetActive(true);
  row->SetData(std::move(task));
  // The sibling index and the insert at the front go together: rows_ must keep the order seen on
  // screen, top first.
  object->transform().SetSiblingIndex(0);
  rows_.insert(rows_.begin(), engine::Handle<TaskInfo>(row));
  return row;
}

// The index must be below rows_.size(). Later rows move down by one, so a caller that loops on
// must go from the back, and one that goes forward must stop after the call.
void UIMiniTaskAndTeamFrame_MiniTaskBox::DestroyRow(std::size_t index) {
  if (TaskInfo* row = rows_[index].get()) {
    // Out of the layout at once; the object itself goes at the end of the frame.
    row->gameObject().SetActive(false);
    engine::Destroy(&row->gameObject());
  }
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
}

void UIMiniTaskAndTeamFrame_MiniTaskBox::LayoutList() {
  if (!UIList) return;
  if (auto* layout = UIList->GetComponent<engine::LayoutGroup>()) layout->SetDirty();
}

engine::Sequence UIMiniTaskAndTeamFrame_MiniTaskBox::LayoutListLater() {
  co_await engine::NextFrame{};
  LayoutList();
}

engine::Sequence UIMiniTaskAndTeamFrame_MiniTaskBox::RefreshNextTaskLater() {
  co_await engine::NextFrame{};
  RefreshNextTask();
}

void UIMiniTaskAndTeamFrame_MiniTaskBox::RefreshTasks() {
  while (!rows_.empty()) DestroyRow(rows_.size() - 1);
  LayoutList();
  if (std::shared_ptr<RoleData> role = GData::RoleData()) {
    // Each new row goes on top, so the list's last quest ends first.
    for (const TaskData& task : role->taskdatalist()) AddRow(std::make_shared<TaskData>(task));
  }
  RefreshNextTask();
}

void UIMiniTaskAndTeamFrame_MiniTaskBox::AddNewTask(const TaskData& task) {
  // A known id keeps its row and its old data: id 1 added with count 3 and again with count 5
  // still shows 3. New values come through UpdateTask.
  if (!RowOf(task.dbid())) AddRow(std::make_shared<TaskData>(task));
  RefreshNextTask();
}

void UIMiniTaskAndTeamFrame_MiniTaskBox::UpdateTask(const TaskData& task) {
  if (TaskInfo* row = RowOf(task.dbid())) {
    row->SetData(std::make_shared<TaskData>(task));
    row->RelayoutLater();
  }
  RefreshNextTask();
}

void UIMiniTaskAndTeamFrame_MiniTaskBox::RemoveTask(const TaskData& task) {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i] && rows_[i]->Data() && rows_[i]->Data()->dbid() == task.dbid()) {
      DestroyRow(i);
      break;
    }
  }
  LayoutList();
  // Waits a frame before the leader's list is read, so a main quest taken out of that list later
  // in this frame no longer counts as running.
  StartSequence(RefreshNextTaskLater());
}

void UIMiniTaskAndTeamFrame_MiniTaskBox::RefreshNextTask() {
  // Counts down because DestroyRow erases as it goes. The test reads i before lowering it, so
  // three rows are visited as 2, 1, 0 and an empty list not at all. Rows whose handle is empty go
  // too.
  for (std::size_t i = rows_.size(); i-- > 0;) {
    if (!rows_[i] || rows_[i]->IsNextTask()) DestroyRow(i);
  }
  std::shared_ptr<RoleData> role = GData::RoleData();
  bool mainRunning = false;
  if (role) {
    for (const TaskData& task : role->taskdatalist()) {
      const TaskDataXML* quest = Loader::Tasks.Find(task.doingtaskid());
      // A record whose quest isn't in the table can't count as a main quest, so it doesn't hold
      // back the next-quest row.
      if (quest && quest->TaskClass == 0) mainRunning = true;
    }
  }
  if (!mainRunning) {
    if (const TaskDataXML* next = RBGlobal::GetNextTask(0)) {
      auto record = std::make_shared<TaskData>();
      // This id is what IsNextTask tests, and so what lets the next refresh find and drop the row.
      record->set_dbid(-1);
      record->set_doingtaskid(next->ID);
      AddRow(std::move(record));
    }
  }
  StartSequence(LayoutListLater());
}

}  // namespace game

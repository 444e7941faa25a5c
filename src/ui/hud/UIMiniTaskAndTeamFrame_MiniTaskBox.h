#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/NXBehaviour.h"
#include "ui/core/UIRichText.h"

namespace game {

// One row of the mini task box: a running quest, or the next main quest to take (DbID -1).
class UIMiniTaskAndTeamFrame_MiniTaskBox_TaskInfo : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/MainUI/UIMiniTaskAndTeamFrame_MiniTaskBox_TaskInfo";

  // Set in the template.
  engine::Handle<engine::Button> UIButton;
  engine::Handle<engine::Label> UIText_Name;
  engine::Handle<UIRichText> UIText_Detail;
  engine::Handle<engine::Label> UIText_Progress;
  engine::Handle<engine::Image> UIImage_CompletedMark;

  const std::shared_ptr<TaskData>& Data() const { return _Data; }
  // Shows the record: name, detail, progress and completed mark, and what a tap does.
  void SetData(std::shared_ptr<TaskData> data);
  bool IsNextTask() const { return _Data && _Data->dbid() == -1; }

  // The detail line and the tap action that came with it (none: a tap does nothing); a tap stops
  // the automatic fight before running it.
  void SetDetail(std::string text, std::function<void()> tapAction);
  // Lays the row's own lines out again one frame later.
  void RelayoutLater();

 protected:
  void Awake() override;

 private:
  void Tap();
  engine::Sequence Relayout();

  std::shared_ptr<TaskData> _Data;
  std::function<void()> tapAction_;
};

// The leader's running quests, newest on top, under a row for the next main quest when no main
// quest runs.
class UIMiniTaskAndTeamFrame_MiniTaskBox : public NXBehaviour {
 public:
  using TaskInfo = UIMiniTaskAndTeamFrame_MiniTaskBox_TaskInfo;

  // Set in the template: the list the rows go into (laid out by its layout group).
  engine::Handle<engine::SceneObject> UIList;

  // Rebuilds the rows from the leader's running quests.
  void RefreshTasks();
  // A row for the record unless one shows its DbID already.
  void AddNewTask(const TaskData& task);
  // The row of the record's DbID takes it; a record without a row is not added.
  void UpdateTask(const TaskData& task);
  // The row of the record's DbID goes.
  void RemoveTask(const TaskData& task);

  // The rows, top first.
  const std::vector<engine::Handle<TaskInfo>>& Rows() const { return rows_; }

 protected:
  void OnEnable() override;

 private:
  TaskInfo* RowOf(int dbID) const;
  // A row for the record, placed on top.
  TaskInfo* AddRow(std::shared_ptr<TaskData> task);
  void DestroyRow(std::size_t index);
  void RefreshNextTask();
  void LayoutList();
  engine::Sequence LayoutListLater();
  engine::Sequence RefreshNextTaskLater();

  std::vector<engine::Handle<TaskInfo>> rows_;
};

}  // namespace game

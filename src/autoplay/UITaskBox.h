#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace game {

struct TaskDataXML;
class UIToggleSprite;

// A quest row of the task book: its title, a completed mark, and a toggle whose switching on runs
// Selected.
class UITaskBox_Task : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UITaskBox_Task";

  // Set in the template.
  engine::Handle<UIToggleSprite> UIToggle;
  engine::Handle<engine::Label> UIText_Title;
  engine::Handle<engine::SceneObject> UIImage_CompletedMark;

  std::function<void()> Selected;

  const TaskDataXML* Data() const { return data_; }
  void SetData(const TaskDataXML* data);
  bool Completed() const { return completed_; }
  void SetCompleted(bool completed);
  bool Active() const;
  void SetActive(bool on);

 protected:
  void Start() override;

 private:
  const TaskDataXML* data_ = nullptr;
  bool completed_ = false;
};

// A quest class of the task book's left list: a header toggle that shows or hides its rows, and
// a row per quest template of the class's chain.
class UITaskBox_TaskCategory : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UITaskBox_TaskCategory";

  // Set in the template.
  engine::Handle<UIToggleSprite> UIToggle;
  engine::Handle<engine::Label> UIText_Name;
  engine::Handle<engine::SceneObject> UIList_Tasks;

  int ID = 0;
  // Template id to row.
  std::map<int, engine::Handle<UITaskBox_Task>> uiTasks;
  std::function<void(UITaskBox_Task&)> TaskSelected;

  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  bool Active() const;
  // Switching shows or hides every row of the category.
  void SetActive(bool on);
  // The row of a template, made when the category has none; null when its template is missing.
  UITaskBox_Task* AddTask(const TaskDataXML& quest);
  UITaskBox_Task* Row(int taskID) const;

 protected:
  void Start() override;

 private:
  void ShowRows(bool shown);
  std::string name_;
};

// The task book: the quest chains of the main and side lines with their completed marks, and the
// details of the quest picked: level range, talk, objective with its walk, progress and rewards.
// The quest in progress can be given up from here.
class UITaskBox : public NXBehaviour {
 public:
  // Set in the template.
  engine::Handle<engine::Button> UIButton_Close;
  engine::Handle<engine::Button> UIButton_Abandon;
  engine::Handle<engine::Button> UIButton_DoTask;
  engine::Handle<engine::Label> UIText_TaskName;
  engine::Handle<engine::Label> UIText_Requiration;
  engine::Handle<engine::Label> UIText_TaskDescription;
  engine::Handle<engine::Label> UIText_TaskDetail;
  engine::Handle<engine::Label> UIText_AwardMoneyAndExp;
  engine::Handle<engine::Label> UIText_TaskProgress;
  engine::Handle<engine::SceneObject> UIImage_QuestCompletedMark;
  engine::Handle<engine::SceneObject> UIList_Categories;
  engine::Handle<engine::SceneObject> UIList_AwardItems;

  // Task class to its category.
  std::map<int, engine::Handle<UITaskBox_TaskCategory>> categories;
  // The quest in progress that the details show; the same record as another when the DbID is.
  std::optional<TaskData> selectedTask;

  std::function<void()> Close;
  std::function<void(const TaskData&)> AbandonTask;
  std::function<void(const TaskData&)> TrackTask;

  // The server's quest changes, while the book is open.
  void AddTask(const TaskData& task);
  void UpdateTask(const TaskData& task);
  void CompleteTask(const TaskData& task);
  void DoAbandonTask(const TaskData& task);

  // Shows the details of a row.
  void ToggleTask_Clicked(UITaskBox_Task& row);
  // The award slots shown now, in order.
  std::vector<class UIItemBox*> AwardSlots() const;

  // "{min}" or "{min} - {max}" in red outside the leader's level, else green.
  static std::string LevelRangeText(const TaskDataXML& quest, int leaderLevel);
  // The non-empty money and experience parts joined by ", ".
  static std::string AwardMoneyAndExpText(const TaskDataXML& quest);
  // The item rewards "id,count#id,count": (template id, count) of each well-formed piece.
  static std::vector<std::pair<int, int>> AwardItems(std::string_view taskaward);
  static std::string ProgressText(const TaskData& task, const TaskDataXML& quest);

 protected:
  void Start() override;

 private:
  void Build();
  UITaskBox_TaskCategory* AddCategory(int taskClass, const char* name, bool active);
  void BuildTree(UITaskBox_TaskCategory& category, bool withSelection);
  bool IsSelected(const TaskData& task) const { return selectedTask && selectedTask->dbid() == task.dbid(); }
  void SetAbandonPressable(bool on);
  engine::Sequence SelectFirstLater(engine::Handle<UITaskBox_Task> row);
  engine::Sequence RebuildLater(engine::Handle<engine::SceneObject> list, int frames);

  std::function<void()> doTask_;
  std::vector<engine::Handle<class UIItemBox>> awardSlots_;
};

}  // namespace game

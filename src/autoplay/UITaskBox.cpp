/*
 * Fills the task book window: quest chains listed by category, and a details pane for the row
 * picked. Start hooks the buttons and calls Build, which makes rows by walking the quest table
 * from each chain's head, then refreshes completed marks from the role's own quest list. Switching
 * a row on runs its Selected, which goes through the category's TaskSelected to
 * ToggleTask_Clicked; that fills the pane and sets selectedTask. Later quest changes are matched
 * against selectedTask by dbid, so a change to another quest leaves the pane alone. Callbacks hold
 * handles, tested before use, because their target may be gone.
 */
#include "autoplay/UITaskBox.h"

#include <cstdint>
#include <memory>
#include <set>

#include <fmt/format.h>

#include "data/ContentRecords.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/ParseInteger.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIToggleSprite.h"

namespace game {

namespace {

// These are TaskClass values in the quest table and also the keys of categories, so a quest of
// another class finds no category and is passed over.
constexpr int kMainLine = 0;
constexpr int kSideLine = 5;
// Frames after the first row before it is picked, and before the left list is laid out again.
constexpr int kSelectFirstFrames = 5;
constexpr int kLayoutFrames = 3;

// Returns null silently for a null parent and with a logged error for a missing template, so
// callers test the result before asking it for a component.
engine::SceneObject* AddTaskBoxCopy(engine::SceneObject* parent, const char* templateName) {
  if (!parent) return nullptr;
  const std::string name = std::string(CanvasManager::kTemplateFolder) + templateName;
  engine::SceneObject* object = engine::Templates::Instantiate(name, parent);
  if (!object) engine::Log::Error("task book template '" + name + "' is missing");
  if (object) object->SetActive(true);
  return object;
}

void ClearTaskBoxChildren(engine::SceneObject* parent) {
  if (!parent) return;
  // Iterates over a copy of the child list, so destroying a child cannot disturb the loop. Each
  // child is deactivated first, which hides it without depending on when Destroy removes it.
  const std::vector<engine::Transform*> children = parent->transform().children();
  for (engine::Transform* child : children) {
    child->gameObject().SetActive(false);
    engine::Destroy(&child->gameObject());
  }
}

void SetTaskBoxText(const engine::Handle<engine::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void LogChainLoop(int taskID) { engine::Log::Error("Infinity LOOP => TaskID = " + std::to_string(taskID)); }

}  // namespace

// ---- a quest row

void UITaskBox_Task::SetData(const TaskDataXML* data) {
  // The record is not owned: the row keeps a pointer into the quest table, so the table entry has
  // to outlive the row.
  data_ = data;
  SetTaskBoxText(UIText_Title, data_ ? data_->Title : std::string());
}

void UITaskBox_Task::SetCompleted(bool completed) {
  completed_ = completed;
  if (UIImage_CompletedMark) UIImage_CompletedMark->SetActive(completed);
}

bool UITaskBox_Task::Active() const { return UIToggle && UIToggle->Active(); }

void UITaskBox_Task::SetActive(bool on) {
  if (UIToggle) UIToggle->SetActive(on);
}

void UITaskBox_Task::Start() {
  if (!UIToggle) return;
  engine::Handle<UITaskBox_Task> self(this);
  UIToggle->OnSelected = [self](bool on) {
    // Switching off is ignored. ToggleTask_Clicked switches the other rows off, and reacting to
    // that would call it again for the wrong row.
    if (!self || !on) return;
    // Selected is copied before the call, so the function stays alive even if the callback
    // replaces it or destroys the row.
    if (std::function<void()> selected = self->Selected) selected();
  };
}

// ---- a category

void UITaskBox_TaskCategory::SetName(std::string name) {
  name_ = std::move(name);
  SetTaskBoxText(UIText_Name, name_);
}

bool UITaskBox_TaskCategory::Active() const { return UIToggle && UIToggle->Active(); }

void UITaskBox_TaskCategory::SetActive(bool on) {
  if (UIToggle) UIToggle->SetActive(on);
}

void UITaskBox_TaskCategory::Start() {
  if (!UIToggle) return;
  engine::Handle<UITaskBox_TaskCategory> self(this);
  UIToggle->OnSelected = [self](bool on) {
    if (self) self->ShowRows(on);
  };
}

// Runs when the header toggle reports a change. Rows added afterwards are not covered:
// AddTaskBoxCopy activates each new one, so rows under a switched-off header stay visible until
// the toggle next changes.
void UITaskBox_TaskCategory::ShowRows(bool shown) {
  for (auto& [id, row] : uiTasks)
    if (row) row->gameObject().SetActive(shown);
}

UITaskBox_Task* UITaskBox_TaskCategory::Row(int taskID) const {
  auto found = uiTasks.find(taskID);
  return found == uiTasks.end() ? nullptr : found->second.get();
}

UITaskBox_Task* UITaskBox_TaskCategory::AddTask(const TaskDataXML& quest) {
  // Keeps one row per quest id: a second call returns the existing row untouched, with its data,
  // mark and callback as they were.
  if (UITaskBox_Task* present = Row(quest.ID)) return present;
  // Without a list object in the template, rows go directly under the category's own object.
  engine::SceneObject* object = AddTaskBoxCopy(UIList_Tasks ? UIList_Tasks.get() : &gameObject(),
                                               UITaskBox_Task::kTemplate);
  UITaskBox_Task* row = object ? object->GetComponent<UITaskBox_Task>() : nullptr;
  if (!row) return nullptr;
  uiTasks[quest.ID] = engine::Handle<UITaskBox_Task>(row);
  return row;
}

// ---- the window

void UITaskBox::Start() {
  engine::Handle<UITaskBox> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    // Copied for the same reason as a row's Selected: closing may destroy the window that owns the
    // function being run.
    if (std::function<void()> close = self->Close) close();
  });
  if (UIButton_Abandon) UIButton_Abandon->onClick.Subscribe([self] {
    if (!self || !self->selectedTask) return;
    // The callback gets its own copy of the record, since it may lead to selectedTask being
    // changed or reset while it still reads the argument.
    const TaskData task = *self->selectedTask;
    if (std::function<void(const TaskData&)> abandon = self->AbandonTask) abandon(task);
  });
  if (UIButton_DoTask) UIButton_DoTask->onClick.Subscribe([self] {
    if (!self) return;
    // doTask_ is replaced at each pick and may be empty, in which case the click does nothing.
    if (std::function<void()> act = self->doTask_) act();
  });
  Build();
}

// Starts from an empty list, so it can run again without doubling categories. Both trees must
// exist before the role's quests are applied, because AddTask marks rows but makes none.
void UITaskBox::Build() {
  ClearTaskBoxChildren(UIList_Categories.get());
  categories.clear();
  SetAbandonPressable(false);
  if (UITaskBox_TaskCategory* main = AddCategory(kMainLine, "Chính tuyến", true)) BuildTree(*main, true);
  if (UITaskBox_TaskCategory* side = AddCategory(kSideLine, "Phụ tuyến", false)) BuildTree(*side, false);
  if (std::shared_ptr<RoleData> role = GData::RoleData()) {
    // Works on a snapshot of the role's list, so the loop does not depend on that list staying
    // unchanged.
    const std::vector<TaskData> tasks(role->taskdatalist().begin(), role->taskdatalist().end());
    for (const TaskData& task : tasks) AddTask(task);
  }
}

UITaskBox_TaskCategory* UITaskBox::AddCategory(int taskClass, const char* name, bool active) {
  engine::SceneObject* object = AddTaskBoxCopy(UIList_Categories.get(), UITaskBox_TaskCategory::kTemplate);
  UITaskBox_TaskCategory* category = object ? object->GetComponent<UITaskBox_TaskCategory>() : nullptr;
  if (!category) return nullptr;
  category->ID = taskClass;
  category->SetName(name);
  category->SetActive(active);
  engine::Handle<UITaskBox> self(this);
  // Every row of the category reports through this one function, which looks up the window again
  // at click time through the handle.
  category->TaskSelected = [self](UITaskBox_Task& row) {
    if (self) self->ToggleTask_Clicked(row);
  };
  categories[taskClass] = engine::Handle<UITaskBox_TaskCategory>(category);
  return category;
}

void UITaskBox::BuildTree(UITaskBox_TaskCategory& category, bool withSelection) {
  const TaskDataXML* head = nullptr;
  // The head is the first record in table order with this class and PrevTask -1. A class without
  // one gets a category with no rows.
  for (const auto& [id, quest] : Loader::Tasks) {
    if (quest.TaskClass == category.ID && quest.PrevTask == -1) {
      head = &quest;
      break;
    }
  }
  std::set<int> seen;
  UITaskBox_Task* first = nullptr;
  engine::Handle<UITaskBox_TaskCategory> owner(&category);
  // Follows NextTask until an id has no record. The seen set stops a chain that returns to itself:
  // for 101, 102, 103 and back to 102, three rows are made, the second visit to 102 is logged and
  // the walk ends.
  for (const TaskDataXML* quest = head; quest; quest = Loader::Tasks.Find(quest->NextTask)) {
    if (!seen.insert(quest->ID).second) {
      LogChainLoop(quest->ID);
      break;
    }
    UITaskBox_Task* row = category.AddTask(*quest);
    // A null row means the row template could not be used, which would hold for the rest of the
    // chain too, so the walk stops here.
    if (!row) break;
    row->SetData(quest);
    row->SetActive(false);
    row->SetCompleted(RBGlobal::HadTaskBeenCompleted(quest->ID));
    row->Selected = [owner, handle = engine::Handle<UITaskBox_Task>(row)] {
      if (!owner || !handle) return;
      if (std::function<void(UITaskBox_Task&)> selected = owner->TaskSelected) selected(*handle);
    };
    if (!first) first = row;
  }
  // Picking is delayed by a few frames and uses a handle, because the row may be destroyed during
  // the wait, for instance by another Build.
  if (withSelection && first) StartSequence(SelectFirstLater(engine::Handle<UITaskBox_Task>(first)));
  StartSequence(RebuildLater(UIList_Categories, kLayoutFrames));
}

engine::Sequence UITaskBox::SelectFirstLater(engine::Handle<UITaskBox_Task> row) {
  co_await engine::WaitForFrames{kSelectFirstFrames};
  if (!row) co_return;
  row->SetActive(true);
  // The direct call fills the pane whether or not the toggle reported the switch made just above.
  ToggleTask_Clicked(*row);
}

engine::Sequence UITaskBox::RebuildLater(engine::Handle<engine::SceneObject> list, int frames) {
  co_await engine::WaitForFrames{frames};
  if (!list) co_return;
  if (auto* layout = list->GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

// Adds no row. It walks back from the quest through PrevTask and rereads the completed mark of
// each row on the way: a new quest 103 refreshes 103, 102 and 101. Ids without a row are skipped
// and the walk goes on; a loop is cut as in BuildTree.
void UITaskBox::AddTask(const TaskData& task) {
  const TaskDataXML* quest = Loader::Tasks.Find(task.doingtaskid());
  if (!quest) return;
  auto found = categories.find(quest->TaskClass);
  if (found == categories.end() || !found->second) return;
  UITaskBox_TaskCategory& category = *found->second;
  std::set<int> seen;
  for (; quest; quest = Loader::Tasks.Find(quest->PrevTask)) {
    if (!seen.insert(quest->ID).second) {
      LogChainLoop(quest->ID);
      break;
    }
    if (UITaskBox_Task* row = category.Row(quest->ID)) row->SetCompleted(RBGlobal::HadTaskBeenCompleted(quest->ID));
  }
}

std::string UITaskBox::ProgressText(const TaskData& task, const TaskDataXML& quest) {
  // TargetType 0 has no count to show, so it reads 1/1 whatever the record holds; another type
  // with value 3 and target 5 reads 3/5.
  const bool once = quest.TargetType == 0;
  return fmt::format("<color=#fdc091>Tiến độ:</color> {0}/{1}", once ? 1 : task.doingtaskval1(),
                     once ? 1 : quest.TargetNum);
}

void UITaskBox::UpdateTask(const TaskData& task) {
  if (!IsSelected(task)) return;
  // The stored copy is replaced as well as the text, so the abandon button later passes on the
  // current record.
  selectedTask = task;
  const TaskDataXML* quest = Loader::Tasks.Find(task.doingtaskid());
  SetTaskBoxText(UIText_TaskProgress, quest ? ProgressText(task, *quest) : std::string());
}

void UITaskBox::CompleteTask(const TaskData& task) {
  const TaskDataXML* quest = Loader::Tasks.Find(task.doingtaskid());
  if (!quest) return;
  auto found = categories.find(quest->TaskClass);
  if (found == categories.end() || !found->second) return;
  // The mark is read back from RBGlobal, so the completed set must be updated before this is
  // called, or the row stays unmarked.
  if (UITaskBox_Task* row = found->second->Row(quest->ID)) row->SetCompleted(RBGlobal::HadTaskBeenCompleted(quest->ID));
  if (!IsSelected(task)) return;
  if (UIImage_QuestCompletedMark) UIImage_QuestCompletedMark->SetActive(true);
  SetAbandonPressable(false);
}

void UITaskBox::DoAbandonTask(const TaskData& task) {
  if (!IsSelected(task)) return;
  SetAbandonPressable(false);
  SetTaskBoxText(UIText_TaskProgress, "");
}

void UITaskBox::SetAbandonPressable(bool on) {
  if (UIButton_Abandon) UIButton_Abandon->interactable = on;
}

std::string UITaskBox::LevelRangeText(const TaskDataXML& quest, int leaderLevel) {
  // MaxLevel -1 means no upper bound. Both bounds are inclusive: at level 10, "10 - 10" is green
  // while "8 - 9" and a bare 12 are red.
  const bool hasMax = quest.MaxLevel != -1;
  std::string range = std::to_string(quest.MinLevel);
  if (hasMax) range += " - " + std::to_string(quest.MaxLevel);
  const bool outside = leaderLevel < quest.MinLevel || (hasMax && leaderLevel > quest.MaxLevel);
  return fmt::format("<color={0}>{1}</color>", outside ? "#ff0f0f" : "#93ff0f", range);
}

std::string UITaskBox::AwardMoneyAndExpText(const TaskDataXML& quest) {
  std::vector<std::string> parts;
  if (quest.Experienceaward >= 1) {
    parts.push_back(fmt::format("Kinh nghiệm: <color=#faed00>{0}</color>",
                                RBGlobal::GetDisplayNumber(std::optional<std::int64_t>(quest.Experienceaward))));
  }
  const std::pair<const char*, std::int32_t> money[] = {
      {"Bạc: <color=#faed00>{0}</color>", quest.Bac},
      {"Bạc khóa: <color=#faed00>{0}</color>", quest.BacKhoa},
      {"Đồng khóa: <color=#faed00>{0}</color>", quest.DongKhoa},
  };
  // Amounts below 1 are left out, so no zero entries or stray commas appear. fmt::runtime is
  // needed because the format string comes from the table and is not a compile-time constant.
  for (const auto& [format, amount] : money)
    if (amount >= 1) parts.push_back(fmt::format(fmt::runtime(format), RBGlobal::GetDisplayMoney(amount)));
  std::string joined;
  for (const std::string& part : parts) joined += (joined.empty() ? "" : ", ") + part;
  return joined;
}

// Cuts one piece off the front per turn. "5,1,9#,3#7,#8,-2#" gives (5, 1) and (8, -2): the 9 is
// ignored, ",3" lacks an id, "7," lacks a count, and the last '#' leaves an empty rest that ends
// the loop. Negative counts pass through.
std::vector<std::pair<int, int>> UITaskBox::AwardItems(std::string_view taskaward) {
  std::vector<std::pair<int, int>> items;
  while (!taskaward.empty()) {
    const std::size_t hash = taskaward.find('#');
    const std::string_view piece = taskaward.substr(0, hash);
    taskaward = hash == std::string_view::npos ? std::string_view() : taskaward.substr(hash + 1);
    // Pieces beyond the count are not read; a piece without an id and a count is skipped.
    const std::size_t comma = piece.find(',');
    if (comma == std::string_view::npos) continue;
    const std::string_view rest = piece.substr(comma + 1);
    const std::optional<int> id = engine::ParseInteger<int>(piece.substr(0, comma));
    const std::optional<int> count = engine::ParseInteger<int>(rest.substr(0, rest.find(',')));
    if (id && count) items.emplace_back(*id, *count);
  }
  return items;
}

std::vector<UIItemBox*> UITaskBox::AwardSlots() const {
  std::vector<UIItemBox*> live;
  for (const engine::Handle<UIItemBox>& slot : awardSlots_)
    if (slot) live.push_back(slot.get());
  return live;
}

void UITaskBox::ToggleTask_Clicked(UITaskBox_Task& row) {
  // One row on at a time across the categories.
  for (auto& [id, category] : categories) {
    if (!category) continue;
    for (auto& [taskID, other] : category->uiTasks)
      if (other && other.get() != &row) other->SetActive(false);
  }
  // The old award slots go before the data check, so a row without a quest does not leave another
  // quest's rewards on show.
  ClearTaskBoxChildren(UIList_AwardItems.get());
  awardSlots_.clear();
  const TaskDataXML* quest = row.Data();
  if (!quest) return;
  SetTaskBoxText(UIText_TaskName, quest->Title);
  std::shared_ptr<RoleData> role = GData::RoleData();
  // Without a role the level counts as 0, so a minimum of 1 or more shows red.
  SetTaskBoxText(UIText_Requiration, LevelRangeText(*quest, role ? role->level() : 0));
  SetTaskBoxText(UIText_TaskDescription, quest->DoingTalk);
  const TaskData* task = RBGlobal::GetTaskByStaticID(quest->ID);
  if (UIImage_QuestCompletedMark) UIImage_QuestCompletedMark->SetActive(row.Completed());
  RBGlobal::Action act;
  SetTaskBoxText(UIText_TaskDetail, RBGlobal::GetTaskDetailString(task, *quest, row.Completed(), act));
  // act is filled by GetTaskDetailString, so it can be stored only after that call. Storing it
  // even when empty drops the previous quest's action.
  doTask_ = act;
  SetTaskBoxText(UIText_AwardMoneyAndExp, AwardMoneyAndExpText(*quest));
  for (const auto& [itemID, count] : AwardItems(quest->Taskaward)) {
    std::shared_ptr<GoodsData> preview = RBGlobal::CreateItemPreview(Loader::Items.Find(itemID));
    if (!preview) continue;
    // The count and flags are set before the preview is moved into the slot, as the pointer is
    // given up there.
    preview->set_gcount(count);
    preview->set_binding(1);
    preview->set_strong(100);
    engine::SceneObject* object = AddTaskBoxCopy(UIList_AwardItems.get(), UIItemBox::kTemplate);
    UIItemBox* slot = object ? object->GetComponent<UIItemBox>() : nullptr;
    if (!slot) continue;
    slot->SetData(std::move(preview));
    awardSlots_.emplace_back(slot);
  }
  StartSequence(RebuildLater(UIList_AwardItems, 1));
  // A quest counts as in progress when the role holds a record for it and its row is not marked
  // completed. Otherwise selectedTask is reset, which makes UpdateTask and DoAbandonTask return
  // early and CompleteTask leave the pane alone.
  if (task && !row.Completed()) {
    SetAbandonPressable(true);
    selectedTask = *task;
    SetTaskBoxText(UIText_TaskProgress, ProgressText(*task, *quest));
  } else {
    SetAbandonPressable(false);
    selectedTask.reset();
    SetTaskBoxText(UIText_TaskProgress, "");
  }
}

}  // namespace game

/*
 * Drives the mini task box and its sliding frame through a replayed HUD, and checks what the
 * labels, marks and buttons show. The fixture fills the quest table and the leader's progress, and
 * each test then changes the leader's list, the box or both. The two are separate: Run writes to
 * the leader's list alone, and the box learns of it from a later call. Stepping the loop lets a
 * frame pass, which the delayed refresh, the destroyed rows and the slide all need.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/RBAutoFightManager.h"
#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "engine/RectTransform.h"
#include "ui/hud/UIMiniTaskAndTeamFrame.h"
#include "ui/screen/PlayZoneHudTestSupport.h"

namespace game {
namespace {

// Main quest 10 is done and 11 comes next; 20 counts to 10, 21 has no counted goal, 22 counts to 3.
struct MiniTaskReplay : testing::HudReplay {
  MiniTaskReplay() {
    AddQuest(10, 0, "Khởi đầu", 0, 0, 11);
    AddQuest(11, 0, "Đường xa", 0, 0, 0);
    AddQuest(20, 5, "Diệt sói", 1, 10, 0);
    AddQuest(21, 1, "Gặp thầy", 0, 0, 0);
    AddQuest(22, 2, "Hái thuốc", 7, 3, 0);
    // Puts the main line (class 0) at quest 10, whose NextTask is 11; the next-quest row is
    // expected to show 11.
    QuestInfo* line = w.role->add_questinfo();
    line->set_taskclass(0);
    line->set_curtaskindex(10);
  }
  static void AddQuest(int id, int taskClass, const char* title, int targetType, int targetNum, int next) {
    TaskDataXML t;
    t.ID = id;
    t.TaskClass = taskClass;
    t.Title = title;
    t.TargetType = targetType;
    t.TargetNum = targetNum;
    t.NextTask = next;
    Loader::Tasks.Set(id, t);
  }
  static TaskData Task(int dbID, int questID, int count) {
    TaskData t;
    t.set_dbid(dbID);
    t.set_doingtaskid(questID);
    t.set_doingtaskval1(count);
    return t;
  }
  // Changes the leader's list without telling the box.
  void Run(int dbID, int questID, int count) { *w.role->add_taskdatalist() = Task(dbID, questID, count); }
  UIMiniTaskAndTeamFrame& frame() const { return *w.zone->UIMiniTaskAndTeamFrame.Get(); }
  UIMiniTaskAndTeamFrame_MiniTaskBox& box() const { return *frame().UIMiniTaskBox(); }
  // Each row as its name, progress and mark, top first.
  std::vector<std::string> Shown() const {
    std::vector<std::string> rows;
    for (const auto& row : box().Rows()) {
      // Reads the labels and the mark unchecked, so the template must supply all three.
      rows.push_back(row->UIText_Name->text() + " | " + row->UIText_Progress->text() +
                     (row->UIImage_CompletedMark->gameObject().activeSelf() ? " | done" : ""));
    }
    return rows;
  }
};

// Ends right after the separator because the next-quest row has an empty progress text and no
// mark.
constexpr const char* kNextMain = "<color=#ed61ff>Tiếp theo:</color> [Chính] Đường xa | ";

TEST(UIMiniTaskBoxTest, ARefreshShowsTheQuestsInReverseOrderUnderTheNextMainQuest) {
  MiniTaskReplay r;
  r.Run(1, 20, 3);
  r.Run(2, 21, 0);
  r.Run(3, 22, 3);
  // Quest 999 isn't in the table, so its row must fall back to the not-found texts rather than
  // vanish.
  r.Run(4, 999, 0);
  r.box().RefreshTasks();
  // Records went in as 1, 2, 3, 4 and each new row is put on top, so they read 4, 3, 2, 1 here. No
  // class 0 quest runs, which brings the next main quest above them.
  EXPECT_EQ(r.Shown(), (std::vector<std::string>{
                           kNextMain,
                           "Unknow Task | ",
                           "[BVĐ] Hái thuốc | <color=#fdc091>Tiến độ:</color> 3/3 | done",
                           "[Khác] Gặp thầy | <color=#fdc091>Tiến độ:</color> 1/1 | done",
                           "[Phụ] Diệt sói | <color=#fdc091>Tiến độ:</color> 3/10",
                       }));
  EXPECT_EQ(r.box().Rows()[1]->UIText_Detail->Text(), "Task data not found ID = 999");
  EXPECT_TRUE(r.box().Rows()[0]->IsNextTask());

  r.box().RefreshTasks();
  EXPECT_EQ(r.Shown().size(), 5u) << "rebuilt, not added to";
  // Destroyed rows stay children of the list until the frame ends, so the children are counted
  // after a step, and active ones only.
  r.w.loop.Step(0.05f);
  std::size_t drawnRows = 0;
  for (engine::Transform* child : r.box().UIList->transform().children()) drawnRows += child->gameObject().activeSelf();
  EXPECT_EQ(drawnRows, 5u) << "the old rows are gone from the list";
}

TEST(UIMiniTaskBoxTest, RowsFollowTheirRecordsByDatabaseId) {
  MiniTaskReplay r;
  r.box().RefreshTasks();
  EXPECT_EQ(r.Shown(), std::vector<std::string>{kNextMain});
  r.box().AddNewTask(MiniTaskReplay::Task(1, 20, 3));
  // The same id with another count: the expected 3/10 shows that the second call didn't touch the
  // row.
  r.box().AddNewTask(MiniTaskReplay::Task(1, 20, 5));
  EXPECT_EQ(r.Shown(), (std::vector<std::string>{kNextMain, "[Phụ] Diệt sói | <color=#fdc091>Tiến độ:</color> 3/10"}))
      << "a repeated id leaves one row, under the next main quest";

  r.box().UpdateTask(MiniTaskReplay::Task(1, 20, 10));
  // Id 9 has no row, so this must change nothing.
  r.box().UpdateTask(MiniTaskReplay::Task(9, 21, 1));
  EXPECT_EQ(r.Shown(),
            (std::vector<std::string>{kNextMain, "[Phụ] Diệt sói | <color=#fdc091>Tiến độ:</color> 10/10 | done"}))
      << "a record without a row is not added";

  // A main quest taken: the next-main row goes; given up, it comes back one frame later.
  r.Run(2, 11, 0);
  // Quest 11 is already in the leader's list at this point; the refresh inside AddNewTask finds it
  // there and drops the next-quest row.
  r.box().AddNewTask(MiniTaskReplay::Task(2, 11, 0));
  EXPECT_EQ(r.Shown(), (std::vector<std::string>{"[Chính] Đường xa | <color=#fdc091>Tiến độ:</color> 1/1 | done",
                                                 "[Phụ] Diệt sói | <color=#fdc091>Tiến độ:</color> 10/10 | done"}));
  // Out of the leader's list before the box is told, otherwise the delayed refresh would still see
  // a main quest running.
  r.w.role->mutable_taskdatalist()->RemoveLast();
  r.box().RemoveTask(MiniTaskReplay::Task(2, 11, 0));
  // An id without a row: nothing is removed, yet a second delayed refresh is started. The final
  // check shows that two refreshes still leave a single next-quest row.
  r.box().RemoveTask(MiniTaskReplay::Task(7, 11, 0));
  // Just the side quest is left, as the next-quest row waits for the coming frame.
  EXPECT_EQ(r.Shown().size(), 1u);
  r.w.loop.Step(0.05f);
  EXPECT_EQ(r.Shown(), (std::vector<std::string>{kNextMain, "[Phụ] Diệt sói | <color=#fdc091>Tiến độ:</color> 10/10 | done"}));
}

TEST(UIMiniTaskBoxTest, ATapStopsTheAutomaticFightBeforeItsAction) {
  MiniTaskReplay r;
  r.box().AddNewTask(MiniTaskReplay::Task(1, 20, 3));
  // The last row is the quest just added, since the next-quest row sits on top.
  UIMiniTaskAndTeamFrame_MiniTaskBox_TaskInfo& row = *r.box().Rows().back();
  RBAutoFightManager::IsAutoFighting = true;
  EXPECT_TRUE(row.UIButton->Click());
  EXPECT_TRUE(RBAutoFightManager::IsAutoFighting) << "no action: a tap does nothing";

  // Records the flag at the moment the action runs, so the single false below proves both that it
  // ran once and that the fight had stopped by then.
  std::vector<bool> fightingWhenWalked;
  row.SetDetail("Tiêu diệt", [&] { fightingWhenWalked.push_back(RBAutoFightManager::IsAutoFighting); });
  EXPECT_EQ(row.UIText_Detail->Text(), "Tiêu diệt");
  row.UIButton->Click();
  EXPECT_EQ(fightingWhenWalked, std::vector<bool>{false});

  // Same id and quest, another count: SetData replaces the action along with the texts.
  row.SetData(std::make_shared<TaskData>(MiniTaskReplay::Task(1, 20, 4)));
  row.UIButton->Click();
  EXPECT_EQ(fightingWhenWalked.size(), 1u) << "new data, the old action is gone";
}

// The frame slides linearly over its duration, one step a frame, and lands on its end.
TEST(UIMiniTaskBoxTest, TheFrameSlidesAwayAndBack) {
  MiniTaskReplay r;
  UIMiniTaskAndTeamFrame& f = r.frame();
  auto& rect = *f.gameObject().GetComponent<engine::RectTransform>();
  f.VisiblePosition = {10, 0};
  f.InvisiblePosition = {-290, 0};
  f.AnimationDuration = 0.3f;
  auto shownButtons = [&] {
    return std::vector<bool>{f.UIButton_Show->gameObject().activeSelf(), f.UIButton_Hide->gameObject().activeSelf()};
  };
  EXPECT_EQ(shownButtons(), (std::vector<bool>{false, true}));
  f.UIButton_Hide->Click();
  EXPECT_EQ(shownButtons(), (std::vector<bool>{false, false}));
  EXPECT_EQ(rect.anchoredPosition.x, 10);
  std::vector<float> xs;
  for (int i = 0; i < 5; ++i) {
    // The way is 300 units in 0.3 seconds, so a step of 0.125 covers 125: from 10 to -115, then
    // -240. The third step passes 0.3 seconds and must stop at -290. Rounding hides float error.
    r.w.loop.Step(0.125f);
    xs.push_back(std::round(rect.anchoredPosition.x));
  }
  EXPECT_EQ(xs, (std::vector<float>{-115, -240, -290, -290, -290})) << "never past its end";
  EXPECT_EQ(shownButtons(), (std::vector<bool>{true, false}));

  f.UIButton_Show->Click();
  r.w.loop.Step(0.125f);
  // Called while the frame is still sliding in. The new slide doesn't go on from where the frame
  // was but puts it at VisiblePosition at once, before any step.
  f.Hide();
  EXPECT_EQ(rect.anchoredPosition.x, 10) << "a new slide starts from its own beginning";
  // Four steps make 0.5 seconds, more than the slide's 0.3. Had the stopped slide gone on, it
  // would have pulled the frame back towards 10.
  for (int i = 0; i < 4; ++i) r.w.loop.Step(0.125f);
  EXPECT_EQ(rect.anchoredPosition.x, -290);
  EXPECT_EQ(shownButtons(), (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace game

/*
 * Tests the task book through a simulated play zone: the fixture fills the quest and item tables
 * and gives the role one running quest, then most checks open the real window and read its labels,
 * rows and buttons. Rows are picked by switching their toggles, so the whole callback path up to
 * the details pane is exercised. Server messages are fed in to check that marks and progress
 * follow. The text helpers for level, progress and award strings are also called directly, without
 * a window.
 */
#include "autoplay/UITaskBox.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "autoplay/AutoplayTemplates.h"
#include "data/ContentRecords.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using enum TCPGameServerCmds;

// Main line 101 -> 102 -> 103 -> 102 (a loop), side line 201 -> 202 -> (missing); a side quest
// stored first that is not a chain head. The leader is level 10 and runs 101 as entry 7.
struct TaskBookTest : ::testing::Test {
  // Constructed before the constructor body runs, which relies on its role to add the running
  // quest.
  testing::CanvasReplay r;
  TaskBookTest() {
    RegisterWidgetTemplates();
    RegisterAutoplayTemplates();
    struct Quest {
      int id, taskClass, prev, next;
    };
    // Quest 205 comes first on purpose: taking the first record of class 5 without looking at
    // PrevTask would start the side chain there. The NextTask of 103 closes the loop, and 999 has
    // no record.
    for (Quest q : {Quest{205, 5, 202, -1}, Quest{101, 0, -1, 102}, Quest{102, 0, 101, 103}, Quest{103, 0, 102, 102},
                    Quest{201, 5, -1, 202}, Quest{202, 5, 201, 999}}) {
      TaskDataXML t;
      t.ID = q.id;
      t.TaskClass = q.taskClass;
      t.PrevTask = q.prev;
      t.NextTask = q.next;
      t.Title = "Nhiệm vụ " + std::to_string(q.id);
      // With minimum 1 and no maximum, the level 10 leader is inside every range until a test
      // changes a record.
      t.MinLevel = 1;
      t.MaxLevel = -1;
      Loader::Tasks.Set(q.id, t);
    }
    for (int id : {10, 11}) {
      ItemData item;
      item.ItemID = id;
      Loader::Items.Set(id, item);
    }
    r.w.role->set_level(10);
    TaskData* task = r.w.role->add_taskdatalist();
    task->set_dbid(7);
    task->set_doingtaskid(101);
    // Indexing creates the empty completed set, so the tests start with nothing done and can
    // insert into it later.
    Global::Data->CompletedTasks[0];
  }
  ::game::UITaskBox* Book() const { return r.w.zone->UITaskBox.Get(); }
  // Opens the book and lets its first row be picked.
  ::game::UITaskBox& Open() {
    r.w.zone->ShowUITaskBox();
    // Eight steps outlast both delays in the window: five frames before the first row is picked
    // and three before the list is laid out.
    r.w.Step(8);
    EXPECT_TRUE(Book());
    return *Book();
  }
  static std::vector<int> RowIDs(const UITaskBox_TaskCategory& category) {
    std::vector<int> ids;
    for (const auto& [id, row] : category.uiTasks) ids.push_back(id);
    return ids;
  }
};

TEST_F(TaskBookTest, TheChainsAreWalkedFromTheirHeadsWithALoopCutAndTheFirstMainQuestPicked) {
  ::game::UITaskBox& book = Open();
  r.w.zone->ShowUITaskBox();
  EXPECT_EQ(Book(), &book) << "one at a time";
  ASSERT_EQ(book.categories.size(), 2u);
  UITaskBox_TaskCategory& main = *book.categories.at(0);
  UITaskBox_TaskCategory& side = *book.categories.at(5);
  EXPECT_EQ(main.Name(), "Chính tuyến");
  EXPECT_EQ(side.Name(), "Phụ tuyến");
  EXPECT_TRUE(main.Active());
  EXPECT_FALSE(side.Active());
  EXPECT_EQ(RowIDs(main), (std::vector<int>{101, 102, 103}));
  EXPECT_EQ(RowIDs(side), (std::vector<int>{201, 202})) << "205 is no head, 999 is not in the table";
  EXPECT_NE(r.w.log.Text("Error").find("Infinity LOOP => TaskID = 102"), std::string::npos);
  EXPECT_TRUE(side.Row(201)->gameObject().activeSelf()) << "new rows show whatever the toggle";

  EXPECT_TRUE(main.Row(101)->Active());
  EXPECT_EQ(book.UIText_TaskName->text(), "Nhiệm vụ 101");
  // Only the toggle is touched here; the new title shows that the switch reached
  // ToggleTask_Clicked through the row's and the category's callbacks.
  side.Row(202)->SetActive(true);
  EXPECT_EQ(book.UIText_TaskName->text(), "Nhiệm vụ 202");
  EXPECT_FALSE(main.Row(101)->Active()) << "one row on";
  // The side header starts off while its rows are visible, so it is switched on first to make the
  // switch to off a real change that hides them.
  side.SetActive(true);
  side.SetActive(false);
  EXPECT_FALSE(side.Row(201)->gameObject().activeSelf());
  side.SetActive(true);
  EXPECT_TRUE(side.Row(202)->gameObject().activeSelf());

  // Without a quest to walk to, the Do-task button does nothing.
  r.w.sent.clear();
  book.UIButton_DoTask->Click();
  book.UIButton_Close->Click();
  r.w.Step();
  EXPECT_FALSE(r.w.zone->UITaskBox.IsOpen());
}

TEST_F(TaskBookTest, LevelRangesAreRedOutsideTheLeadersLevel) {
  struct Case {
    int min, max;
    const char* text;
  };
  // The leader is level 10: 12 is above it, 8 to 9 ends below it, an open range from 8 includes
  // it, and 10 to 10 checks that both ends are inclusive.
  for (const Case& c : {Case{12, -1, "<color=#ff0f0f>12</color>"}, Case{8, 9, "<color=#ff0f0f>8 - 9</color>"},
                        Case{8, -1, "<color=#93ff0f>8</color>"}, Case{10, 10, "<color=#93ff0f>10 - 10</color>"}}) {
    TaskDataXML quest;
    quest.MinLevel = c.min;
    quest.MaxLevel = c.max;
    EXPECT_EQ(UITaskBox::LevelRangeText(quest, 10), c.text);
  }
}

TEST_F(TaskBookTest, TheDetailsShowTheRewardsAndOnlyWellFormedAwardPieces) {
  TaskDataXML* quest = Loader::Tasks.Find(102);
  // One piece of three survives: "x" is not a number, and "11" has no count although item 11
  // exists. That leaves a single slot with item 10, count 2.
  quest->Taskaward = "10,2#x,1#11";
  quest->Experienceaward = 12345;
  quest->Bac = 20000;
  quest->DongKhoa = 3;
  quest->DoingTalk = "Đi đi";
  quest->MinLevel = 12;
  ::game::UITaskBox& book = Open();
  book.categories.at(0)->Row(102)->SetActive(true);
  ASSERT_EQ(book.AwardSlots().size(), 1u);
  EXPECT_EQ(book.AwardSlots()[0]->Data()->goodsid(), 10);
  EXPECT_EQ(book.AwardSlots()[0]->Data()->gcount(), 2);
  EXPECT_EQ(book.AwardSlots()[0]->Data()->binding(), 1);
  // BacKhoa is left unset and so has no part, which shows that the separator joins just the parts
  // present.
  EXPECT_EQ(book.UIText_AwardMoneyAndExp->text(),
            "Kinh nghiệm: <color=#faed00>12.345</color>, Bạc: <color=#faed00>2 Vạn</color>, Đồng khóa: "
            "<color=#faed00>3</color>");
  EXPECT_EQ(book.UIText_TaskDescription->text(), "Đi đi");
  EXPECT_EQ(book.UIText_Requiration->text(), "<color=#ff0f0f>12</color>");
  // A row not in progress: nothing to give up.
  EXPECT_FALSE(book.UIButton_Abandon->interactable);
  EXPECT_EQ(book.UIText_TaskProgress->text(), "");

  // Quest 101 has no rewards, so anything still shown here would be left over from 102.
  book.categories.at(0)->Row(101)->SetActive(true);
  EXPECT_TRUE(book.AwardSlots().empty()) << "the last row's slots go";
  EXPECT_EQ(book.UIText_AwardMoneyAndExp->text(), "");

  // Covers an extra third field, a missing id, a missing count, a negative count and a trailing
  // separator in one string.
  EXPECT_EQ(UITaskBox::AwardItems("5,1,9#,3#7,#8,-2#"), (std::vector<std::pair<int, int>>{{5, 1}, {8, -2}}));
}

TEST_F(TaskBookTest, ProgressCountsAQuestWithoutTargetAsOneOfOne) {
  TaskData task;
  task.set_doingtaskval1(3);
  TaskDataXML quest;
  quest.TargetNum = 5;
  quest.TargetType = 2;
  EXPECT_EQ(UITaskBox::ProgressText(task, quest), "<color=#fdc091>Tiến độ:</color> 3/5");
  // The same record with value 3 and target 5 now reads 1/1, so the type alone decides.
  quest.TargetType = 0;
  EXPECT_EQ(UITaskBox::ProgressText(task, quest), "<color=#fdc091>Tiến độ:</color> 1/1");
}

TEST_F(TaskBookTest, TheQuestInProgressCanBeGivenUpAndFollowsTheServersChanges) {
  ::game::UITaskBox& book = Open();
  r.w.sent.clear();
  // Calls the callback directly first; the payload carries the entry id 7 and the quest id 101.
  // The button click further down must send the same command by way of selectedTask.
  book.AbandonTask(r.w.role->taskdatalist(0));
  ASSERT_EQ(r.w.SentOf(CMD_SPR_ABANDONTASK).size(), 1u);
  EXPECT_EQ(r.w.SentOf(CMD_SPR_ABANDONTASK)[0].payload, "1:7:101");

  // The first main-line quest is the one in progress.
  ASSERT_NE(RBGlobal::GetTaskByStaticID(101), nullptr);
  EXPECT_TRUE(book.selectedTask.has_value());
  EXPECT_TRUE(book.UIButton_Abandon->interactable);
  // Entry 7 is the one selected, so the message reaches the progress label. Quest 101 sets no
  // TargetType, and the text stays 1/1.
  r.Receive(CMD_SPR_MODTASK, "0:7:4:0:1");
  EXPECT_EQ(book.UIText_TaskProgress->text(), "<color=#fdc091>Tiến độ:</color> 1/1");
  r.w.sent.clear();
  book.UIButton_Abandon->Click();
  EXPECT_EQ(r.w.SentOf(CMD_SPR_ABANDONTASK).size(), 1u);
  r.Receive(CMD_SPR_MODTASK, "-2:7:0:0:0");
  // Completed: the server's -2 puts it in the completed set, and its row is marked.
  ASSERT_TRUE(RBGlobal::HadTaskBeenCompleted(101));
  EXPECT_TRUE(book.categories.at(0)->Row(101)->Completed());
  EXPECT_TRUE(book.UIImage_QuestCompletedMark->activeSelf());
  EXPECT_FALSE(book.UIButton_Abandon->interactable);

  // A quest received while open refreshes the marks of its chain; a class without a page is passed over.
  TaskDataXML other;
  other.ID = 301;
  other.TaskClass = 3;
  Loader::Tasks.Set(301, other);
  Global::Data->CompletedTasks[0].insert(102);  // done meanwhile, without its row knowing
  EXPECT_FALSE(book.categories.at(0)->Row(102)->Completed());
  // Receiving 103 walks back over 102 and corrects its stale mark. Quest 301 has class 3, which
  // has no category, so it must neither fail nor add one.
  for (int id : {103, 301}) {
    TaskData next;
    next.set_dbid(id);
    next.set_doingtaskid(id);
    r.Receive(CMD_SPR_NEWTASK, next.SerializeAsString());
  }
  EXPECT_TRUE(book.categories.at(0)->Row(102)->Completed());
  EXPECT_EQ(book.categories.size(), 2u);
}

}  // namespace
}  // namespace game

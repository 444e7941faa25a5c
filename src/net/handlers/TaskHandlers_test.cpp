/*
 * Sends quest commands to a leader who already runs one quest and checks the role record, the
 * completed set, the notices and the rows of the mini task box. TaskReplay covers the stored data;
 * TaskHudReplay adds the game screen, so that the rows can be read as the player sees them. Both
 * put their quests into Loader::Tasks first, because completion and the row titles depend on the
 * game data. Entry ids such as 7 and quest ids such as 102 are different numbers, and the tests
 * keep them apart.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "net/handlers/ReplayTestSupport.h"
#include "ui/hud/UIMiniTaskAndTeamFrame.h"
#include "ui/screen/PlayZoneHudTestSupport.h"
#include "shell/GData.h"
#include "shell/Global.h"

namespace game {
namespace {

using testing::Replay;
using enum TCPGameServerCmds;

// The leader runs quest 102 of class 3 as database entry 7, and line 3 stands at 101.
struct TaskReplay : Replay {
  // PrevTask and the line at 101 make quest 102 the next step of class 3, so completing it should
  // move the line by one quest.
  TaskReplay() {
    WithCanvas();
    TaskDataXML t;
    t.ID = 102;
    t.TaskClass = 3;
    t.PrevTask = 101;
    Loader::Tasks.Set(102, t);
    TaskData* task = w.role->add_taskdatalist();
    task->set_dbid(7);
    task->set_doingtaskid(102);
    task->set_doingtaskval1(1);
    QuestInfo* line = w.role->add_questinfo();
    line->set_taskclass(3);
    line->set_curtaskindex(101);
  }
  // Returns the entry ids, not the quest ids: the starting state reads {7}.
  std::vector<int> Running() const {
    std::vector<int> ids;
    for (const TaskData& t : w.role->taskdatalist()) ids.push_back(t.dbid());
    return ids;
  }
};

TEST(TaskHandlersTest, ACompletedQuestIsRecordedUnderItsGameDataClassAndId) {
  TaskReplay r;
  // The counters are not the quest: only its game-data record names class and id.
  r.Receive(CMD_SPR_MODTASK, "-2:7:-1:9:1");
  EXPECT_TRUE(r.Running().empty());
  EXPECT_EQ(r.w.role->questinfo(0).curtaskindex(), 102);
  // The set is keyed by class and holds quest ids, so entry 7 with quest 102 ends up as 102 under
  // key 3.
  EXPECT_EQ(Global::Data->CompletedTasks[3], std::set<int>{102});
  EXPECT_FALSE(Global::Data->CompletedTasks.contains(7));
  EXPECT_TRUE(r.Notifications().empty());
}

TEST(TaskHandlersTest, AnAbandonedQuestIsDroppedWithANoticeAndOtherStatesStoreTheCounters) {
  TaskReplay r;
  // State 0 is neither completion nor abandonment, so the last three fields, 4, 5 and 1, go into
  // the two values and the focus.
  r.Receive(CMD_SPR_MODTASK, "0:7:4:5:1");
  ASSERT_EQ(r.Running(), std::vector<int>{7});
  EXPECT_EQ(r.w.role->taskdatalist(0).doingtaskval1(), 4);
  EXPECT_EQ(r.w.role->taskdatalist(0).doingtaskval2(), 5);
  EXPECT_EQ(r.w.role->taskdatalist(0).doingtaskfocus(), 1);

  r.Receive(CMD_SPR_MODTASK, "-1:7:0:0:0");
  EXPECT_TRUE(r.Running().empty());
  // The line stays at 101: giving a quest up must not count as progress.
  EXPECT_EQ(r.w.role->questinfo(0).curtaskindex(), 101);
  EXPECT_TRUE(Global::Data->CompletedTasks.empty());
  EXPECT_EQ(r.Notifications(), std::vector<std::string>{"Hủy nhiệm vụ thành công!"});
}

TEST(TaskHandlersTest, AQuestChangeThatCannotBeReadOrPlacedChangesNothing) {
  TaskReplay r;
  // In turn: a counter that is no number, an unknown entry, an unknown entry reported as
  // completed, and one field too few.
  for (const char* bad : {"0:7:4:5:x", "0:8:4:5:1", "-2:8:0:0:0", "0:7:4:5"}) {
    r.Receive(CMD_SPR_MODTASK, bad);
    ASSERT_EQ(r.Running(), std::vector<int>{7}) << bad;
    // 1 is the value the fixture stored; the 4 in the messages must not get through.
    EXPECT_EQ(r.w.role->taskdatalist(0).doingtaskval1(), 1) << bad;
  }
  // Completed, but its quest is not in the game data: kept, not recorded.
  r.w.role->mutable_taskdatalist(0)->set_doingtaskid(555);
  // Quest 555 was never put into the game data, so its class cannot be found and the entry has to
  // survive.
  r.Receive(CMD_SPR_MODTASK, "-2:7:0:0:0");
  EXPECT_EQ(r.Running(), std::vector<int>{7});
  EXPECT_TRUE(Global::Data->CompletedTasks.empty());
  EXPECT_EQ(r.w.role->questinfo(0).curtaskindex(), 101);
}

TEST(TaskHandlersTest, ANewQuestIsAddedUnlessItsIdIsARefusal) {
  TaskReplay r;
  r.Run(R"([{"cmd": 125, "record": "TaskData", "fields": {"DbID": -1000}},
            {"cmd": 125, "record": "TaskData", "fields": {"DbID": -3}},
            {"cmd": 125, "record": "TaskData", "fields": {"DbID": 9, "DoingTaskID": 300}}])");
  // The two refusals add no entry, and quest entry 9 goes behind the existing 7.
  EXPECT_EQ(r.Running(), (std::vector<int>{7, 9}));
  EXPECT_EQ(r.w.role->taskdatalist(1).doingtaskid(), 300);
  EXPECT_EQ(r.Notifications(), (std::vector<std::string>{"Túi đồ đã đầy, không thể nhận nhiệm vụ!",
                                                         "Không thể nhận nhiệm vụ, hãy thử lại sau!"}));
}

// The leader runs kill quest 102 (goal 10) as entry 7 with no main quest; main quest 201 comes next.
struct TaskHudReplay : testing::HudReplay {
  // The one quest line has class 0 and stands at 200, whose NextTask is 201; that is what makes
  // 201 the main quest on offer. The kill quest's class 3 has no line here.
  TaskHudReplay() {
    const struct {
      int id, taskClass, targetType, targetNum, next;
      const char* title;
    } quests[] = {{102, 3, 1, 10, 0, "Diệt sói"}, {200, 0, 0, 0, 201, "Khởi đầu"}, {201, 0, 0, 0, 0, "Đường xa"}};
    for (const auto& q : quests) {
      TaskDataXML t;
      t.ID = q.id;
      t.TaskClass = q.taskClass;
      t.TargetType = q.targetType;
      t.TargetNum = q.targetNum;
      t.NextTask = q.next;
      t.Title = q.title;
      Loader::Tasks.Set(q.id, t);
    }
    TaskData* task = w.role->add_taskdatalist();
    task->set_dbid(7);
    task->set_doingtaskid(102);
    QuestInfo* line = w.role->add_questinfo();
    line->set_taskclass(0);
    line->set_curtaskindex(200);
    // Called last, so that the box is built from the quests set up above.
    w.zone->SetMainUIForScene();
  }
  // Each row as its name and progress, top first.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (const auto& row : w.zone->UIMiniTaskAndTeamFrame.Get()->UIMiniTaskBox()->Rows()) {
      rows.push_back(row->UIText_Name->text() + " | " + row->UIText_Progress->text());
    }
    return rows;
  }
};

TEST(TaskHandlersTest, TheMiniTaskBoxFollowsNewAndChangedQuests) {
  TaskHudReplay r;
  const std::string kill = "[Thương hội] Diệt sói | <color=#fdc091>Tiến độ:</color> ";
  // With no main quest running, the offer of 201 takes the top row and has no progress. The kill
  // quest shows its first value, still 0, against TargetNum 10.
  EXPECT_EQ(r.Rows(), (std::vector<std::string>{"<color=#ed61ff>Tiếp theo:</color> [Chính] Đường xa | ", kill + "0/10"}));

  // Taking 201 as entry 8 turns the offer into a running quest, which keeps the top row.
  r.Receive(CMD_SPR_NEWTASK, game::testing::RecordBytes("TaskData", R"({"DbID": 8, "DoingTaskID": 201})"));
  EXPECT_EQ(r.Rows(), (std::vector<std::string>{"[Chính] Đường xa | <color=#fdc091>Tiến độ:</color> 1/1", kill + "0/10"}))
      << "the main quest taken, its next-main row goes";

  r.Receive(CMD_SPR_MODTASK, "0:7:3:0:0");
  // Index 1, since the main quest is above it; the 3 is the first counter of the message.
  EXPECT_EQ(r.Rows()[1], kill + "3/10");
  r.Receive(CMD_SPR_MODTASK, "-2:7:3:0:0");
  // Completing entry 7 takes away its row alone.
  EXPECT_EQ(r.Rows(), std::vector<std::string>{"[Chính] Đường xa | <color=#fdc091>Tiến độ:</color> 1/1"});
  r.Receive(CMD_SPR_MODTASK, "-1:8:0:0:0");
  // The offer comes back on the next frame and not within the command, so a frame must run before
  // the rows are read. The main line still stands at 200, which makes 201 the next quest again.
  r.w.loop.Step(0.05f);
  EXPECT_EQ(r.Rows(), std::vector<std::string>{"<color=#ed61ff>Tiếp theo:</color> [Chính] Đường xa | "})
      << "given up, the next main quest is offered again a frame later";
}

}  // namespace
}  // namespace game

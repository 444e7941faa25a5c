/*
 * Checks how the completed-task table is rebuilt from the quests of a role record. The fixture
 * installs a session and fills the global task table, the tests add quests, and the whole
 * resulting map is compared, so that surplus entries fail too.
 */
#include "shell/GData.h"

#include <gtest/gtest.h>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

struct CompletedTasksTest : ::testing::Test {
  CompletedTasksTest() {
    GameInstance::Game = std::make_shared<TCPGame>();
    // The session shares this object, so quests added to it later are seen by BuildCompletedTasks.
    GameInstance::Game->CurrentSession.roleData = role;
  }
  ~CompletedTasksTest() override { ResetGameState(); }
  static void Task(int id, int taskClass, int prev) {
    TaskDataXML t;
    t.ID = id;
    t.TaskClass = taskClass;
    t.PrevTask = prev;
    Loader::Tasks.Set(id, t);
  }
  void Quest(int taskClass, int current) {
    QuestInfo* q = role->add_questinfo();
    q->set_taskclass(taskClass);
    q->set_curtaskindex(current);
  }

  std::shared_ptr<RoleData> role = std::make_shared<RoleData>();
  GData data;
};

TEST_F(CompletedTasksTest, WalksEachQuestBackToTheStartOfItsLine) {
  // Line 0: 100 <- 101 <- 102; 103 is not reached. 200 is of class 2, reached from a class-1 quest.
  Task(100, 0, -1);
  Task(101, 0, 100);
  Task(102, 0, 101);
  Task(103, 0, 102);
  // Task 300 leads to one of another class, which must be filed under its own class 2 and not
  // under the quest's.
  Task(300, 1, 200);
  Task(200, 2, 0);
  Quest(0, 102);
  Quest(1, 300);
  Quest(5, 999);  // not in the table: an empty set of its class
  // A leftover entry that the rebuild has to clear.
  data.CompletedTasks[7] = {1};
  data.BuildCompletedTasks();
  const std::map<int, std::set<int>> expected = {{0, {100, 101, 102}}, {1, {300}}, {2, {200}}, {5, {}}};
  EXPECT_EQ(data.CompletedTasks, expected);
}

TEST_F(CompletedTasksTest, ACycleInTheDataEnds) {
  Task(1, 0, 2);
  Task(2, 0, 3);
  Task(3, 0, 1);
  Task(4, 4, 4);  // its own predecessor
  Quest(0, 1);
  Quest(4, 4);
  data.BuildCompletedTasks();
  const std::map<int, std::set<int>> expected = {{0, {1, 2, 3}}, {4, {4}}};
  EXPECT_EQ(data.CompletedTasks, expected);

  GameInstance::Game->CurrentSession.roleData = nullptr;
  data.BuildCompletedTasks();
  EXPECT_TRUE(data.CompletedTasks.empty()) << "no role record";
}

}  // namespace
}  // namespace game

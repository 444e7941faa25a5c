/*
 * Checks completion, prefixes and next-quest lookup against templates and a role made up by each
 * test. The fixture installs a game session around an empty role, the tests write templates into
 * Loader::Tasks, and the destructor resets this global state so that nothing leaks into the next
 * test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

struct RBGlobalQuestsTest : ::testing::Test {
  RBGlobalQuestsTest() {
    GameInstance::Game = std::make_shared<TCPGame>();
    // The session shares the role pointer, so quest lines a test adds to role later are seen by
    // GetNextTask. The member's initializer has already run here, although it is declared further
    // down.
    GameInstance::Game->CurrentSession.roleData = role;
  }
  ~RBGlobalQuestsTest() override { ResetGameState(); }
  static void Quest(int id, int taskClass, int targetType = 0, int targetNum = 0, int next = 0) {
    TaskDataXML t;
    t.ID = id;
    t.TaskClass = taskClass;
    t.TargetType = targetType;
    t.TargetNum = targetNum;
    t.NextTask = next;
    Loader::Tasks.Set(id, t);
  }
  static TaskData Running(int questID, int count) {
    TaskData t;
    t.set_doingtaskid(questID);
    t.set_doingtaskval1(count);
    return t;
  }
  std::shared_ptr<RoleData> role = std::make_shared<RoleData>();
};

// The rows sit on the edges: type 1 fails at 9 of 10 and passes at 10, type 8 passes at 1 of 10,
// and type 13 fails although 5 exceeds its target of 0.
TEST_F(RBGlobalQuestsTest, AQuestIsCompletedByItsCountOrByAnyCountForItsType) {
  const struct {
    int targetType, targetNum, count;
    bool done;
  } cases[] = {
      {1, 10, 9, false}, {1, 10, 10, true}, {7, 3, 4, true}, {12, 2, 1, false}, {12, 2, 2, true},
      {0, 10, 1, true},  {8, 10, 1, true},  {9, 10, 0, false}, {13, 0, 5, false}, {-1, 0, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.targetType << ", count " << c.count);
    Quest(50, 1, c.targetType, c.targetNum);
    EXPECT_EQ(RBGlobal::IsQuestCompleted(Running(50, c.count)), c.done);
  }
  EXPECT_FALSE(RBGlobal::IsQuestCompleted(Running(51, 99))) << "not in the game data";
}

TEST_F(RBGlobalQuestsTest, APrefixNamesTheQuestsClass) {
  const struct {
    int taskClass;
    const char* prefix;
  } cases[] = {{0, "[Chính]"}, {1, "[Khác]"}, {2, "[BVĐ]"}, {3, "[Thương hội]"}, {4, "[Hải Tặc]"},
               {5, "[Phụ]"},   {7, "[Khác]"}, {-1, "[Khác]"}};
  for (const auto& c : cases) {
    Quest(60, c.taskClass);
    EXPECT_EQ(RBGlobal::GetTaskPrefix(60), c.prefix) << c.taskClass;
  }
  EXPECT_EQ(RBGlobal::GetTaskPrefix(61), "");
}

TEST_F(RBGlobalQuestsTest, TheNextQuestFollowsTheCurrentOneOfItsClass) {
  Quest(10, 0, 0, 0, 11);
  Quest(11, 0);
  Quest(20, 1, 0, 0, 99);
  EXPECT_EQ(RBGlobal::GetNextTask(0), nullptr) << "no line of that class";
  // Class 0 gets two lines. Quest 10 leads to 11, while quest 20 leads to the unregistered 99, so
  // taking the later line would give null.
  for (auto [taskClass, current] : {std::pair{1, 20}, std::pair{0, 10}, std::pair{0, 20}, std::pair{2, 77}}) {
    QuestInfo* line = role->add_questinfo();
    line->set_taskclass(taskClass);
    line->set_curtaskindex(current);
  }
  const TaskDataXML* next = RBGlobal::GetNextTask(0);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->ID, 11) << "the first line of the class counts";
  EXPECT_EQ(RBGlobal::GetNextTask(1), nullptr) << "a next quest not in the game data";
  EXPECT_EQ(RBGlobal::GetNextTask(2), nullptr) << "a current quest not in the game data";
}

}  // namespace
}  // namespace game

/*
 * Checks what RBGlobal makes of quest data: completion, class prefix and colour, the next quest,
 * the detail texts and the actions behind a tap on them. The fixtures build on one another: the
 * first puts a role into a fresh game session, the second adds the names the texts read. Each test
 * writes its quest templates into the global Loader tables, calls RBGlobal and compares the
 * result, and the destructors empty those tables again. The click tests use a simulated map
 * instead, where a tap really moves the leader and talks to an NPC.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/AutoQuest.h"
#include "data/ContentRecords.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "data/MapRecords.h"
#include "data/MonsterDataXML.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBObjectsManager.h"
#include "shell/ResetGameState.h"
#include "world/GMapData.h"
#include "world/GScene.h"
#include "world/InputTestSupport.h"
#include "world/objects/Monster.h"

namespace game {
namespace {

struct RBGlobalQuestsTest : ::testing::Test {
  RBGlobalQuestsTest() {
    GameInstance::Game = std::make_shared<TCPGame>();
    // The session shares this role object, so whatever a test later adds to role is what RBGlobal
    // reads.
    GameInstance::Game->CurrentSession.roleData = role;
  }
  ~RBGlobalQuestsTest() override {
    // The session and the Loader tables are global, so both are cleared to keep one test's quests
    // out of the next.
    ResetGameState();
    Loader::Reset();
  }
  // Registers a template under its id. A second call with the same id replaces the first, which
  // the table loops rely on.
  static void Quest(int id, int taskClass, int targetType = 0, int targetNum = 0, int next = 0) {
    TaskDataXML t;
    t.ID = id;
    t.TaskClass = taskClass;
    t.TargetType = targetType;
    t.TargetNum = targetNum;
    t.NextTask = next;
    Loader::Tasks.Set(id, t);
  }
  // A running quest refers to its template by id and carries only the progress count, so the
  // template must be registered separately.
  static TaskData Running(int questID, int count) {
    TaskData t;
    t.set_doingtaskid(questID);
    t.set_doingtaskval1(count);
    return t;
  }
  std::shared_ptr<RoleData> role = std::make_shared<RoleData>();
};

TEST_F(RBGlobalQuestsTest, AQuestIsCompletedByItsCountOrByAnyCountForItsType) {
  const struct {
    int targetType, targetNum, count;
    // Types 1, 7 and 12 need the count to reach the target: 9 of 10 fails and 4 of 3 passes. Types
    // 0 and 8 are done at a count of 1 although the target is 10, type 9 is not done at 0, and 13
    // and -1 stay open even at 5.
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
  // Without a template there is no target to compare with, so even a count of 99 does not complete
  // it.
  EXPECT_FALSE(RBGlobal::IsQuestCompleted(Running(51, 99))) << "not in the game data";
}

TEST_F(RBGlobalQuestsTest, APrefixNamesTheQuestsClass) {
  const struct {
    int taskClass;
    // Classes 7 and -1 have no prefix of their own and share the one of class 1.
    const char* prefix;
  } cases[] = {{0, "[Chính]"}, {1, "[Khác]"}, {2, "[BVĐ]"}, {3, "[Thương hội]"}, {4, "[Hải Tặc]"},
               {5, "[Phụ]"},   {7, "[Khác]"}, {-1, "[Khác]"}};
  for (const auto& c : cases) {
    Quest(60, c.taskClass);
    EXPECT_EQ(RBGlobal::GetTaskPrefix(60), c.prefix) << c.taskClass;
  }
  // A quest without a template gets no prefix at all, not the shared one.
  EXPECT_EQ(RBGlobal::GetTaskPrefix(61), "");
}

TEST_F(RBGlobalQuestsTest, TheNextQuestFollowsTheCurrentOneOfItsClass) {
  Quest(10, 0, 0, 0, 11);
  Quest(11, 0);
  // Quest 20 names 99 as its successor, which is never registered.
  Quest(20, 1, 0, 0, 99);
  // Asked before the role has a quest line, so there is no current quest to follow.
  EXPECT_EQ(RBGlobal::GetNextTask(0), nullptr) << "no line of that class";
  // Class 0 appears twice on purpose. Its first line, at quest 10, leads to 11, while the second,
  // at quest 20, would lead to the missing 99 and give null.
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


// The names the quest texts read: NPC 7, monster 9, item 100, maps 5 (the leader's) and 6, the
// map group -5 of maps 4 and 5.
struct QuestTextTest : RBGlobalQuestsTest {
  QuestTextTest() {
    // NPCs and monsters are named from the same table, so both are registered there. Ids 8 and 10
    // stay free for the tests of unknown names.
    for (auto [id, name] : {std::pair{7, "Lão Trương"}, std::pair{9, "Sói Xám"}}) {
      MonsterDataXML npc;
      npc.ID = id;
      npc.Name = name;
      Loader::ListMonsters.Set(id, npc);
    }
    ItemData item;
    item.ItemID = 100;
    item.Name = "Da Sói";
    Loader::Items.Set(100, item);
    for (auto [id, name] : {std::pair{5, "Ba Lăng"}, std::pair{6, "Tương Dương"}}) {
      Config::Map map;
      map.ID = id;
      map.Name = name;
      Loader::Maps.Set(id, map);
    }
    Loader::AutoPaths = std::make_shared<AutoPathXML>();
    // The group holds the leader's map 5, so code -5 counts as being on the spot.
    Loader::AutoPaths->MapGroups.Set(-5, AutoPathXML::MapGroup{-5, "Vùng Ba Lăng", {4, 5}});
    role->set_mapcode(5);
    // The level that the tests of offered quests compare their limits with.
    role->set_level(20);
    Global::Data = std::make_unique<GData>();
  }
  // A quest with all fields filled, so that one template serves each target type. Both map codes
  // get the same value; tests that need them to differ change the copy they receive.
  static TaskDataXML Template(int targetType, int mapCode) {
    TaskDataXML t;
    t.ID = 70;
    t.TargetType = targetType;
    t.DestNPC = 7;
    t.TargetNPC = 9;
    t.TargetNum = 3;
    t.PropsName = "100";
    t.TargetPos = "12|8";
    t.DestMapCode = mapCode;
    t.TargetMapCode = mapCode;
    return t;
  }
  // A text together with whether a tap on it does something. The stream operator lets a failed
  // comparison print both in readable form.
  struct Line {
    std::string text;
    bool action;
    friend bool operator==(const Line&, const Line&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Line& l) {
      return os << '"' << l.text << '"' << (l.action ? " with an action" : " without an action");
    }
  };
  static Line Text(const TaskDataXML& quest, bool done) {
    // Starts out set, so a text without an action passes only if the call clears it.
    RBGlobal::Action tap = [] {};
    std::string text = RBGlobal::GetTaskDetailString(nullptr, quest, done, tap);
    return {text, tap != nullptr};
  }
};

TEST_F(QuestTextTest, EveryTargetTypeWithItsMapNamedOrNot) {
  // Map 99 is unknown: its name is empty. The texts of the two map forms, not done and done.
  const struct {
    int type;
    bool done;
    // The two texts belong to map code 99, which has no name, and to map code 6, which has one.
    const char* noMap;
    const char* withMap;
    bool action;
  } cases[] = {
      {0, false, "Tìm gặp <color=#f2e33a>[Lão Trương]</color>.",
       "Tìm gặp <color=#f2e33a>[Lão Trương]</color> ở <color=#3af23e>Tương Dương</color>.", true},
      {0, true, "Tìm gặp <color=#f2e33a>[Lão Trương]</color>.",
       "Tìm gặp <color=#f2e33a>[Lão Trương]</color> ở <color=#3af23e>Tương Dương</color>.", true},
      {1, false, "Tiêu diệt <color=#3af2ec>3</color> tên <color=#f2e33a>[Sói Xám]</color>",
       "Tiêu diệt <color=#3af2ec>3</color> tên <color=#f2e33a>[Sói Xám]</color> ở <color=#3af23e>Tương Dương</color>",
       true},
      {1, true, "Báo cáo với <color=#f2e33a>[Lão Trương]</color>",
       "Báo cáo với <color=#f2e33a>[Lão Trương]</color> ở <color=#3af23e>Tương Dương</color>", true},
      {2, false,
       "Tiêu diệt <color=#f2e33a>[Sói Xám]</color>, đoạt lấy <color=#2effdc>3 cái</color> "
       "<color=#fffc2e>[Da Sói]</color>",
       "Tiêu diệt <color=#f2e33a>[Sói Xám]</color> ở <color=#3af23e>Tương Dương</color>, đoạt lấy "
       "<color=#2effdc>3 cái</color> <color=#fffc2e>[Da Sói]</color>",
       true},
      {2, true, "Đem giao cho <color=#f2e33a>[Lão Trương]</color>",
       "Đem giao cho <color=#f2e33a>[Lão Trương]</color> ở <color=#3af23e>Tương Dương</color>", true},
      {3, false, "Mua <color=#fffc2e>[Da Sói]</color> từ <color=#f2e33a>[Sói Xám]</color>.",
       "Mua <color=#fffc2e>[Da Sói]</color> từ <color=#f2e33a>[Sói Xám]</color> ở <color=#3af23e>Tương Dương</color>.",
       true},
      {3, true, "Báo cáo với <color=#f2e33a>[Lão Trương]</color>.",
       "Báo cáo với <color=#f2e33a>[Lão Trương]</color> ở <color=#3af23e>Tương Dương</color>.", true},
      // Away from the destination both ways (the leader is on map 5).
      {4, false, "Sử dụng <color=#f2e33a><color=#fffc2e>[Da Sói]</color></color> ở <color=#3af23e></color>.",
       "Sử dụng <color=#f2e33a><color=#fffc2e>[Da Sói]</color></color> ở <color=#3af23e>Tương Dương</color>.", true},
      {4, true, "Báo cáo với <color=#f2e33a>[Lão Trương]</color>.",
       "Báo cáo với <color=#f2e33a>[Lão Trương]</color> ở <color=#3af23e>Tương Dương</color>.", true},
      {5, false, "Đem <color=#fffc2e>[Da Sói]</color> tới cho <color=#f2e33a>[Lão Trương]</color>.",
       "Đem <color=#fffc2e>[Da Sói]</color> tới cho <color=#f2e33a>[Lão Trương]</color> ở <color=#3af23e>Tương "
       "Dương</color>.",
       true},
      {6, true, "Nhận <color=#fffc2e>[Da Sói]</color> từ <color=#f2e33a>[Lão Trương]</color>.",
       "Nhận <color=#fffc2e>[Da Sói]</color> từ <color=#f2e33a>[Lão Trương]</color> ở <color=#3af23e>Tương "
       "Dương</color>.",
       true},
      {7, false, "Thu thập <color=#2effdc>3 cái</color> <color=#fffc2e>[Da Sói]</color>",
       "Thu thập <color=#2effdc>3 cái</color> <color=#fffc2e>[Da Sói]</color> ở <color=#3af23e>Tương Dương</color>",
       true},
      {7, true, "Đem giao cho <color=#f2e33a>[Lão Trương]</color>",
       "Đem giao cho <color=#f2e33a>[Lão Trương]</color> ở <color=#3af23e>Tương Dương</color>", true},
      {8, false, "Trả lời câu hỏi của <color=#f2e33a>[Lão Trương]</color>.",
       "Trả lời câu hỏi của <color=#f2e33a>[Lão Trương]</color> ở <color=#3af23e>Tương Dương</color>.", true},
      {9, false, "Gia nhập <color=#f2e33a>một môn phái bất kỳ</color>",
       "Gia nhập <color=#f2e33a>một môn phái bất kỳ</color>", false},
      {9, true, "Báo cáo kết quả với <color=#f2e33a>[Lão Trương]</color>",
       "Báo cáo kết quả với <color=#f2e33a>[Lão Trương]</color> ở <color=#3af23e>Tương Dương</color>", true},
      {10, false, "Chế tạo <color=#2effdc>3 cái</color> <color=#fffc2e>[Da Sói]</color>.",
       "Chế tạo <color=#2effdc>3 cái</color> <color=#fffc2e>[Da Sói]</color>.", false},
      {10, true, "Báo cáo với <color=#f2e33a>[Lão Trương]</color>",
       "Báo cáo với <color=#f2e33a>[Lão Trương]</color> ở <color=#3af23e>Tương Dương</color>", true},
      {11, false, "Cường hóa <color=#fffc2e>[Da Sói]</color> lên cấp <color=#2effdc>3</color>.",
       "Cường hóa <color=#fffc2e>[Da Sói]</color> lên cấp <color=#2effdc>3</color>.", false},
      {11, true, "Báo cáo với <color=#f2e33a>[Lão Trương]</color>",
       "Báo cáo với <color=#f2e33a>[Lão Trương]</color> ở <color=#3af23e>Tương Dương</color>", true},
      {12, false, "", "", false},
      {12, true, "", "", false},
      {13, false, "", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type << (c.done ? " done" : " not done"));
    // An empty text never carries an action, whatever the action column says.
    EXPECT_EQ(Text(Template(c.type, 99), c.done), (Line{c.noMap, c.action && *c.noMap}));
    EXPECT_EQ(Text(Template(c.type, 6), c.done), (Line{c.withMap, c.action && *c.withMap}));
  }
  // The types that read the same done or not.
  for (int type : {5, 6, 8}) {
    // The table lists each of these types in one state only; this covers the other one.
    EXPECT_EQ(Text(Template(type, 6), true), Text(Template(type, 6), false)) << type;
  }
}

TEST_F(QuestTextTest, AnUnknownNameEmptiesTheTextUnlessBuyingOrUsing) {
  // Replaces the NPC ids of a full template, so an unknown id is the only thing wrong with it. The
  // default map 99 keeps map names out of the expected texts.
  const auto without = [](int type, int destNPC, int targetNPC, int mapCode = 99) {
    TaskDataXML quest = Template(type, mapCode);
    quest.DestNPC = destNPC;
    quest.TargetNPC = targetNPC;
    return quest;
  };
  for (int type : {0, 1, 2, 5, 6, 7, 8, 9, 10, 11}) {
    // The NPC to report to must be known even while the quest is still open and its text would not
    // mention it, as with type 9.
    EXPECT_EQ(Text(without(type, 8, 9), false), (Line{"", false})) << "no NPC, type " << type;
  }
  for (int type : {1, 2, 7}) {
    // Asked in the done state, whose text names only the known NPC 7, and still the unknown target
    // 10 empties it.
    EXPECT_EQ(Text(without(type, 7, 10), true), (Line{"", false})) << "no target, type " << type;
  }
  // Buying from an unknown seller just leaves the seller out. With no known map either there is
  // nowhere to go and so no action, while map 6 in the next check brings the action back.
  EXPECT_EQ(Text(without(3, 8, 10), false), (Line{"Mua <color=#fffc2e>[Da Sói]</color>.", false}));
  EXPECT_EQ(Text(without(3, 8, 10, 6), false),
            (Line{"Mua <color=#fffc2e>[Da Sói]</color> ở <color=#3af23e>Tương Dương</color>.", true}));
  // The done texts of buying and using keep their brackets around an empty name, and keep their
  // action.
  EXPECT_EQ(Text(without(3, 8, 9), true), (Line{"Báo cáo với <color=#f2e33a>[]</color>.", true}));
  EXPECT_EQ(Text(without(4, 8, 10), true), (Line{"Báo cáo với <color=#f2e33a>[]</color>.", true}));
}

TEST_F(QuestTextTest, AUseItemPlaceOnItsMapShowsItsCellsOrTheNpcs) {
  auto grid = std::make_shared<GMapData>();
  grid->NpcListByID = GMapData::PointsByID{{7, Point(200, 100)}};  // world units: cell (10, 5)
  // Source of the NPC's position whenever the quest's own position cannot be used.
  Global::CurrentMapData = grid;
  const struct {
    // The destination decides whether the leader is on the spot, and the target map only supplies
    // the name in front of the cells. So map 6 is named although the leader stands on map 5, and
    // the unknown 99 adds nothing.
    int destMap, targetMap;
    const char* pos;
    // A position needs two usable numbers. "12" has one and "-1|8" starts with a negative, so both
    // fall back to the NPC at (200, 100), which is cell (10, 5). Spaces around a number do not
    // matter.
    const char* where;
  } cases[] = {
      {5, 99, "12|8", "[(12, 8)]"},
      {5, 6, "12|8", "[Tương Dương (12, 8)]"},
      {-5, 99, "12|8", "[(12, 8)]"},   // a group holding the leader's map
      {5, 99, "x|12|8", "[(12, 8)]"},  // a piece that is no number is skipped
      {5, 99, "-1|8", "[(10, 5)]"},
      {5, 99, "3| 4 ", "[(3, 4)]"},
      {5, 99, "", "[(10, 5)]"},
      {5, 6, "12", "[Tương Dương (10, 5)]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pos);
    TaskDataXML quest = Template(4, c.destMap);
    quest.TargetMapCode = c.targetMap;
    quest.TargetPos = c.pos;
    EXPECT_EQ(Text(quest, false),
              (Line{std::string("Sử dụng <color=#f2e33a><color=#fffc2e>[Da Sói]</color></color> tại <color=#3af23e>") +
                        c.where + "</color>.",
                    true}));
  }
  // The grid is global and would otherwise still be there for later tests.
  Global::CurrentMapData.reset();
}

TEST_F(QuestTextTest, ItemListsKeepTheKnownNumbers) {
  // A second known item, needed to see that the order of the ids is kept.
  ItemData other;
  other.ItemID = 101;
  other.Name = "Gỗ";
  Loader::Items.Set(101, other);
  const struct {
    const char* ids;
    const char* text;
  } cases[] = {
      {"100,abc,999", "<color=#fffc2e>[Da Sói]</color>"},
      {"101, 100", "<color=#fffc2e>[Gỗ]</color>, <color=#fffc2e>[Da Sói]</color>"},
      {"999,100", "<color=#fffc2e>[Da Sói]</color>"},
      {"", ""},
      {",,", ""},
      {"1e2,0x64,100.0", ""},
  };
  // Unknown and unreadable ids vanish together with their comma. In the last row 1e2, 0x64 and
  // 100.0 all equal the known item 100, so the empty result shows that only plain whole numbers
  // are read.
  for (const auto& c : cases) EXPECT_EQ(RBGlobal::QuestFormatItems(c.ids), c.text) << c.ids;
}

TEST_F(QuestTextTest, TheNextQuestIsOfferedByLevel) {
  // The offer comes from a chain: the line of class 0 stands at quest 80, whose successor is 81,
  // and each case below registers 81 anew.
  Quest(80, 0, 0, 0, 81);
  QuestInfo* line = role->add_questinfo();
  line->set_taskclass(0);
  line->set_curtaskindex(80);
  const struct {
    // The leader is level 20. A range of 20 to 20 still offers the quest, so both ends count. A
    // minimum of 21 offers it with the required level added in red, and a maximum of 19 gives
    // nothing.
    int minLevel, maxLevel, sourceMap, sourceNPC;
    const char* text;
  } cases[] = {
      {10, 30, 6, 7,
       "Nhận nhiệm vụ tại <color=#f2e33a>[Lão Trương]</color> ở <color=#3af23e>Tương Dương</color>."},
      {20, 20, 99, 7, "Nhận nhiệm vụ tại <color=#f2e33a>[Lão Trương]</color>"},
      {21, 30, 6, 7,
       "Nhận nhiệm vụ tại <color=#f2e33a>[Lão Trương]</color> ở <color=#3af23e>Tương Dương</color>.\n"
       "<color=red>Yêu cầu cấp độ <color=#f2e33a>21</color>.</color>"},
      {10, 19, 6, 7, ""},  // the leader is past it
      {10, 30, 6, 8, ""},  // an NPC the game does not know
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TaskDataXML next;
    next.ID = 81;
    next.MinLevel = c.minLevel;
    next.MaxLevel = c.maxLevel;
    next.SourceMapCode = c.sourceMap;
    next.SourceNPC = c.sourceNPC;
    Loader::Tasks.Set(81, next);
    RBGlobal::Action tap = [] {};
    EXPECT_EQ(RBGlobal::GetNextTasDetailString(0, tap), c.text);
    // The action goes with the text: present whenever something is offered, even below the
    // required level, and cleared otherwise.
    EXPECT_EQ(tap != nullptr, *c.text != '\0');
  }
  RBGlobal::Action tap = [] {};
  // Class 3 has no line on the role, so the action passed in must be cleared here too.
  EXPECT_EQ(RBGlobal::GetNextTasDetailString(3, tap), "") << "no quest line of that class";
  EXPECT_FALSE(tap);
}

TEST_F(QuestTextTest, LookupsByTemplateAndCompletedSets) {
  Quest(90, 2);
  // Pairs of a task's own id and its template's id. Template 90 is used twice, and 91 is never
  // registered in the game data.
  for (auto [db, id] : {std::pair{1, 91}, std::pair{2, 90}, std::pair{3, 90}}) {
    TaskData* task = role->add_taskdatalist();
    task->set_dbid(db);
    task->set_doingtaskid(id);
  }
  ASSERT_NE(RBGlobal::GetTaskByStaticID(90), nullptr);
  EXPECT_EQ(RBGlobal::GetTaskByStaticID(90)->dbid(), 2) << "the first of that template";
  EXPECT_EQ(RBGlobal::GetTaskByStaticID(92), nullptr);

  EXPECT_FALSE(RBGlobal::HadTaskBeenCompleted(90)) << "no set for its class";
  // Completed quests are kept in one set per class, so quest 90 is looked for in the set of its
  // class 2.
  Global::Data->CompletedTasks[2] = {89, 90};
  // Although 91 is in a set, its class cannot be found without a template, so the answer stays
  // false.
  Global::Data->CompletedTasks[0] = {91};
  EXPECT_TRUE(RBGlobal::HadTaskBeenCompleted(90));
  EXPECT_FALSE(RBGlobal::HadTaskBeenCompleted(91)) << "not in the game data";

  Quest(93, 5);
  const engine::Color sub = RBGlobal::GetTaskColorXML(93);
  EXPECT_FLOAT_EQ(sub.r, 0x61 / 255.0f);
  EXPECT_FLOAT_EQ(sub.b, 1.0f);
  // An unknown quest gets a fully transparent colour with all four parts at 0.
  EXPECT_EQ(RBGlobal::GetTaskColorXML(94), (engine::Color{0, 0, 0, 0}));
}

// Click actions on the leader's map 5: NPC 7 stands at (200, 100).
struct QuestClickTest : ::testing::Test, testing::InputWorld {
  QuestClickTest() {
    // Both codes say map 5, so a quest with destination 5 needs no travel.
    scene->MapCode = 5;
    leader->RoleData->set_mapcode(5);
    map->NpcListByID = GMapData::PointsByID{{7, Point(200, 100)}};
    MonsterDataXML npc;
    npc.ID = 7;
    npc.Name = "Lão Trương";
    Loader::ListMonsters.Set(7, npc);
    ItemData item;
    item.ItemID = 100;
    item.Name = "Da Sói";
    Loader::Items.Set(100, item);
    // The NPC on the scene, its view naming template 7; the server knows it as NPC 3.
    auto sprite = std::make_shared<GSprite>();
    sprite->SetBaseID(static_cast<int>(GScene::kNPCBaseID + 3));
    // The sprite's id is the server's id 3 moved up by the NPC base, and the clicks checked below
    // carry the plain 3.
    sprite->RoleID = GScene::kNPCBaseID + 3;
    sprite->SetSpriteType(GSpriteTypes::NPC);
    sprite->MonsterData = std::make_shared<MonsterData>();
    engine::SceneObject* object = loop.scene().CreateObject("QuestNpc");
    // Quests name an NPC by its template, so this 7 is what ties the sprite to DestNPC 7.
    object->AddComponent<Monster>()->StaticID = 7;
    sprite->SetRole2D(object);
    sprite->Start();
    sprite->SetCoordinate(Point(200, 100));
    // Kept so that a test can take the NPC off the scene.
    npcSprite = sprite;
  }
  // Builds an open quest for NPC 7 and item 100 and returns the action behind its text. The text
  // must not be empty, or there would be nothing to tap.
  RBGlobal::Action Tap(int type, int destMap, int targetMap, const char* pos = "") {
    // Built from a template gone by the time of the tap: the action keeps its own values.
    auto quest = std::make_unique<TaskDataXML>();
    quest->TargetType = type;
    quest->DestNPC = 7;
    quest->DestMapCode = destMap;
    quest->TargetMapCode = targetMap;
    quest->PropsName = "100";
    quest->TargetPos = pos;
    RBGlobal::Action tap;
    EXPECT_NE(RBGlobal::GetTaskDetailString(nullptr, *quest, false, tap), "");
    return tap;
  }
  // Steps until the leader stands, at most 40 times 0.05, then once more so that what arrival sets
  // off can run.
  void Arrive() {
    for (int i = 0; i < 40 && leader->IsMoving; ++i) Step(0.05f);
    Step(0.05f);
  }
  ~QuestClickTest() override { Loader::Reset(); }
  std::shared_ptr<GSprite> npcSprite;
};

TEST_F(QuestClickTest, TalkingWalksToTheNpcThenTalksAndEndsTheAutomaticQuest) {
  RBGlobal::Action tap = Tap(0, 5, 5);
  // Gives the automatic quest a task, so that the last check can see the tap end it.
  AutoQuest::Instance()->TaskDbID = 4;
  tap();
  EXPECT_EQ(Count(TCPGameServerCmds::CMD_SPR_MOVE), 1);
  EXPECT_TRUE(npcClicks.empty()) << "not before arriving";
  Arrive();
  EXPECT_EQ(npcClicks, (std::vector<std::int64_t>{3}));
  // The target is remembered by the server's id 3, not by the template's 7.
  EXPECT_EQ(Global::Data->TargetNpcID, 3);
  EXPECT_FALSE(AutoQuest::Instance()->IsAutoQuesting());
}

TEST_F(QuestClickTest, ReceivingTalksToTheNearestNpcWithoutAWalkToItsMap) {
  // Only 20 units from the NPC, near enough to talk without a step.
  leader->SetCoordinate(Point(180, 100));
  // Map 99 is neither known nor the leader's, yet the talk goes ahead, so receiving does not look
  // at the map.
  Tap(6, 99, 99)();
  EXPECT_EQ(npcClicks, (std::vector<std::int64_t>{3}));
  EXPECT_EQ(Count(TCPGameServerCmds::CMD_SPR_MOVE), 0);
  npcSprite->Destroy();
  // Destroying the sprite is paired with taking it out of the manager, so the second tap has no
  // NPC to find and gives the notice instead.
  RBObjectsManager::Instance()->RemoveObject(*npcSprite);
  Tap(6, 99, 99)();
  const std::vector<std::string> shown = Notifications();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "Không tìm thấy NPC tương ứng!"), 1);
}

TEST_F(QuestClickTest, UsingAnItemWalksToTheGridCellOnThisMap) {
  // Destination 5 is the leader's map, so the cells of the position are used and not a travel.
  RBGlobal::Action tap = Tap(4, 5, 99, "12|8");
  AutoQuest::Instance()->TaskDbID = 4;
  tap();
  Arrive();
  // A cell is 20 world units wide, so cell (12, 8) lies at 12 * 20 = 240 and 8 * 20 = 160.
  EXPECT_EQ(leader->Coordinate(), Point(240, 160));
  EXPECT_FALSE(AutoQuest::Instance()->IsAutoQuesting());
}

}  // namespace
}  // namespace game

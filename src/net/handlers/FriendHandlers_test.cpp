/*
 * Feeds friend messages to a CanvasReplay and checks what they leave in the two lists of
 * Global::Data and in the notifications. The helpers flatten those lists into ids and text rows,
 * so one comparison covers content, order and length. Broken payloads are sent after good ones, to
 * show that they neither change the lists nor tell the player anything.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/ChatRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

RoleDataMini Asker(int id, const std::string& name) {
  RoleDataMini r;
  r.set_roleid(id);
  r.set_rolename(name);
  return r;
}

std::vector<int> AskerIds() {
  std::vector<int> ids;
  for (const auto& r : Global::Data->AskToBeFriendList) ids.push_back(r.roleid());
  return ids;
}

// Rows read as DbID, name and type, such as "3 Bảy 2". A missing list and an empty one both give
// no rows, so a test that cares about the difference has to ask has_value() itself.
std::vector<std::string> Relations() {
  std::vector<std::string> rows;
  if (!Global::Data->FriendDataList) return rows;
  for (const auto& f : *Global::Data->FriendDataList)
    rows.push_back(std::to_string(f.dbid()) + " " + f.otherrolename() + " " + std::to_string(f.friendtype()));
  return rows;
}

TEST(FriendHandlersTest, AddingNamesTheListAndTellsItsErrorCodes) {
  struct Case {
    // Fields left out of the JSON keep their protobuf default, so a case without FriendType has
    // type 0.
    const char* fields;
    const char* told;  // empty: nothing
  } cases[] = {
      {R"({"DbID": 1, "OtherRoleName": "An", "FriendType": 0})", "Thêm An vào danh sách Hảo hữu thành công!"},
      {R"({"DbID": 2, "OtherRoleName": "Bình", "FriendType": 1})", "Thêm Bình vào danh sách Chặn thành công!"},
      {R"({"DbID": 3, "OtherRoleName": "Chi", "FriendType": 2})", "Thêm Chi vào danh sách Kẻ thù thành công!"},
      {R"({"DbID": 4, "OtherRoleName": "Dũng", "FriendType": 7})", "Thêm Dũng vào danh sách Kẻ thù thành công!"},
      {R"({"DbID": -10001, "FriendType": 0})", "Danh sách Hảo hữu đã đầy!"},
      {R"({"DbID": -10001, "FriendType": 1})", "Danh sách Chặn đã đầy!"},
      {R"({"DbID": -10001, "FriendType": 2})", "Danh sách Kẻ thù đã đầy!"},
      {R"({"DbID": -10000, "OtherRoleName": "Em"})", "Người chơi không tồn tại!"},
      {R"({"DbID": -5, "OtherRoleName": "Em"})", ""},
  };
  for (const auto& c : cases) {
    // A replay for each case, so that the list found at the end comes from this case alone.
    CanvasReplay r;
    r.Receive(CMD_SPR_ADDFRIEND, RecordBytes("FriendData", c.fields));
    // Success texts are the ones that begin with this word, so the expected text also says whether
    // a relation should be stored. The empty text of -5 counts as not added.
    const bool added = std::string(c.told).starts_with("Thêm");
    EXPECT_EQ(r.Notifications(), std::string(c.told).empty() ? std::vector<std::string>{}
                                                              : std::vector<std::string>{c.told})
        << c.fields;
    EXPECT_EQ(Global::Data->FriendDataList.has_value(), added) << c.fields << ": codes keep no list";
  }
}

TEST(FriendHandlersTest, AddingReplacesTheRelationByDbIDAndClearsTheAsker) {
  CanvasReplay r;
  Global::Data->AskToBeFriendList = {Asker(7, "Bảy"), Asker(8, "Tám")};
  // The first record adds relation 3 and drops asker 7. The second appends relation 4, and its
  // role 9 matches no asker. The third has DbID 3 again, so it changes the first row to type 2 and
  // leaves the order as 3, 4.
  r.Run(R"([
    {"cmd": 143, "record": "FriendData", "fields": {"DbID": 3, "OtherRoleID": 7, "OtherRoleName": "Bảy", "FriendType": 0}},
    {"cmd": 143, "record": "FriendData", "fields": {"DbID": 4, "OtherRoleID": 9, "OtherRoleName": "Chín", "FriendType": 1}},
    {"cmd": 143, "record": "FriendData", "fields": {"DbID": 3, "OtherRoleID": 7, "OtherRoleName": "Bảy", "FriendType": 2}}
  ])");
  EXPECT_EQ(Relations(), (std::vector<std::string>{"3 Bảy 2", "4 Chín 1"}));
  EXPECT_EQ(AskerIds(), std::vector<int>{8});

  r.Receive(CMD_SPR_ADDFRIEND, "\x0A\x05");  // cut short
  EXPECT_EQ(Relations().size(), 2u);
  // The three notifications are those of the three good records above.
  EXPECT_EQ(r.Notifications().size(), 3u) << "an undecodable relation is not told";
}

TEST(FriendHandlersTest, RemovingByDbIDTellsTheRemovedName) {
  CanvasReplay r;
  r.Run(R"([
    {"cmd": 143, "record": "FriendData", "fields": {"DbID": 3, "OtherRoleName": "Ba"}},
    {"cmd": 143, "record": "FriendData", "fields": {"DbID": 4, "OtherRoleName": "Bốn"}}
  ])");
  // Each add has told something already, so the count is taken here and only the removals are
  // measured against it.
  const std::size_t told = r.Notifications().size();
  r.Receive(CMD_SPR_REMOVEFRIEND, "3:1:0");
  EXPECT_EQ(Relations(), std::vector<std::string>{"4 Bốn 0"});
  EXPECT_EQ(r.LastNotification(), "Xóa quan hệ với Ba!");

  // In turn: a relation already removed, an unknown one, an id that is not a number, and two
  // fields where three are required. The last names relation 4, which is held, and still must not
  // remove it.
  for (const char* bad : {"3:1:0", "99:1:0", "x:1:0", "4:1"}) {
    r.Receive(CMD_SPR_REMOVEFRIEND, bad);
    EXPECT_EQ(Relations(), std::vector<std::string>{"4 Bốn 0"}) << bad;
  }
  EXPECT_EQ(r.Notifications().size(), told + 1) << "an unknown relation has no name to tell";
}

TEST(FriendHandlersTest, ARefusalClearsTheLeadersAskerOrTellsWhoRefused) {
  CanvasReplay r;
  Global::Data->AskToBeFriendList = {Asker(7, "Bảy"), Asker(8, "Tám")};
  // Role 1 is the replay's leader, so field 1 is taken as the asker's role id.
  r.Receive(CMD_SPR_REJECTFRIEND, "1:7");
  EXPECT_EQ(AskerIds(), std::vector<int>{8});
  EXPECT_TRUE(r.Notifications().empty());

  // Role 2 is not the leader, so the text is told as a name; asker 8 stays although it bears that
  // name.
  r.Receive(CMD_SPR_REJECTFRIEND, "2:Tám");
  EXPECT_EQ(AskerIds(), std::vector<int>{8});
  EXPECT_EQ(r.Notifications(), std::vector<std::string>{"Tám từ chối lời mời kết bạn của bạn."});

  r.Receive(CMD_SPR_REJECTFRIEND, "1:Tám");  // the leader's branch reads a role id
  EXPECT_EQ(AskerIds(), std::vector<int>{8});
  EXPECT_EQ(r.Notifications().size(), 1u);
}

TEST(FriendHandlersTest, AnAskIsToldEachTimeAndListedOnce) {
  CanvasReplay r;
  // The same bytes are sent twice, so the second ask differs in nothing that could excuse a second
  // entry.
  const std::string ask = Asker(7, "Bảy").SerializeAsString();
  r.Receive(CMD_SPR_ASKFRIEND, ask);
  r.Receive(CMD_SPR_ASKFRIEND, ask);
  r.Receive(CMD_SPR_ASKFRIEND, Asker(8, "Tám").SerializeAsString());
  EXPECT_EQ(AskerIds(), (std::vector<int>{7, 8}));
  EXPECT_EQ(r.Notifications(), (std::vector<std::string>{"Bảy muốn kết hảo hữu với bạn!", "Bảy muốn kết hảo hữu với bạn!",
                                                         "Tám muốn kết hảo hữu với bạn!"}));
}

TEST(FriendHandlersTest, TheFriendListIsKeptAsReceived) {
  CanvasReplay r;
  // The first relation sets no type and must come out as 0, while the second shows that a set type
  // is kept.
  FriendData a, b;
  a.set_dbid(1);
  a.set_otherrolename("An");
  b.set_dbid(2);
  b.set_otherrolename("Bình");
  b.set_friendtype(2);
  r.Receive(CMD_SPR_GETFRIENDS, ListPayload(std::vector{a, b}));
  EXPECT_EQ(Relations(), (std::vector<std::string>{"1 An 0", "2 Bình 2"}));

  r.Receive(CMD_SPR_GETFRIENDS, "\x0A\x09\x08");  // an entry cut short
  EXPECT_EQ(Relations().size(), 2u) << "an undecodable list changes nothing";
  // No bytes at all decode as a list without entries, not as an error, so the two relations are
  // replaced by an empty list.
  r.Receive(CMD_SPR_GETFRIENDS, "");
  // Asserted, because the next line dereferences the optional.
  ASSERT_TRUE(Global::Data->FriendDataList.has_value());
  EXPECT_TRUE(Global::Data->FriendDataList->empty());
}

}  // namespace
}  // namespace game

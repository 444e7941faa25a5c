/*
 * Replays map-change, map-notice and server-switch commands and checks what each leaves behind:
 * notices, the leader's record, the requests sent out and the login data held by
 * KuaFuLoginManager. Commands arrive as JSON carrying a record given by its fields, a text, or raw
 * hex bytes for input that cannot be parsed. Steps within a test build on one another, because
 * they share one Replay whose notices and sent requests carry over from step to step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/handlers/ReplayTestSupport.h"
#include "net/proto/WorldRecords.pb.h"
#include "ui/login/KuaFuLoginManager.h"

namespace game {
namespace {

using testing::Replay;

// Codes 0 to 4 have a notice each. 5 and -2 lie on either side of the known range, which also
// holds -1 for success, and both must reach the handler's default branch.
TEST(MapChangeHandlersTest, AFailedMapChangeSaysWhyAndAnUnreadableOneSaysSo) {
  Replay r;
  r.WithCanvas();
  struct Case {
    int code;
    const char* notice;
  } cases[] = {
      {0, "Bản đồ hiện tại không hợp lệ."},
      {1, "Đường đi phía trước không thông."},
      {2, "Cấp độ không đủ."},
      {3, "Dữ liệu cổng dịch chuyển không tồn tại."},
      {4, "Không thể tiến nhập bản đồ phía trước."},
      {5, "Không thể tiến nhập bản đồ phía trước, lỗi chưa rõ!"},
      {-2, "Không thể tiến nhập bản đồ phía trước, lỗi chưa rõ!"},
  };
  // The tip keeps only its newest lines: each notice is checked as it comes.
  for (const Case& c : cases) {
    r.Run(R"([{"cmd": 123, "record": "SCMapChange", "fields": {"RoleID": 1, "MapCode": 6, "ErrorCode": )" +
          std::to_string(c.code) + "}}]");
    // back() on an empty vector is undefined, so a missing notice has to stop the test here.
    ASSERT_FALSE(r.Notifications().empty());
    EXPECT_EQ(r.Notifications().back(), c.notice) << c.code;
  }
  // Each failed record named map 6, so a leader still on map 5 shows that no failure code reached
  // the map conversion.
  EXPECT_EQ(r.w.role->mapcode(), 5) << "a failure moves nobody";
  // Success is the game screen's map conversion: the leader's, without a notice.
  const std::vector<std::string> before = r.Notifications();
  r.Run(R"([{"cmd": 123, "record": "SCMapChange",
             "fields": {"RoleID": 1, "MapCode": 6, "PosX": 30, "PosY": 40, "Direction": 2, "ErrorCode": -1}}])");
  EXPECT_EQ(r.Notifications(), before);
  EXPECT_EQ(r.w.role->mapcode(), 6);
  EXPECT_EQ(r.w.role->posx(), 30);
  EXPECT_TRUE(Global::Data->WaitingForMapChange);
  // The bytes 0a 05 announce a field of five bytes and then end. Parsing fails, and the failure
  // callback given at registration speaks in place of OnMapChange.
  r.Run(R"([{"cmd": 123, "hex": "0a05"}])");
  EXPECT_EQ(r.Notifications().back(), "Không thể chuyển bản đồ do dữ liệu truyền về bị lỗi!");
}

TEST(MapChangeHandlersTest, TheMapChangeNoticeAsksForThatMapAndARevivalRestoresTheLeader) {
  Replay r;
  // The current values start below their maxima so that a revival can be told from none.
  r.w.role->set_currenthp(10);
  r.w.role->set_maxhp(500);
  r.w.role->set_currentmp(5);
  r.w.role->set_maxmp(80);
  r.w.role->set_currentstamina(1);
  r.w.role->set_maxstamina(30);
  // Turns the map-change requests sent so far into texts of the form "role teleport map x,y". The
  // direction is left out.
  auto asked = [&r] {
    std::vector<std::string> out;
    for (const auto& sent : r.w.SentOf(TCPGameServerCmds::CMD_SPR_MAPCHANGE)) {
      SCMapChange change;
      EXPECT_TRUE(change.ParseFromString(sent.payload));
      out.push_back(std::to_string(change.roleid()) + " " + std::to_string(change.teleportid()) + " " +
                    std::to_string(change.mapcode()) + " " + std::to_string(change.posx()) + "," +
                    std::to_string(change.posy()));
    }
    return out;
  };
  // Role id, map code, x, y, direction, relife.
  r.Run(R"([{"cmd": 162, "text": "1:6:300:400:2:0"}])");
  // The notice has no teleport id to pass on; the request goes out with -1 in that place.
  EXPECT_EQ(asked(), (std::vector<std::string>{"1 -1 6 300,400"}));
  EXPECT_EQ(r.w.role->currenthp(), 10) << "no revival";
  r.Run(R"([{"cmd": 162, "text": "1:7:30:40:0:1"}])");
  EXPECT_EQ(asked(), (std::vector<std::string>{"1 -1 6 300,400", "1 -1 7 30,40"}));
  EXPECT_EQ(r.w.role->currenthp(), 500);
  EXPECT_EQ(r.w.role->currentmp(), 80);
  EXPECT_EQ(r.w.role->currentstamina(), 30);
  // A field that is not a number asks for nothing.
  r.Run(R"([{"cmd": 162, "text": "1:8:x:40:0:0"}, {"cmd": 162, "text": "1:8:30:40:0"}])");
  // The first text has a letter for x and the second has five fields where the rule wants exactly
  // six, so the count stays at two.
  EXPECT_EQ(asked().size(), 2u);
}

TEST(MapChangeHandlersTest, TheServerSwitchGoesToTheCrossServerForARoleAndHomeOtherwise) {
  Replay r;
  r.Run(R"([{"cmd": 14000, "record": "KuaFuServerLoginData", "fields": {"RoleId": 7, "ServerIp": "10.0.0.2"}}])");
  // The checks below read through this pointer, so a null one must end the test.
  ASSERT_TRUE(KuaFuLoginManager::KuaFuServerLoginData);
  EXPECT_EQ(KuaFuLoginManager::KuaFuServerLoginData->serverip(), "10.0.0.2");
  EXPECT_EQ(KuaFuLoginManager::KuaFuServerLoginDataKuaFu, KuaFuLoginManager::KuaFuServerLoginData);

  EXPECT_NE(GameInstance::Game, r.w.game) << "then the game reloads on a new session";
  EXPECT_FALSE(r.w.game->SocketCommand.HasSubscribers()) << "the old session is heard no more";

  Replay home;
  home.Run(R"([{"cmd": 14000, "record": "KuaFuServerLoginData", "fields": {"RoleId": 0}}])");
  // Role id 0 fails the handler's test for at least 1, so the current login data ends up equal to
  // the original server's.
  EXPECT_EQ(KuaFuLoginManager::KuaFuServerLoginData, KuaFuLoginManager::KuaFuServerLoginDataOriginal);
}

}  // namespace
}  // namespace game

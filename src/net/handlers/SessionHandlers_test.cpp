/*
 * Feeds server commands into a replayed session and checks what the handlers leave behind in the
 * role record, the clock offsets, the message boxes and the commands sent back. A test either runs
 * a JSON script through Run or hands one payload to Receive. State such as Global::Data and the
 * TimeManager offset is shared and static, so the tests first set it to a value the handler has to
 * change, or must leave alone. The sent list is cleared wherever earlier traffic would spoil a
 * count.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "net/MyDateTime.h"
#include "net/TimeManager.h"
#include "net/handlers/ReplayTestSupport.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/core/UIMessageBox.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using testing::Replay;
using enum TCPGameServerCmds;

// Title and content are joined with '|' so that one comparison covers both; the expected strings
// in the tests are written in the same form.
std::string Text(const UIMessageBox& box) { return box.UIText_Title->text() + "|" + box.UIText_Content->text(); }

// A script of one role record command. Role(-30, 5) yields a record whose RoleID is the refusal
// code -30, since refusals travel in the id field.
std::string Role(int roleID, int mapCode) {
  return R"([{"cmd": 104, "record": "RoleData", "fields": {"RoleID": )" + std::to_string(roleID) +
         R"(, "MapCode": )" + std::to_string(mapCode) + "}}]";
}

TEST(SessionHandlersTest, TheRoleRecordsCodesEndTheWaitsAndAFatalOneQuits) {
  struct Case {
    int code;
    const char* box;  // title|text, empty for none
  } cases[] = {
      {-10, "Lỗi|Tài khoản đã bị khóa vĩnh viễn do vi phạm quy định của trò chơi."},
      {-30, "Lỗi|Mật khẩu cấp 2 chưa được kiểm chứng."},
      {-70, "Lỗi|Tài khoản tạm thời bị khóa. Hãy liên lạc với BQT để được hỗ trợ."},
      {-1, "Lỗi|Khởi tạo dữ liệu đăng nhập thất bại."},
      {-20, "Lỗi|Khởi tạo dữ liệu đăng nhập thất bại."},
      {-40, ""},
      {-60, ""},  // and the game reloads
  };
  for (const Case& c : cases) {
    // A new replay for each case, because a quit request or a replaced GameInstance::Game would
    // otherwise reach the next one.
    Replay r;
    r.WithCanvas();
    // Raised beforehand, so that finding it lowered shows the handler ended the wait.
    Global::Data->WaitingForMapChange = true;
    // Kept to compare pointers later: a refusal must leave the very same role object in the
    // session, not an equal copy.
    std::shared_ptr<RoleData> before = r.w.role;
    r.w.sent.clear();
    r.Run(Role(c.code, 5));
    // Both sides are booleans: the current game must differ from the replay's for -60 and be the
    // same object for the other codes.
    EXPECT_EQ(GameInstance::Game != r.w.game, c.code == -60) << c.code << ": only -60 reloads on a new session";
    EXPECT_FALSE(Global::Data->WaitingForMapChange) << c.code;
    EXPECT_EQ(r.w.game->CurrentSession.roleData, before) << c.code;
    EXPECT_TRUE(r.w.sent.empty()) << c.code;
    EXPECT_TRUE(r.Notifications().empty()) << c.code;
    std::vector<UIMessageBox*> boxes = r.Boxes();
    // The codes without a box, -40 and -60, stop here, as there is no boxes[0] to look at.
    if (*c.box == 0) {
      EXPECT_TRUE(boxes.empty()) << c.code;
      continue;
    }
    ASSERT_EQ(boxes.size(), 1u) << c.code;
    EXPECT_EQ(Text(*boxes[0]), c.box);
    ASSERT_TRUE(boxes[0]->OK);
    // Checked on both sides of the OK call: the box alone must not quit, the player's confirmation
    // does.
    EXPECT_FALSE(r.w.loop.app().quitRequested());
    boxes[0]->OK();
    EXPECT_TRUE(r.w.loop.app().quitRequested()) << c.code;
  }
}

TEST(SessionHandlersTest, AnUndecodableRoleRecordStillEndsTheWaitsAndSaysSo) {
  Replay r;
  r.WithCanvas();
  Global::Data->WaitingForMapChange = true;
  r.Run(R"([{"cmd": 104, "hex": "0a05"}])");
  EXPECT_FALSE(Global::Data->WaitingForMapChange);
  // A record that fails to decode must not replace the role the session already had.
  EXPECT_EQ(r.w.game->CurrentSession.roleData, r.w.role);
  ASSERT_EQ(r.Boxes().size(), 1u);
  EXPECT_EQ(Text(*r.Boxes()[0]), "Lỗi|Không tìm thấy dữ liệu nhân vật. Hãy thử ấn OK và khởi động lại trò chơi.");
  r.Boxes()[0]->OK();
  EXPECT_TRUE(r.w.loop.app().quitRequested());
}

TEST(SessionHandlersTest, AValidRoleIsStoredAndSynchronisesTheClockUnlessItsMapChanged) {
  Replay r;
  // Map 5 is the map the session is already on, so this record goes straight on to the clock
  // request.
  r.Run(Role(1, 5));
  ASSERT_NE(r.w.game->CurrentSession.roleData, r.w.role);
  EXPECT_EQ(r.w.game->CurrentSession.roleData->mapcode(), 5);
  EXPECT_EQ(r.w.SentOf(CMD_SYNC_TIME).size(), 1u);

  // Without this the clock request of the first record would still be counted below.
  r.w.sent.clear();
  r.Run(Role(1, 6));
  EXPECT_EQ(r.w.game->CurrentSession.roleData->mapcode(), 6);
  // Going from map 5 to 6 takes the other branch: no clock request, but a version message and the
  // waiting flag.
  EXPECT_TRUE(r.w.SentOf(CMD_SYNC_TIME).empty());
  EXPECT_EQ(r.w.SentOf(CMD_SPR_PUSH_VERSION).size(), 1u);
  EXPECT_TRUE(Global::Data->WaitingForMapChange) << "the map-loading screen";
}

TEST(SessionHandlersTest, TheClockReplyHalvesTheRoundTripAndGoesOnWhateverItsTicks) {
  Replay r;
  r.w.role->set_posx(100);
  r.w.role->set_posy(200);
  const std::int64_t now = MyDateTime::NowTicks();  // the manual clock stands still
  const std::int64_t server = now - 5000;
  r.w.sent.clear();
  // The fields are 0, the client's own sending time and the server's time. With a round trip of 3
  // and a server 5000 ticks behind, the offset comes to 5000 - 1 = 4999.
  r.Receive(CMD_SYNC_TIME, "0:" + std::to_string(now - 3) + ":" + std::to_string(server));
  EXPECT_EQ(r.w.SentOf(CMD_PLAY_GAME).size(), 1u) << "play starts on the loaded map";
  // 3 / 2 is 1: the offset is counted from now minus 1 tick.
  EXPECT_EQ(TimeManager::LocalTimeSubServerTime, now - 1 - server);
  EXPECT_EQ(r.w.scene().MapCode, 5);

  // Refused ticks leave the offset, logged, and the scene is still loaded.
  r.w.scene().MapCode = -1;
  // MapCode was set to -1 just before, so reading 5 afterwards proves that the scene was loaded
  // again by this reply.
  r.Receive(CMD_SYNC_TIME, "0:abc:" + std::to_string(server));
  EXPECT_EQ(TimeManager::LocalTimeSubServerTime, now - 1 - server);
  EXPECT_NE(r.w.log.Text().find("Time synchronisation reply ignored"), std::string::npos);
  EXPECT_EQ(r.w.scene().MapCode, 5);

  // A reply without its ticks is dropped.
  r.w.scene().MapCode = -1;
  // Two fields instead of three: the command is dropped before any of it takes effect, unlike the
  // unreadable ticks above, which cost just the offset.
  r.Receive(CMD_SYNC_TIME, "0:" + std::to_string(now));
  EXPECT_EQ(r.w.scene().MapCode, -1);
  EXPECT_NE(r.w.log.Text("Error").find("Command 105 CMD_SYNC_TIME dropped"), std::string::npos);
}

TEST(SessionHandlersTest, TheClientsSamplesKeepToTheirRoundTripLimitAndTheServersTakeItsClock) {
  Replay r;
  const std::int64_t now = MyDateTime::NowTicks();
  const std::int64_t server = now - 70000000;
  // An empty limit leaves the fourth field out altogether, which makes the handler fall back on
  // its own limit.
  auto sample = [&](std::int64_t roundTrip, const std::string& limit) {
    std::string text = "0:" + std::to_string(now - roundTrip) + ":" + std::to_string(server);
    return limit.empty() ? text : text + ":" + limit;
  };
  // The round trip must be strictly below the limit, which is 6000000 ticks unless the fourth
  // field replaces it: 99 passes a limit of 100, 100 does not, and 6000001 passes under 7000000. A
  // limit that is no number refuses the sample. For 99 the offset is 70000000 - 49 = 69999951, the
  // half being rounded down.
  struct Case {
    std::int64_t roundTrip;
    std::string limit;
    bool taken;
  } cases[] = {
      {5999999, "", true}, {6000000, "", false}, {99, "100", true}, {100, "100", false}, {6000001, "7000000", true},
      {10, "x", false},
  };
  for (const Case& c : cases) {
    // 42 marks an untouched offset; it is put back for each case so that a refused sample cannot
    // pass on an earlier result.
    TimeManager::LocalTimeSubServerTime = 42;
    r.Receive(CMD_SYNC_TIME_BY_CLIENT, sample(c.roundTrip, c.limit));
    EXPECT_EQ(TimeManager::LocalTimeSubServerTime, c.taken ? now - c.roundTrip / 2 - server : 42)
        << c.roundTrip << " " << c.limit;
  }

  // The server's own sample: no round trip, and field 1 only has to be a number.
  TimeManager::LocalTimeSubServerTime = 42;
  r.Receive(CMD_SYNC_TIME_BY_SERVER, "0:-7:" + std::to_string(server));
  // The whole difference of 70000000 ticks, with nothing taken off for travel time.
  EXPECT_EQ(TimeManager::LocalTimeSubServerTime, now - server);
  // In turn: a first time that is no number, a negative server time, and a missing server time.
  for (const char* bad : {"0:x:638452264220000000", "0:1:-5", "0:1"}) {
    TimeManager::LocalTimeSubServerTime = 42;
    r.Receive(CMD_SYNC_TIME_BY_SERVER, bad);
    EXPECT_EQ(TimeManager::LocalTimeSubServerTime, 42) << bad;
  }
}

TEST(SessionHandlersTest, TheHeartbeatTakesTheServersMillisecondsAndKeepsTheOffsetWithoutThem) {
  Replay r;
  r.w.LoadMap();
  // Ticks divided by 10000 are milliseconds. This offset is server minus client, so a server 4321
  // ms ahead gives +4321, the opposite sign to LocalTimeSubServerTime.
  const std::int64_t serverMs = MyDateTime::NowTicks() / 10000 + 4321;
  struct Case {
    std::string fields;
    std::int64_t offset;
  } cases[] = {
      {R"({"RoleID": 1})", 77},
      {R"({"RoleID": 1, "Ticks": 0})", 77},
      {R"({"RoleID": 1, "Ticks": -5})", 77},
      {R"({"RoleID": 1, "ClientTicks": 9, "Ticks": )" + std::to_string(serverMs) + "}", 4321},
  };
  for (const Case& c : cases) {
    RBGlobal::LastDiffTimeToServer = 77;
    r.Run(R"([{"cmd": 23, "record": "SCClientHeart", "fields": )" + c.fields + "}]");
    EXPECT_EQ(RBGlobal::LastDiffTimeToServer, c.offset) << c.fields;
  }
  const std::string warnings = r.w.log.Text();
  std::size_t lines = 0;
  // The ++at steps past the start of a match, so the same one is not found twice. The three
  // messages with absent, zero and negative Ticks must log one warning each.
  for (std::size_t at = 0; (at = warnings.find("without the server's clock", at)) != std::string::npos; ++at) ++lines;
  EXPECT_EQ(lines, 3u);
}

TEST(SessionHandlersTest, PlayStartPingReplyVersionNoticeAndAuthority) {
  Replay r;
  r.WithCanvas();
  r.w.game->CurrentSession.PlayGame = false;
  r.Receive(CMD_PLAY_GAME, "1");
  EXPECT_TRUE(r.w.game->CurrentSession.PlayGame);
  EXPECT_EQ(r.w.SentOf(CMD_SPR_SPECIALMACHINE).size(), 1u);
  EXPECT_EQ(r.w.SentOf(CMD_SPR_ENTERMAP).size(), 1u);

  // Both values start opposite to what the reply should leave, so neither check can pass by
  // default.
  PlayZone::IsSpeedCheck = false;
  PlayZone::InWaitPingCount = 3;
  r.Receive(CMD_SPR_CHECK, "5");
  EXPECT_TRUE(PlayZone::IsSpeedCheck);
  EXPECT_EQ(PlayZone::InWaitPingCount, 0);

  // The first field decides: 0 stays silent, 1 brings up the outdated-client box.
  r.Receive(CMD_SPR_PUSH_VERSION, "0:1:2");
  EXPECT_TRUE(r.Boxes().empty());
  r.Receive(CMD_SPR_PUSH_VERSION, "1:1:2");
  ASSERT_EQ(r.Boxes().size(), 1u);
  EXPECT_EQ(Text(*r.Boxes()[0]),
            "Thông báo|Phiên bản Client hiện tại đã cũ, hãy thoát game và tiến hành cập nhật để có trải nghiệm tốt "
            "nhất!");
  r.Boxes()[0]->OK();
  EXPECT_TRUE(r.w.loop.app().quitRequested());

  r.Receive(CMD_SPR_GMAUTH, "1:3");
  EXPECT_EQ(r.w.role->gmauth(), 3);
  // A level that is no number leaves the 3 from the message before.
  r.Receive(CMD_SPR_GMAUTH, "1:x");
  EXPECT_EQ(r.w.role->gmauth(), 3);
}

TEST(SessionHandlersTest, AFreshObjectsMovementStateReachesTheScene) {
  Replay r;
  r.w.LoadMap();
  r.w.scene().ToLoadOtherRole(r.w.Other(7), 0, 0, 0, 1);
  r.w.Step(5);
  std::shared_ptr<GSprite> player = r.w.scene().FindSprite(std::int64_t{7});
  ASSERT_TRUE(player);
  r.Run(R"([{"cmd": 211, "record": "LoadAlreadyData", "fields": {"RoleID": 7, "PosX": 10, "PosY": 20,
            "Direction": 2, "Action": 3, "PathString": "10_20|30_40", "ToX": -1, "ToY": -1, "Camp": 4}}])");
  // The queue starts at 0,0 and not at the string's first point 10_20; the second point 30_40 is
  // taken as it stands.
  EXPECT_EQ(player->MovePaths, (std::deque<engine::Vector2>{{0, 0}, {30, 40}}));
  EXPECT_EQ(Global::Data->OtherRoles[7]->camp(), 4);
}

}  // namespace
}  // namespace game

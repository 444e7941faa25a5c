// The pre-game session: the login line's text and reply table, the role screens' reply tables, the
// heartbeat watchdog under a manual clock, and the close and rebuild of the session. Events are fed
// to the listeners; the main-thread queue is the test's.

#include "net/PreGameTCPCmdHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ActionQueue.h"
#include "engine/TestLoop.h"
#include "net/CommandTable.h"
#include "net/DataHelper.h"
#include "net/GameInstance.h"
#include "net/NetTestSupport.h"
#include "net/TCPGame.h"
#include "net/TCPGameServerCmds.h"
#include "net/TCPOutPacket.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/FirstScene.h"
#include "shell/Global.h"
#include "shell/ResetGameState.h"
#include "shell/Super.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/MessageBox/UIMessageBox.h"
#include "ui/login/KuaFuLoginManager.h"

namespace game {
using UI::MessageBox::UIMessageBox;
namespace {

using enum TCPGameServerCmds;

// A copy of the id and payload, so tests can look at a packet after the sender has let it go.
struct Sent {
  int cmd;
  std::string payload;
};

// Every packet the session or the line sends must be a command the table says the client sends.
Sent Capture(const TCPOutPacket& p) {
  EXPECT_TRUE(testing::ClientSentCommand(p.PacketCmdID))
      << "sent " << CommandName(static_cast<std::uint16_t>(p.PacketCmdID))
      << ", which the command table does not say the client sends";
  // The payload lies between the header and PacketDataSize, which is used here as an offset from
  // the start of the buffer and so counts the header.
  auto bytes = p.GetPacketBytes();
  return {p.PacketCmdID, std::string(bytes.begin() + TCPOutPacket::kHeaderSize, bytes.begin() + p.PacketDataSize())};
}

// Drives the handler without a server: login-line events go in through Line, game-session events
// through Command, and the results are read from raised, lineSent, gameSent and the message box.
class PreGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    // Nothing posted to the main thread runs until Drain is called, which lets a test decide when
    // a late event arrives.
    TCPGame::Dispatcher = [this](std::function<void()> a) { queue_.Enqueue(std::move(a)); };
    TCPGame::PacketObserver = [this](const TCPOutPacket& p) { gameSent.push_back(Capture(p)); };
    PreGameTCPCmdHandler::PacketObserver = [this](const TCPOutPacket& p) { lineSent.push_back(Capture(p)); };
    // The session must exist before a test calls BeginHandle, which does nothing without one, or
    // Command, which dereferences it.
    GameInstance::Init();
    h = loop.scene().CreateObject("pregame")->AddComponent<PreGameTCPCmdHandler>();
    // Each callback adds its name to raised, so one comparison checks which were raised, in what
    // order and that no other recorded one was.
    h->UserConnected = [this] { raised.push_back("UserConnected"); };
    h->CreateRole = [this] { raised.push_back("CreateRole"); };
    h->InitGameError = [this] { raised.push_back("InitGameError"); };
    h->EnterGame = [this] { raised.push_back("EnterGame"); };
    h->SynsTimeEnterGame = [this] { raised.push_back("SynsTimeEnterGame"); };
    h->SocketClosed = [this](bool n) { raised.push_back(n ? "SocketClosed(true)" : "SocketClosed(false)"); };
    h->EnterGameWithNewCreatedRole = [this](SocketConnectEventArgs&) { raised.push_back("EnterGameWithNewCreatedRole"); };
    h->GetNewbieVillage = [this](const std::vector<int>& v) {
      std::string s = "Villages";
      for (int i : v) s += " " + std::to_string(i);
      raised.push_back(s);
    };
  }

  void TearDown() override {
    // The connections are joined first: their I/O threads post through the Dispatcher into queue_.
    // A test's close callback may hold its own locals, which are gone by now.
    h->SocketClosed = nullptr;
    h->CloseSocket(false);
    // Runs what the connections queued before they were joined; the close has moved the serial on,
    // so login-line events among it are ignored.
    Drain();
    ResetGameState();
  }

  void Drain() { queue_.Drain(); }

  // Feeds one event to the login line the way its I/O thread would and handles it before
  // returning. It needs a connection, so call NewConnection first; after a successful reply
  // tcpClient is null and another call would dereference it.
  void Line(NetSocketTypes type, std::vector<std::string> fields = {}, std::string error = "Success") {
    SocketConnectEventArgs e;
    e.NetSocketType = type;
    e.Error = std::move(error);
    e.fields = std::move(fields);
    if (type == NetSocketTypes::SOCKT_CMD) e.CmdID = CmdId(CMD_LOGIN_ON2);
    h->SocketConnect(*h->tcpClient, e);
    Drain();
  }

  // Raises the event directly on the current session, without the queue, as the game session
  // raises its events on the main thread. Unless BeginHandle was called for that session, the
  // handler hears nothing.
  void Command(TCPGameServerCmds cmd, std::vector<std::string> fields, std::vector<std::uint8_t> bytes = {}) {
    SocketConnectEventArgs e;
    e.NetSocketType = NetSocketTypes::SOCKT_CMD;
    e.CmdID = CmdId(cmd);
    e.fields = std::move(fields);
    e.bytesData = std::move(bytes);
    GameInstance::Game->SocketCommand.Invoke(*GameInstance::Game, e);
  }

  UIMessageBox& Box() { return *canvas->UIMessageBox; }
  // Gives "title / content", or an empty string when the box is hidden, so one comparison covers
  // both the text and whether it shows.
  std::string BoxText() {
    auto& b = Box();
    return b.Visible() ? b.Title + " / " + b.Content : "";
  }

  // Declared before canvas, whose initializer builds into this loop's scene; members are
  // initialized in declaration order.
  engine::TestLoop loop;
  CanvasManager* canvas = FirstScene::BuildMainCanvas(*loop.scene().CreateObject("Scene"));
  PreGameTCPCmdHandler* h = nullptr;
  std::vector<std::string> raised;
  std::vector<Sent> gameSent;
  std::vector<Sent> lineSent;
  engine::ActionQueue queue_;  // stands in for the main thread's queue
};

// Three of the launch values contain a ':' that must vanish: "u:7" becomes "u7", "1700:000"
// becomes "1700000" and "to:k" becomes "tok". The five separators left in the payload then mark
// exactly six fields.
TEST_F(PreGameTest, LineSendsCommand20WithColonsRemovedAndSuccessFillsTheSession) {
  Global::RootParams = {{"uid", "u:7"}, {"n", "Tên"}, {"t", "1700:000"}, {"cm", "c1"}, {"token", "to:k"}};
  h->NewConnection();
  // Puts a waiting box up, so that the empty BoxText after the connect shows it was taken down
  // rather than never there.
  Super::ShowNetWaiting("Đang kết nối tới máy chủ...");
  Line(NetSocketTypes::SOCKET_CONN);
  ASSERT_EQ(lineSent.size(), 1u);
  EXPECT_EQ(lineSent[0].cmd, 20);
  EXPECT_EQ(lineSent[0].payload, "2024140842:u7:Tên:1700000:c1:tok");
  EXPECT_EQ(BoxText(), "");

  // Four fields with an integer in the last is the smallest reply that counts as an identity.
  Line(NetSocketTypes::SOCKT_CMD, {"88", "acc", "sessTok", "1"});
  const Session& s = GameInstance::Game->CurrentSession;
  EXPECT_EQ(s.UserID, "88");
  EXPECT_EQ(s.UserName, "acc");
  EXPECT_EQ(s.UserToken, "sessTok");
  EXPECT_EQ(s.UserIsAdult, 1);
  EXPECT_EQ(raised, std::vector<std::string>{"UserConnected"});
  // Success drops the connection; the refusals in the next test leave it in place.
  EXPECT_EQ(h->tcpClient, nullptr);
}

// Each way the login line can fail, with the one box it must show. The last three rows are replies
// without an identity: too few fields, a fourth field that is not a number, and no fields at all.
TEST_F(PreGameTest, LineEventAndReplyTable) {
  struct Case {
    NetSocketTypes type;
    std::vector<std::string> fields;
    std::string error;
    std::string box;
  };
  const std::string err = "Lỗi / ";
  const std::vector<Case> cases = {
      {NetSocketTypes::SOCKET_CONN, {}, "Connect Fail", err + "Không thể kết nối tới máy chủ."},
      {NetSocketTypes::SOCKET_SEND, {}, "Failed", err + "Không thể gửi gói tin tới máy chủ."},
      {NetSocketTypes::SOCKET_RECV, {}, "Failed", err + "Kết nối tới máy chủ bị gián đoạn."},
      {NetSocketTypes::SOCKET_CLOSE, {}, "Failed", err + "Kết nối tới máy chủ bị gián đoạn."},
      {NetSocketTypes::SOCKT_CMD, {"-1", "x"}, "", err + "Tài khoản hoặc mật khẩu không chính xác, hãy thử lại."},
      {NetSocketTypes::SOCKT_CMD, {"-2", "x"}, "",
       err + "Phiên bản Client hiện tại đã cũ, hãy tải bản mới nhất và thử lại."},
      {NetSocketTypes::SOCKT_CMD, {"-100", "x"}, "",
       err + "Phiên đăng nhập đã hết hạn, hãy thoát và tiến hành đăng nhập lại."},
      {NetSocketTypes::SOCKT_CMD, {"5", "a", "b"}, "", err + "Không thể kết nối tới máy chủ."},
      {NetSocketTypes::SOCKT_CMD, {"5", "a", "b", "adult"}, "", err + "Không thể kết nối tới máy chủ."},
      {NetSocketTypes::SOCKT_CMD, {}, "", err + "Không thể kết nối tới máy chủ."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box + " " + std::to_string(c.fields.size()));
    // Clears the last row's box; several rows expect the same text, so a leftover one could hide a
    // failure.
    Box().Reset();
    // No row leaves the line waiting for a reply, so this replaces the connection each time
    // instead of keeping it.
    h->NewConnection();
    Line(c.type, c.fields, c.error);
    EXPECT_EQ(BoxText(), c.box);
    EXPECT_TRUE(raised.empty());
    EXPECT_NE(h->tcpClient, nullptr);
    // A refused reply must leave the session's identity untouched.
    EXPECT_TRUE(GameInstance::Game->CurrentSession.UserID.empty());
  }
  // The packet goes out only after a successful connect, and no row has one.
  EXPECT_TRUE(lineSent.empty());
}

// The first connection has serial 1, and the queued close carries it. Replacing the connection
// counts once for the drop and once for the new one, giving 3, so the late event no longer matches
// and shows no box.
TEST_F(PreGameTest, LateEventOfADroppedLineIsIgnored) {
  h->NewConnection();
  SocketConnectEventArgs e;
  e.NetSocketType = NetSocketTypes::SOCKET_CLOSE;
  h->SocketConnect(*h->tcpClient, e);  // queued for this connection
  h->NewConnection();
  Drain();
  EXPECT_EQ(BoxText(), "");
}

// The same codes are sent as a list reply and as a creation reply, because the handler treats them
// differently: "0" raises CreateRole for a list and does nothing for a creation, and "-2" shows
// the same text under different titles.
TEST_F(PreGameTest, RoleListAndCreationTable) {
  struct Case {
    TCPGameServerCmds cmd;
    std::vector<std::string> fields;
    std::string raised;  // the callback raised at once, or ""
    std::string box;     // the box left shown, or ""
    bool okRaisesInitGameError;
  };
  const std::string full = "Máy chủ hiện tại đã đầy, không thể thao tác được. Hãy chọn một máy chủ khác.";
  const std::string op = "Lỗi thao tác / ";
  // Among the edge rows, {"3"} is a list with a count but no records and falls back to CreateRole,
  // while a creation of {"1"} lacks its record and is an error. {"-7", "4999"} shows 4 seconds, as
  // the remainder is dropped.
  const std::vector<Case> cases = {
      {CMD_ROLE_LIST, {"2", "roles"}, "EnterGameWithNewCreatedRole", "", false},
      {CMD_ROLE_LIST, {"0", "x"}, "CreateRole", "", false},
      {CMD_ROLE_LIST, {"3"}, "CreateRole", "", false},
      {CMD_ROLE_LIST, {}, "CreateRole", "", false},
      {CMD_ROLE_LIST, {"-2", "x"}, "", "Thông báo / " + full, true},
      {CMD_ROLE_LIST, {"-1", "x"}, "InitGameError", "", false},
      {CMD_ROLE_LIST, {"-9", "x"}, "", "", false},
      {CMD_ROLE_LIST, {"abc", "x"}, "", "Lỗi / Không thể khởi tạo dữ liệu đăng nhập hệ thống.", true},
      {CMD_ROLE_LIST, {"+-2", "x"}, "", "Lỗi / Không thể khởi tạo dữ liệu đăng nhập hệ thống.", true},
      {CMD_CREATE_ROLE, {"1", "role"}, "EnterGameWithNewCreatedRole", "", false},
      {CMD_CREATE_ROLE, {"0", "x"}, "", "", false},
      {CMD_CREATE_ROLE, {"-2", "x"}, "", op + full, true},
      {CMD_CREATE_ROLE, {"-3", "x"}, "", op + "Tên nhân vật có chứa ký tự đặc biệt, hãy chọn một tên khác.", true},
      {CMD_CREATE_ROLE, {"-4", "x"}, "", op + "Tên nhân vật đã tồn tại, hãy chọn một tên khác và thử lại.", true},
      {CMD_CREATE_ROLE, {"-5", "x"}, "", op + "Lỗi chưa xác định!", true},
      {CMD_CREATE_ROLE, {"-7", "4999"}, "", op + "Thao tác quá nhanh, vui lòng đợi 4s và tiến hành thử lại.", true},
      {CMD_CREATE_ROLE, {"-7", "0"}, "", op + "Thao tác quá nhanh, hãy thử lại sau giây lát.", true},
      {CMD_CREATE_ROLE, {"-7", "soon"}, "", op + "Thao tác quá nhanh, hãy thử lại sau giây lát.", true},
      {CMD_CREATE_ROLE, {"-6", "x"}, "", op + "Tên nhân vật đã tồn tại, vui lòng chọn một tên khác.", true},
      {CMD_CREATE_ROLE, {"x1", "x"}, "", "Lỗi / Không thể khởi tạo dữ liệu đăng nhập hệ thống.", true},
      {CMD_CREATE_ROLE, {}, "", "Lỗi / Không thể khởi tạo dữ liệu đăng nhập hệ thống.", true},
      {CMD_CREATE_ROLE, {"1"}, "", "Lỗi / Không thể khởi tạo dữ liệu đăng nhập hệ thống.", true},
      {CMD_CREATE_ROLE, {"0"}, "", "", false},
  };
  h->BeginHandle();
  for (const Case& c : cases) {
    SCOPED_TRACE(CommandName(CmdId(c.cmd)) + " " + (c.fields.empty() ? "" : c.fields[0]));
    raised.clear();
    // A box is already up before each reply, so rows that expect no box prove that the handler hid
    // it.
    Super::ShowMessageBox("Thông báo", "waiting");
    Command(c.cmd, c.fields);
    // raised holds at most one name per row, so a second callback would fail the comparison as
    // well.
    EXPECT_EQ(raised, c.raised.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.raised});
    EXPECT_EQ(BoxText(), c.box);
    if (c.okRaisesInitGameError) {
      // Cleared first, so the name found afterwards can only come from the click.
      raised.clear();
      Box().ClickOK();
      EXPECT_EQ(raised, std::vector<std::string>{"InitGameError"});
    }
  }
}

// Builds the bytes of a role record as CMD_INIT_GAME carries them; a negative roleID makes it a
// refusal.
std::vector<std::uint8_t> Record(int roleID, std::int64_t totalValue) {
  RoleData r;
  r.set_roleid(roleID);
  r.set_totalvalue(totalValue);
  r.set_autosettings("auto");
  return DataHelper::ObjectToBytes(r);
}

// The refusals sent in place of a role id. The lock time is in seconds and shown in whole minutes,
// so 1800 gives 30 and 119 gives 1; -40 is silent, and -30 and -60 close the session without a
// box.
TEST_F(PreGameTest, RoleRecordErrorTable) {
  struct Case {
    int roleID;
    std::int64_t totalValue;
    std::string box;
    std::string raised;
  };
  const std::vector<Case> cases = {
      {-20, 1800, "Hệ thống phát hiện hành vi phi pháp của tài khoản. Tạm thời bị khóa trong 30 phút.", ""},
      {-50, 1800, "Hệ thống phát hiện hành vi phi pháp của tài khoản. Tạm thời bị khóa trong 30 phút.", ""},
      {-80, 119, "Hệ thống phát hiện hành vi phi pháp của tài khoản. Tạm thời bị khóa trong 1 phút.", ""},
      {-10, 0, "Tài khoản đã bị khóa bởi Admin!", ""},
      {-2, 0, "Máy chủ hiện đã đầy, hãy chọn một máy chủ khác và tiến hành đăng nhập lại!", ""},
      {-1, 0, "Số lượng tài khoản cho phép trên thiết bị đã đạt ngưỡng tối đa!", ""},
      {-99, 0, "Không thể khởi tạo dữ liệu đăng nhập hệ thống.", ""},
      {-40, 0, "", ""},
      {-30, 0, "", "SocketClosed(true)"},
      {-60, 0, "", "SocketClosed(true)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roleID);
    raised.clear();
    Box().Reset();
    // The callbacks and listeners are set again for each row because the closing rows go through
    // CloseSocket, which clears both; a row added after them would otherwise see nothing.
    h->InitGameError = [this] { raised.push_back("InitGameError"); };
    h->SocketClosed = [this](bool n) { raised.push_back(n ? "SocketClosed(true)" : "SocketClosed(false)"); };
    h->BeginHandle();
    Command(CMD_INIT_GAME, {}, Record(c.roleID, c.totalValue));
    EXPECT_EQ(BoxText(), c.box.empty() ? "" : "Lỗi / " + c.box);
    EXPECT_EQ(raised, c.raised.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.raised});
    // Each box shown for a refused record leads back through InitGameError once OK is clicked.
    if (!c.box.empty()) {
      Box().ClickOK();
      EXPECT_EQ(raised, std::vector<std::string>{"InitGameError"});
    }
  }
  // No refusal may store a record or ask for the clock, whichever row came last.
  EXPECT_EQ(GameInstance::Game->CurrentSession.roleData, nullptr);
  EXPECT_TRUE(gameSent.empty());
}

// An accepted record must end up in the session and be followed at once by the clock request,
// command 105, which is the first packet sent.
TEST_F(PreGameTest, RoleRecordAcceptedIsKeptAndTheClockIsAsked) {
  h->BeginHandle();
  GameInstance::Game->CurrentSession.RoleID = 5;
  Command(CMD_INIT_GAME, {}, Record(5, 0));
  ASSERT_NE(GameInstance::Game->CurrentSession.roleData, nullptr);
  EXPECT_EQ(GameInstance::Game->CurrentSession.roleData->roleid(), 5);
  ASSERT_FALSE(gameSent.empty());
  EXPECT_EQ(gameSent[0].cmd, 105);

  // Unreadable bytes must end in the error box, not in an exception that leaves the handler.
  Command(CMD_INIT_GAME, {}, {0xff, 0xff, 0xff});  // not a record
  EXPECT_EQ(BoxText(), "Lỗi / Không thể khởi tạo dữ liệu đăng nhập hệ thống.");
}

// Three small replies in turn, each with a form that must be accepted or ignored exactly.
TEST_F(PreGameTest, VersionPushAndVillagesAndClock) {
  h->BeginHandle();
  // The notice needs exactly three fields and a leading 1; these two replies miss one condition
  // each and must show nothing.
  Command(CMD_SPR_PUSH_VERSION, {"1", "x"});
  Command(CMD_SPR_PUSH_VERSION, {"0", "x", "y"});
  EXPECT_EQ(BoxText(), "");
  Command(CMD_SPR_PUSH_VERSION, {"1", "x", "y"});
  EXPECT_EQ(BoxText(),
            "Thông báo / Phiên bản Client hiện tại đã cũ, hãy thoát game và tiến hành cập nhật để có trải nghiệm tốt "
            "nhất!");
  Box().Reset();
  Command(CMD_RB_GET_NEWBIE_VILLAGES, {"3", "7"});
  // One bad id refuses the whole second list: raised keeps only the first list's entry, and the
  // box shows the error.
  Command(CMD_RB_GET_NEWBIE_VILLAGES, {"3", "x"});
  EXPECT_EQ(raised, std::vector<std::string>{"Villages 3 7"});
  EXPECT_EQ(BoxText(), "Lỗi / Không thể tải dữ liệu danh sách tân thủ thôn. Hãy thử lại lần nữa.");
  raised.clear();
  // This reply is not accepted as a clock answer, so the game must not be entered.
  Command(CMD_SYNC_TIME, {"1", "2"});
  EXPECT_TRUE(raised.empty());
}

// At the first check, after 120 s, the silence is 120000 ms, below the limit of 121000, so a
// heartbeat goes out. At the second, after 240 s, it is over the limit and the session closes.
TEST_F(PreGameTest, WatchdogClosesASilentSessionAtItsSecondCheck) {
  h->BeginHandle();
  h->StartCheckSocketStatus();
  int closedAtFrame = -1;
  // This callback holds a reference to a local variable, which is why TearDown clears SocketClosed
  // before it closes.
  h->SocketClosed = [&](bool) { closedAtFrame = static_cast<int>(engine::Time::frameCount()); };
  const std::int64_t start = engine::Time::frameCount();
  // A step is 0.25 s, so the loop gives up after 250 s, a little past the expected close, instead
  // of running forever.
  for (int i = 0; i < 1000 && closedAtFrame < 0; ++i) loop.Step(0.25f);
  ASSERT_GE(closedAtFrame, 0);
  // The frame count times the step gives the elapsed seconds; half a second allows for the steps
  // at which the two waits wake.
  EXPECT_NEAR((closedAtFrame - start) * 0.25, 240.0, 0.5);
  ASSERT_EQ(gameSent.size(), 1u);  // the one heartbeat of the first check
  EXPECT_EQ(gameSent[0].cmd, 23);
}

// Replies come at 100, 200, 300, 400 and 500 s and checks at about 120, 240, 360 and 480 s, so the
// last reply is 20, 40, 60 and 80 s old when looked at, always under the limit.
TEST_F(PreGameTest, WatchdogKeepsALiveSessionAndIgnoresClockCorrections) {
  h->BeginHandle();
  h->StartCheckSocketStatus();
  bool closed = false;
  h->SocketClosed = [&](bool) { closed = true; };
  for (int beat = 0; beat < 5; ++beat) {
    loop.Steps(400);  // 100 s
    Command(CMD_SPR_CLIENTHEART, {});
    // Sets the wall clock far back after each reply; a watchdog that measured with it would get a
    // wrong age at the next check.
    loop.clock().SetWall(engine::WallTime{});  // a jump of the calendar clock moves nothing
  }
  // Fifty more seconds bring the run to 550 s, past the fourth check, so at least four heartbeats
  // must have gone out.
  loop.Steps(200);
  EXPECT_FALSE(closed);
  EXPECT_GE(gameSent.size(), 4u);
}

// SocketClosed must be raised before the callbacks are cleared, or the notification would be lost.
TEST_F(PreGameTest, CloseSocketNotifiesThenClearsCallbacksAndStopsListening) {
  h->BeginHandle();
  h->NewConnection();
  h->CloseSocket(true);
  EXPECT_EQ(raised, std::vector<std::string>{"SocketClosed(true)"});
  EXPECT_FALSE(h->SocketClosed || h->UserConnected || h->SocketSuccess || h->CreateRole || h->GetNewbieVillage ||
               h->EnterGame || h->InitGameError || h->SynsTimeEnterGame);
  EXPECT_EQ(h->tcpClient, nullptr);
  // The callback is set again on purpose: with it in place, silence after the command shows that
  // the session is no longer listened to, not merely that the callback was empty.
  h->CreateRole = [this] { raised.push_back("CreateRole"); };
  Command(CMD_ROLE_LIST, {"0", "x"});
  EXPECT_EQ(raised, std::vector<std::string>{"SocketClosed(true)"});
}

// The role record has to survive the replacement of the session that holds it. It passes through
// Global's backup, which must be empty again afterwards so that a later session cannot pick up an
// old record.
TEST_F(PreGameTest, NewTCPGameCarriesTheRoleRecordIntoAFreshSession) {
  auto old = GameInstance::Game;
  RoleData r;
  r.set_roleid(44);
  old->CurrentSession.roleData = std::make_shared<RoleData>(r);
  h->NewTCPGame();
  ASSERT_NE(GameInstance::Game, old);
  ASSERT_NE(GameInstance::Game->CurrentSession.roleData, nullptr);
  EXPECT_EQ(GameInstance::Game->CurrentSession.roleData->roleid(), 44);
  EXPECT_FALSE(Global::RoleDataBackUp.has_value());
}

// No cross-server login is set up here, so -2 takes the ordinary path: the notice is shown, the
// session is replaced at once and EnterGame is raised.
TEST_F(PreGameTest, GameFailureOfAnotherDeviceShowsTheNoticeAndRebuildsTheSession) {
  h->BeginHandle();
  // Holding the old session keeps it alive after the handler replaces it, so the test can raise a
  // second failure on it.
  auto old = GameInstance::Game;
  SocketConnectEventArgs e;
  e.NetSocketType = NetSocketTypes::SOCKT_CMD;
  e.CmdID = CmdId(CMD_LOGIN_ON);
  e.fields = {"-2"};
  e.ShowMsgBox = true;
  old->SocketFailed.Invoke(*old, e);
  EXPECT_EQ(BoxText(), "Lỗi đăng nhập / Tài khoản đã đăng nhập ở thiết bị khác.");
  EXPECT_NE(GameInstance::Game, old);
  EXPECT_EQ(raised, std::vector<std::string>{"EnterGame"});
  old->SocketFailed.Invoke(*old, e);  // no longer listened to
  EXPECT_EQ(raised, std::vector<std::string>{"EnterGame"});
}

// Checks which server the login line goes to after a lost game connection, and that the game
// screen's own NewConnection does not throw that line away.
TEST_F(PreGameTest, ReconnectGameStartsTheLineWhereTheLoginSaysAndANewConnectionKeepsIt) {
  struct Case {
    std::string name;
    bool reconnectRoles;
    bool crossServer;
    std::string ip;  // empty: no login line
    int port;
  };
  const std::vector<Case> cases = {
      {"flag off", false, false, "", 0},
      {"home server", true, false, "127.0.0.1", 1},
      {"cross-server", true, true, "127.0.0.2", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the previous row's line and listeners; InitTCPClient would otherwise reuse the old
    // connection, which cannot connect again. The drain then discards that connection's events as
    // stale.
    h->CloseSocket(false);
    Drain();
    KuaFuLoginManager::Reset();
    // These launch values are the fallback target, while the cross-server row must use the address
    // in its record instead.
    Global::RootParams = {{"serverip", "127.0.0.1"}, {"loginport", "1"}};
    Global::g_bReconnRoleManager = c.reconnectRoles;
    if (c.crossServer) {
      auto record = std::make_shared<KuaFuLoginManager::Record>();
      record->set_roleid(9);
      record->set_serverip("127.0.0.2");
      record->set_serverport(2);
      KuaFuLoginManager::ChangeToKuaFuServer(record);
    }
    h->ReconnectGame();
    if (c.ip.empty()) {
      EXPECT_EQ(h->tcpClient, nullptr);
    } else {
      ASSERT_NE(h->tcpClient, nullptr);
      EXPECT_EQ(h->tcpClient->RemoteIP(), c.ip);
      EXPECT_EQ(h->tcpClient->RemotePort(), c.port);
      TCPClient* line = h->tcpClient.get();
      // Nothing has drained the queue since ReconnectGame, so even if the connect has already
      // failed, the line still counts as on its way and must be kept.
      h->NewConnection();  // the game screen's next step must not drop the line on its way
      EXPECT_EQ(h->tcpClient.get(), line);
    }
    gameSent.clear();
    // 481 steps of 0.25 s are 120.25 s, just past the first check. Exactly one heartbeat also
    // shows that restarting stopped the previous row's watchdog.
    loop.Steps(481);  // 120 s: the watchdog runs in every case
    ASSERT_EQ(gameSent.size(), 1u);
    EXPECT_EQ(gameSent[0].cmd, 23);
  }
  // The flag is global, so it is put back for the tests that follow.
  Global::g_bReconnRoleManager = false;
}

// Both refusals retry without a box, but only -11007 switches the login back to the original
// server; after -2 the cross-server target is kept.
TEST_F(PreGameTest, DirectLoginRefusalReconnectsSilentlyAfterTwoAndAHalfSeconds) {
  for (const char* code : {"-2", "-11007"}) {
    SCOPED_TRACE(code);
    KuaFuLoginManager::Reset();
    // Set in each round because the close at the end of the first round clears it.
    h->SocketClosed = [this](bool n) { raised.push_back(n ? "SocketClosed(true)" : "SocketClosed(false)"); };
    raised.clear();
    auto record = std::make_shared<KuaFuLoginManager::Record>();
    record->set_roleid(9);
    KuaFuLoginManager::ChangeToKuaFuServer(record);
    h->BeginHandle();
    auto old = GameInstance::Game;
    SocketConnectEventArgs e;
    e.NetSocketType = NetSocketTypes::SOCKT_CMD;
    e.CmdID = CmdId(CMD_LOGIN_ON);
    e.fields = {code};
    // Asks for a box, so that finding it false after the call shows the handler itself turned it
    // off.
    e.ShowMsgBox = true;
    old->SocketFailed.Invoke(*old, e);
    EXPECT_FALSE(e.ShowMsgBox);
    EXPECT_EQ(BoxText(), "");
    EXPECT_EQ(old->CurrentSession.RoleID, 9) << "the cross-server role is the one logged in";
    EXPECT_EQ(KuaFuLoginManager::KuaFuServerLoginData == KuaFuLoginManager::KuaFuServerLoginDataOriginal,
              std::string(code) == "-11007");
    // Nine steps are 2.25 s, short of the 2.5 s delay, so the old session must still be current
    // and no close raised. Two more steps reach 2.75 s, by which time the close and the rebuild
    // are done.
    loop.Steps(9);  // 2.25 s
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(GameInstance::Game, old);
    loop.Steps(2);
    EXPECT_EQ(raised, std::vector<std::string>{"SocketClosed(false)"});
    EXPECT_NE(GameInstance::Game, old);
    // The old session, kept alive by the test, fails again and must go unheard: raised still holds
    // the single close.
    old->SocketFailed.Invoke(*old, e);  // no longer listened to
    EXPECT_EQ(raised, std::vector<std::string>{"SocketClosed(false)"});
  }
}

}  // namespace
}  // namespace game

// The game session: its login text, its reply and event tables and its request senders, without a
// network: events are fed to its listener, the main-thread queue is the test's, and the packets the
// senders make are read before they reach the connection.

#include "net/TCPGame.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/StandInServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <climits>
#include <functional>
#include <future>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ActionQueue.h"
#include "engine/Clock.h"
#include "engine/TestSupport.h"
#include "net/DataHelper.h"
#include "net/GameInstance.h"
#include "net/MyDateTime.h"
#include "net/NetTestSupport.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/WorldRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/MainGame.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"
#include "ui/login/KuaFuLoginManager.h"
#include "ui/screen/PlayZone.h"
#include "world/GScene.h"
#include "world/objects/GSprite.h"


namespace game {
namespace {

using namespace std::chrono_literals;
using enum TCPGameServerCmds;

// One packet as the observer saw it: the identifier as an unsigned 16-bit number and the payload
// without its header. The expected rows of the tables use the same type and leave kind at its
// default, because kind is checked separately.
struct Sent {
  int cmd;
  std::string payload;
  SentKind kind = SentKind::None;  // how the command table says the command is sent
};

// Record payloads are compared as hex so that a mismatch prints readable bytes.
std::string HexOf(const std::string& bytes) {
  return DataHelper::Bytes2HexString(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// Reads pairs of hex digits and skips spaces in front of a pair. For "08 B9", i = 0 gives 0x08,
// then i = 2 is a space and moves to 3, which gives 0xB9. A lone last digit is ignored, and a pair
// that does not start with a hex digit makes std::stoi throw.
std::string FromHex(std::string_view hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
    while (hex[i] == ' ') ++i;
    out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  }
  return out;
}

// A raised event, copied so that its fields can still be checked after the handler has returned.
struct Seen {
  std::string kind;  // "failed", "success", "command"
  SocketConnectEventArgs e;
};

// Gives each test a new session with three recorders: packets go to sent, session events to seen,
// and main-thread work to a queue that runs only in Drain(). A test raises a connection event or
// calls a sender, drains, and then compares the two lists. The session starts with known values,
// such as role id 12345 and account "u7", which reappear in the expected payloads.
class TCPGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The table tests call TearDown() and SetUp() by hand for each row on the same fixture object,
    // so the lists must be emptied here and not just by construction.
    sent.clear();
    seen.clear();
    ResetGameState();
    // Work the session posts to the main thread waits in the queue, which lets a test look at the
    // state between posting and running.
    TCPGame::Dispatcher = [this](std::function<void()> action) { queue_.Enqueue(std::move(action)); };
    // Every packet any test makes the session send must be a command the table says the client sends.
    TCPGame::PacketObserver = [this](const TCPOutPacket& p) {
      auto bytes = p.GetPacketBytes();
      const CommandInfo* row = testing::ClientSentCommand(p.PacketCmdID);
      // The packet holds a signed 16-bit id. The cast to unsigned turns -25536 back into 40000,
      // the number the tables expect.
      int cmd = static_cast<std::uint16_t>(p.PacketCmdID);
      EXPECT_TRUE(row) << "sent " << CommandName(cmd) << ", which the command table does not say the client sends";
      // PacketDataSize() counts the header too, so the payload is the range from the header's end
      // up to that size. An unknown command is recorded as well, after its expectation has failed.
      sent.push_back({cmd, std::string(bytes.begin() + TCPOutPacket::kHeaderSize, bytes.begin() + p.PacketDataSize()),
                      row ? row->sent : SentKind::None});
    };
    // The hooks above are in place before the session exists, and the session must exist before
    // its events can be subscribed to.
    GameInstance::Init();
    game = GameInstance::Game;
    game->SocketFailed.Subscribe([this](TCPGame&, SocketConnectEventArgs& e) { seen.push_back({"failed", e}); });
    game->SocketSuccess.Subscribe([this](TCPGame&, SocketConnectEventArgs& e) { seen.push_back({"success", e}); });
    game->SocketCommand.Subscribe([this](TCPGame&, SocketConnectEventArgs& e) { seen.push_back({"command", e}); });

    Session& s = game->CurrentSession;
    s.UserID = "u7";
    s.UserName = "tên";
    s.UserToken = "tok9";
    s.UserIsAdult = 1;
    s.RoleID = 12345;
    RBGlobal::DeviceInfo = "dev-42";
  }

  // Queued work is run while the session is still there, then the fixture's reference is dropped
  // and the global state reset. The queue is therefore empty when the next SetUp() begins.
  void TearDown() override {
    Drain();
    game.reset();
    ResetGameState();
  }

  void Drain() { queue_.Drain(); }

  // An event of the session's connection, as its I/O thread would raise it, then the main thread.
  void Raise(NetSocketTypes type, std::string error, int cmd = -1, std::vector<std::string> fields = {}) {
    SocketConnectEventArgs e;
    e.NetSocketType = type;
    e.Error = std::move(error);
    e.CmdID = cmd;
    e.fields = std::move(fields);
    // The first argument says which connection raised the event. Passing the current client makes
    // the session accept it; an event from a replaced client is ignored.
    game->SocketConnect(game->GameClient(), e);
    Drain();
  }
  // A reply to the login command, its fields already split. The first field is the result code or
  // token.
  void LoginReply(std::vector<std::string> fields) {
    Raise(NetSocketTypes::SOCKT_CMD, "Success", CmdId(CMD_LOGIN_ON), std::move(fields));
  }

  // Shared with GameInstance::Game. A test that wants the session destroyed has to drop this
  // pointer and also reset GameInstance.
  std::shared_ptr<TCPGame> game;
  std::vector<Sent> sent;
  std::vector<Seen> seen;

 private:
  engine::ActionQueue queue_;  // stands in for the main thread's queue
};

// The connection event alone triggers the login; no sender is called. The thirteen fields are
// account, name, token, stored random token (0 before any login), client version, adult flag and
// device, then six cross-server values that are zero or empty for an ordinary login.
TEST_F(TCPGameTest, ConnectSuccessSendsTheOrdinaryLoginText) {
  Raise(NetSocketTypes::SOCKET_CONN, "Success");
  EXPECT_EQ(game->GameState(), GameStates::CLIENT_CONNECTED);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].cmd, 100);
  EXPECT_EQ(sent[0].payload, "u7:tên:tok9:0:2024140842:1:dev-42:0:0:0:0::0");
  // Being connected is not yet a success for listeners; that event waits for the login reply.
  EXPECT_TRUE(seen.empty());
}

// The last six fields are now role, game, game type, server, address and port, in that order. The
// first seven are the same as in an ordinary login.
TEST_F(TCPGameTest, CrossServerLoginAppendsTheRecordsSixValues) {
  auto record = std::make_shared<KuaFuServerLoginData>();
  record->set_roleid(77);
  // Larger than 32 bits can hold, so a narrowing anywhere on the way would show in the text.
  record->set_gameid(9000000000LL);
  record->set_serverid(3);
  record->set_serverip("10.0.0.5");
  record->set_serverport(4503);
  KuaFuLoginManager::ChangeToKuaFuServer(record);  // GameType keeps its default, 1
  Raise(NetSocketTypes::SOCKET_CONN, "Success");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].payload, "u7:tên:tok9:0:2024140842:1:dev-42:77:9000000000:1:3:10.0.0.5:4503");
}

// A ':' inside the device id would move every later field by one place. The login is therefore
// withheld, and the listener gets a failure instead of waiting for a reply that cannot come.
TEST_F(TCPGameTest, AValueHoldingTheSeparatorFailsTheLoginInsteadOfSendingIt) {
  RBGlobal::DeviceInfo = "aa:bb";
  Raise(NetSocketTypes::SOCKET_CONN, "Success");
  EXPECT_TRUE(sent.empty());
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].kind, "failed");
  EXPECT_EQ(seen[0].e.ErrorMsg, "Không thể gửi gói tin đến máy chủ");
  EXPECT_TRUE(seen[0].e.ReturnStartPage) << "no login can be sent: back to the start";
}

TEST_F(TCPGameTest, AcceptedLoginStoresTheTokenThatTheNextLoginSends) {
  Raise(NetSocketTypes::SOCKET_CONN, "Success");
  // Both values are set to the opposite of what an accepted login leaves behind, so the checks
  // below prove that the login changed them.
  PlayZone::InWaitPingCount = 4;
  PlayZone::IsSpeedCheck = false;
  bool stateSetFirst = false;
  // Listeners may act on the session as soon as the event arrives. The state and the token must
  // therefore be stored before it is raised, and this extra subscriber looks at both from inside
  // the event.
  game->SocketSuccess.Subscribe([&](TCPGame& g, SocketConnectEventArgs&) {
    stateSetFirst = g.GameState() == GameStates::CLIENT_LOGON && g.CurrentSession.RoleRandToken == 5;
  });
  LoginReply({"5"});
  EXPECT_TRUE(stateSetFirst);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].kind, "success");
  EXPECT_TRUE(PlayZone::IsSpeedCheck);
  EXPECT_EQ(PlayZone::InWaitPingCount, 0);
  EXPECT_FALSE(game->ActiveDisconnect());

  // A second connection event stands for a reconnect. The token 5 from the reply now fills the
  // fourth field, which was 0 in the first login.
  Raise(NetSocketTypes::SOCKET_CONN, "Success");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].payload, "u7:tên:tok9:5:2024140842:1:dev-42:0:0:0:0::0");
}

// The first field decides. A whole number of 0 or more is accepted and becomes the token, and
// fields after it are ignored, as in {"12", "x"}. An empty reply is treated like -1. Text that is
// not entirely an int, such as "5x", "+-2" or 99999999999, which overflows, is a failure that
// shows the text as received.
TEST_F(TCPGameTest, LoginReplyTable) {
  const struct {
    std::vector<std::string> fields;
    const char* text;  // nullptr: accepted
  } cases[] = {
      {{"0"}, nullptr},
      {{"12", "x"}, nullptr},
      {{"-1"}, "Phiên đăng nhập đã hết hạn, hãy thoát Game và đăng nhập lại..."},
      {{}, "Phiên đăng nhập đã hết hạn, hãy thoát Game và đăng nhập lại..."},
      {{"-2"}, "Tài khoản hiện đang Online, hãy thử đăng nhập lại!"},
      {{"-11006"}, "Tài khoản hiện đang Online, hãy thử đăng nhập lại!"},
      {{"-3"},
       "Không đăng nhập được vào server game, phiên bản client quá cũ, vui lòng cập nhật client và đăng nhập lại!"},
      {{"-10"}, "Tài khoản bị hệ thống chặn, hãy liên hệ với hỗ trợ!"},
      {{"-100"}, "Máy chủ hiện đã đầy, hãy chọn máy chủ khác!"},
      {{"-7"}, "Đăng nhập thất bại, mã lỗi: -7"},
      {{"-11007"}, "Đăng nhập thất bại, mã lỗi: -11007"},
      {{"abc"}, "Đăng nhập thất bại, mã lỗi: abc"},
      {{""}, "Đăng nhập thất bại, mã lỗi: "},
      {{"5x"}, "Đăng nhập thất bại, mã lỗi: 5x"},
      {{"+-2"}, "Đăng nhập thất bại, mã lỗi: +-2"},
      {{"99999999999"}, "Đăng nhập thất bại, mã lỗi: 99999999999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "accepted");
    // Each row needs a session that has not logged in yet, so the fixture is rebuilt within the
    // test.
    TearDown();
    SetUp();
    PlayZone::IsSpeedCheck = false;  // true at start; only an accepted login sets it again
    Raise(NetSocketTypes::SOCKET_CONN, "Success");
    LoginReply(c.fields);
    ASSERT_EQ(seen.size(), 1u);
    if (!c.text) {
      EXPECT_EQ(seen[0].kind, "success");
      EXPECT_EQ(game->GameState(), GameStates::CLIENT_LOGON);
      // Token 0 is a valid acceptance, so for the row {"0"} the state check above is what tells
      // success from the starting value.
      EXPECT_EQ(game->CurrentSession.RoleRandToken, std::stoi(c.fields[0]));
      continue;
    }
    EXPECT_EQ(seen[0].kind, "failed");
    EXPECT_EQ(seen[0].e.ErrorMsg, c.text);
    EXPECT_TRUE(seen[0].e.ReturnStartPage);
    EXPECT_TRUE(seen[0].e.ShowMsgBox);
    EXPECT_EQ(seen[0].e.fields, c.fields);  // the listener reads the code from the event
    // A refused login leaves the connection up and the state where the connect put it. Only the
    // token and the logged-on state are withheld.
    EXPECT_EQ(game->GameState(), GameStates::CLIENT_CONNECTED);
    EXPECT_EQ(game->CurrentSession.RoleRandToken, 0);
    // Marks the coming close as expected, so that the player does not get a second notice on top
    // of the refusal.
    EXPECT_TRUE(game->ActiveDisconnect());
    EXPECT_FALSE(PlayZone::IsSpeedCheck);
  }
}

// Each row raises one event in a session that is playing. Failed connects and sends report a
// failure but leave PlayGame set. A close or a refused stream clears it, and reports a failure
// only if the disconnect was not already marked as the client's own.
TEST_F(TCPGameTest, SocketEventTable) {
  const struct {
    NetSocketTypes type;
    const char* error;
    bool activeBefore;
    const char* text;  // nullptr: no failure
    bool stopsGame;
  } cases[] = {
      {NetSocketTypes::SOCKET_CONN, "Connect Fail", false, "Không thể kết nối tới máy chủ.", false},
      {NetSocketTypes::SOCKET_CONN, "Failed", false, "Không thể kết nối tới máy chủ.", false},
      {NetSocketTypes::SOCKET_SEND, "Failed", false, "Không thể gửi gói tin đến máy chủ", false},
      {NetSocketTypes::SOCKET_CLOSE, "Success", false, "Máy chủ hiện tại đang bảo trì, xin hãy quay lại sau!", true},
      {NetSocketTypes::SOCKET_CLOSE, "Success", true, nullptr, true},
      // A refused stream ends the connection: handled as a close.
      {NetSocketTypes::SOCKET_RECV, "Failed", false, "Máy chủ hiện tại đang bảo trì, xin hãy quay lại sau!", true},
      {NetSocketTypes::SOCKET_RECV, "Failed", true, nullptr, true},
      {NetSocketTypes::SOCKET_1, "Success", false, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " " + c.error);
    TearDown();
    SetUp();
    game->CurrentSession.PlayGame = true;
    // With the mark set beforehand, a close still stops the game but raises no event.
    game->ActiveDisconnect(c.activeBefore);
    Raise(c.type, c.error);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(game->CurrentSession.PlayGame, !c.stopsGame);
    if (!c.text) {
      EXPECT_TRUE(seen.empty());
      continue;
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].kind, "failed");
    EXPECT_EQ(seen[0].e.ErrorMsg, c.text);
    EXPECT_FALSE(seen[0].e.ReturnStartPage) << "a lost connection offers a reconnect";
    EXPECT_TRUE(seen[0].e.ShowMsgBox);
    // After a reported failure the mark is set, so the close that follows it stays quiet.
    EXPECT_TRUE(game->ActiveDisconnect());
  }
}

TEST_F(TCPGameTest, OtherCommandsReachSocketCommandOnTheMainThreadOnly) {
  SocketConnectEventArgs e;
  e.NetSocketType = NetSocketTypes::SOCKT_CMD;
  e.Error = "Success";
  e.CmdID = CmdId(CMD_SPR_MONEYCHANGE);
  e.fields = {"1000", "-5"};
  // Calls the session directly instead of using Raise(), which would drain at once and hide the
  // moment between queuing and handling.
  game->SocketConnect(game->GameClient(), e);
  EXPECT_TRUE(seen.empty());  // queued, not run on the calling thread
  Drain();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].kind, "command");
  EXPECT_EQ(seen[0].e.CmdID, CmdId(CMD_SPR_MONEYCHANGE));
  EXPECT_EQ(seen[0].e.fields, (std::vector<std::string>{"1000", "-5"}));
}

// One bad command must not end the session: the exception is caught around the handler, logged
// with the command, the one before it and the payload size, and the next command is handled as
// usual.
TEST_F(TCPGameTest, ACommandWhoseHandlerThrowsIsLoggedWithItsContextAndTheSessionGoesOn) {
  engine::CapturedLog log("tcpgame_bad_command");
  // Subscribed after the fixture's recorder, which has therefore already noted command 139 when
  // this handler throws. That is why three events are counted below.
  game->SocketCommand.Subscribe([](TCPGame&, SocketConnectEventArgs& e) {
    if (e.CmdID == 139) throw std::runtime_error("bad task record");
  });
  Raise(NetSocketTypes::SOCKT_CMD, "Success", 138, {"1000", "-5"});
  // Joined again, the fields are "ab::c": three characters and two separators, the 5 bytes named
  // in the log line.
  Raise(NetSocketTypes::SOCKT_CMD, "Success", 139, {"ab", "", "c"});
  Raise(NetSocketTypes::SOCKT_CMD, "Success", 138, {"7"});
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[2].e.fields, std::vector<std::string>{"7"});  // the command after it was handled
  EXPECT_NE(log.Text("Error").find("received command 139 CMD_SPR_MODTASK failed (previous command 138, payload 5 "
                                   "bytes): bad task record"),
            std::string::npos)
      << log.Text("Error");
}

// An event belongs to the connection that raised it. If a late close or connect from the old
// connection were handled, it would stop the new one or send a login on it.
TEST_F(TCPGameTest, EventsOfAReplacedConnectionAreIgnored) {
  // Queued by the old connection, reaching the main thread after the replacement.
  SocketConnectEventArgs e;
  for (NetSocketTypes type : {NetSocketTypes::SOCKET_CLOSE, NetSocketTypes::SOCKET_CONN}) {
    e.NetSocketType = type;
    e.Error = "Success";
    game->SocketConnect(game->GameClient(), e);
  }
  TCPClient* old = &game->GameClient();
  game->ResetGameClient();
  EXPECT_NE(old, &game->GameClient());
  // Both old events run here, after the replacement, and must leave no trace.
  Drain();
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(sent.empty());
  // Shows that the session is still listening and that only the old connection's events were
  // dropped.
  Raise(NetSocketTypes::SOCKET_CONN, "Success");
  EXPECT_EQ(sent.size(), 1u);
}

// Threads of this process: each connection has one.
std::size_t ThreadCount() {
  // Linux lists one entry per thread in this directory, so counting the entries counts the
  // threads.
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++n;
  return n;
}

// Twenty rounds of connect, login, disconnect and replacement against a local server. Each old
// connection must still deliver its queued logout and then end its thread. A lost logout shows in
// the server's count and a leaked connection in the thread count.
TEST_F(TCPGameTest, ReconnectsSendTheirLogoutsAndLeaveOneConnection) {
  testing::StandInServer server(R"({"replies": {"100": [{"cmd": 100, "text": "5"}]}})");
  ASSERT_TRUE(server.Start());
  // Taken after the server has started, so its threads present at this point belong to the
  // baseline and only additional ones count as leaks.
  const std::size_t threads = ThreadCount();
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    game->Connect("127.0.0.1", server.Port(), true);
    // The connection works on its own thread and posts its events, so the wait has to drain the
    // queue each time or the state would not advance.
    ASSERT_TRUE(testing::WaitUntil([&] {
      Drain();
      return game->GameState() == GameStates::CLIENT_LOGON;
    }));
    game->Disconnect();  // queues the logout
    game->ResetGameClient();
  }
  // Replaced connections finish in their own time, so the count is polled until it returns to the
  // baseline.
  EXPECT_TRUE(testing::WaitUntil([&] {
    Drain();
    return ThreadCount() == threads;
  })) << static_cast<long>(ThreadCount()) - static_cast<long>(threads) << " threads too many";
  auto logouts = [&] {
    auto got = server.Received();
    return std::count_if(got.begin(), got.end(), [](const auto& p) { return p["cmd"] == 22; });
  };
  // The server may still be reading when the client's threads have ended, so this is a wait as
  // well.
  EXPECT_TRUE(testing::WaitUntil([&] { return logouts() == 20; })) << logouts() << " logouts";
  EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](const Seen& s) { return s.kind == "success"; }), 20);
  EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](const Seen& s) { return s.kind == "failed"; }), 0);
}

TEST_F(TCPGameTest, QueuedEventsOfADroppedSessionDoNothing) {
  SocketConnectEventArgs e;
  e.NetSocketType = NetSocketTypes::SOCKET_CLOSE;
  game->SocketConnect(game->GameClient(), e);
  // Drops the last two references while a close event is still queued. The action must notice that
  // its session is gone and do nothing when it runs.
  game.reset();
  GameInstance::Reset();
  Drain();
  EXPECT_TRUE(seen.empty());
}

// A peer that takes in 4 KiB until told to read, then reads a moment later and counts everything
// until the connection ends: most of a large burst is still queued in the client meanwhile.
class SlowPeer {
 public:
  // The reader thread accepts one connection, then blocks until Read() is called. Until then only
  // the socket buffers take data, and the rest has to wait in the client.
  SlowPeer() {
    testing::LoopbackSocket s = testing::BindLoopback(1, 4096);
    listener_ = s.fd;
    port_ = s.port;
    reader_ = std::thread([this] {
      int conn = accept(listener_, nullptr, nullptr);
      // The accept fails when the destructor shuts the listener down before a client has come; the
      // thread then simply ends.
      if (conn < 0) return;
      read_.get_future().wait();
      std::this_thread::sleep_for(300ms);
      char buffer[4096];
      // Reads until the client closes, which gives 0, or until an error, which gives a negative
      // result.
      for (ssize_t n; (n = recv(conn, buffer, sizeof buffer, 0)) > 0;) bytes_ += static_cast<std::size_t>(n);
      close(conn);
    });
  }
  // A reader still waiting for Read() is released first, and an accept still waiting is ended
  // next. Without both, the join could wait forever.
  ~SlowPeer() {
    if (!reading_) Read();
    shutdown(listener_, SHUT_RDWR);  // an accept still waiting returns
    if (reader_.joinable()) reader_.join();
    close(listener_);
  }
  int Port() const { return port_; }
  // May be called once per peer, because a promise can be fulfilled only once. reading_ keeps the
  // destructor from doing it again.
  void Read() {
    reading_ = true;
    read_.set_value();
  }
  // What arrived, once the client has closed.
  std::size_t Received() {
    if (reader_.joinable()) reader_.join();
    return bytes_;
  }

 private:
  int listener_ = -1;
  int port_ = 0;
  // Written by the reader thread and read only after joining it, which is why it needs no lock.
  std::size_t bytes_ = 0;
  std::promise<void> read_;
  bool reading_ = false;
  std::thread reader_;
};

// CloseAfterWrites() must let the queue empty before the connection ends. The peer holds back its
// reading so that most of the 10 MB is still in the client when the close is asked for, and the
// byte count then shows whether the rest was sent.
TEST_F(TCPGameTest, ClosingAfterWritesSendsWhatWasQueuedBeforeTheSessionIsDropped) {
  SlowPeer peer;
  game->Connect("127.0.0.1", peer.Port(), true);
  ASSERT_TRUE(testing::WaitUntil([&] {
    Drain();
    return game->GameState() == GameStates::CLIENT_CONNECTED;  // the login is on its way
  }));
  TCPClient& client = game->GameClient();
  std::size_t queued = 0;
  std::vector<std::uint8_t> filler(100000, 0x5a);
  for (int i = 0; i < 100; ++i) {  // 10 MB, more than the sockets between hold
    auto packet = TCPOutPacket::MakeTCPOutPacket(client.OutPacketPool(), filler, 0, static_cast<int>(filler.size()), 30000);
    // PacketDataSize() includes the header, so the sum is comparable with the raw bytes the peer
    // counts.
    queued += static_cast<std::size_t>(packet->PacketDataSize());
    ASSERT_TRUE(client.SendData(packet));
  }
  // The peer has to start reading before the session is dropped, since the drop waits for the
  // connection and the connection waits for the peer.
  peer.Read();
  game->CloseAfterWrites();
  game.reset();
  GameInstance::Reset();  // joins the connection
  // Strictly more than the burst, because the login packet went out before it on the same
  // connection.
  EXPECT_GT(peer.Received(), queued);  // the burst and the login before it
}

// A missed ping clears the counter and raises a failure that asks for neither a message box nor
// the start page. It also marks the disconnect as the client's own, so the close that follows adds
// no second event.
TEST_F(TCPGameTest, PingTimeOutIsASilentFailureAndTheCloseAfterItShowsNothing) {
  PlayZone::InWaitPingCount = 6;
  game->PingTimeOut();
  EXPECT_EQ(PlayZone::InWaitPingCount, 0);
  EXPECT_TRUE(game->ActiveDisconnect());
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].kind, "failed");
  EXPECT_EQ(seen[0].e.ErrorMsg, "Connect to server faild.");
  EXPECT_FALSE(seen[0].e.ReturnStartPage);
  EXPECT_FALSE(seen[0].e.ShowMsgBox);
  Raise(NetSocketTypes::SOCKET_CLOSE, "Success");
  EXPECT_EQ(seen.size(), 1u);
}

// Walks the session's states. Disconnect() when ready changes nothing, a first connect moves to
// connecting, a second one throws and leaves the state alone, and Disconnect() returns to ready
// with the game stopped.
TEST_F(TCPGameTest, ConnectOnlyFromReadyAndDisconnectReturnsToReady) {
  game->Disconnect();  // ready: only a log line
  EXPECT_EQ(game->GameState(), GameStates::CLIENT_READY);
  EXPECT_FALSE(game->ActiveDisconnect());

  game->Connect("127.0.0.1", 1, true);
  EXPECT_EQ(game->GameState(), GameStates::CLIENT_CONNECTING);
  try {
    game->Connect("127.0.0.1", 1, true);
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "TCPGame connect faild");
  }
  EXPECT_EQ(game->GameState(), GameStates::CLIENT_CONNECTING);

  game->CurrentSession.PlayGame = true;
  game->Disconnect();
  EXPECT_EQ(game->GameState(), GameStates::CLIENT_READY);
  EXPECT_TRUE(game->ActiveDisconnect());
  EXPECT_FALSE(game->CurrentSession.PlayGame);
  // A logout is sent only over a connection that was established; here the attempt had got no
  // further than connecting.
  EXPECT_TRUE(sent.empty());  // not connected: no logout
  Raise(NetSocketTypes::SOCKET_CLOSE, "Success");
  // The attempt on port 1 may have recorded a connect failure of its own by now, so the check
  // looks for the maintenance text instead of counting events.
  for (auto& s : seen) EXPECT_NE(s.e.ErrorMsg, "Máy chủ hiện tại đang bảo trì, xin hãy quay lại sau!");
}

// The client has already been destroyed when the connect is asked for, so no thread is left to
// report a result. The failure must still arrive, or the caller would stay in the connecting
// state.
TEST_F(TCPGameTest, ASecondConnectOnAClosedConnectionFailsInsteadOfWaitingForever) {
  game->GameClient().Destroy();
  game->Connect("127.0.0.1", 1, true);
  Drain();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].e.ErrorMsg, "Không thể kết nối tới máy chủ.");
}

// Text senders: role id 12345, account "u7" / "tên", device "dev-42", no device model. The expected ids
// are numbers, so that a changed row of the command list shows here too.
struct SenderCase {
  const char* name;
  std::function<void(TCPGame&)> send;
  // True if the sender tests Playing(): the same call must then send nothing while the flag is
  // false. False means that the expected packets are the same in both runs.
  bool guarded;
  // In sending order. Empty for calls that must send nothing in either run.
  std::vector<Sent> expected;
};

TEST_F(TCPGameTest, TextSenderTable) {
  auto role = std::make_shared<RoleData>();
  // A different id from the session's 12345, so the payload shows which of the two a sender used.
  role->set_roleid(999);
  const std::vector<SenderCase> cases = {
      {"GetRoleList", [](TCPGame& g) { g.GetRoleList(3); }, false, {{101, "u7:3"}, {675, "12345:-1:2024140842:"}}},
      {"SendVersion", [](TCPGame& g) { g.SendVersion(); }, false, {{675, "12345:-1:2024140842:"}}},
      {"CreateRole", [](TCPGame& g) { g.CreateRole(1, 2, "Kiếm", 4, 5); }, false, {{102, "u7:tên:1:2:Kiếm:4:5"}}},
      {"GetNewbieVillages", [](TCPGame& g) { g.GetNewbieVillages(); }, false, {{40000, "u7:tên"}}},
      {"InitPlayGame", [](TCPGame& g) { g.InitPlayGame(); }, false, {{104, "u7:12345:dev-42:"}}},
      {"StartPlayGame", [](TCPGame& g) { g.StartPlayGame(); }, false, {{106, "12345"}}},
      {"SpriteEnterMap", [](TCPGame& g) { g.SpriteEnterMap(); }, false, {{124, ""}}},
      {"SpriteCheck", [](TCPGame& g) { g.SpriteCheck(2000, 2003); }, true, {{613, "2000:2003"}}},
      {"SpriteBuyGoods", [](TCPGame& g) { g.SpriteBuyGoods(1, 2, 3, 4); }, true, {{128, "12345:1:2:3:4"}}},
      {"SpriteBuyOutGoods", [](TCPGame& g) { g.SpriteBuyOutGoods(9); }, true, {{129, "12345:9"}}},
      {"SpriteModGoods", [](TCPGame& g) { g.SpriteModGoods(1, 2, 3, 4, 5, 6, 7, "a_b"); }, true,
       {{131, "12345:1:2:3:4:5:6:7:a_b"}}},
      {"SpriteGetFriends", [](TCPGame& g) { g.SpriteGetFriends(); }, true, {{142, "12345"}}},
      {"SpriteAddFriend", [](TCPGame& g) { g.SpriteAddFriend(8, 9, "Bạn", 1); }, true, {{143, "8:9:Bạn:1"}}},
      {"SpriteRemoveFriend", [](TCPGame& g) { g.SpriteRemoveFriend(8); }, true, {{144, "8:12345"}}},
      {"SpriteRejectFriend", [](TCPGame& g) { g.SpriteRejectFriend(9); }, true, {{145, "9"}}},
      {"SpriteAskFriend", [](TCPGame& g) { g.SpriteAskFriend(9); }, true, {{146, "9"}}},
      {"SpriteGetThing", [](TCPGame& g) { g.SpriteGetThing(5, 6); }, true, {{150, "12345:5:6"}}},
      {"SpriteUpdatePKMode", [](TCPGame& g) { g.SpriteUpdatePKMode(2); }, true, {{151, "12345:2"}}},
      {"SpriteAbandonTask", [](TCPGame& g) { g.SpriteAbandonTask(3, 4); }, true, {{156, "12345:3:4"}}},
      {"SpriteGoodsExchange", [](TCPGame& g) { g.SpriteGoodsExchange(7, 1, 0); }, true, {{172, "12345:7:1:0"}}},
      {"SpriteGoodsInstall", [](TCPGame& g) { g.SpriteGoodsInstall(1, 2, "3"); }, true, {{175, "12345:1:2:3"}}},
      {"SpriteGoodsInstall 64-bit", [](TCPGame& g) { g.SpriteGoodsInstall(4, 4294967296, "120"); }, true,
       {{175, "12345:4:4294967296:120"}}},
      {"SpriteLoadAlready", [](TCPGame& g) { g.SpriteLoadAlready(77); }, true, {{211, "12345:77"}}},
      {"SpriteSortBag", [](TCPGame& g) { g.SpriteSortBag(); }, true, {{237, "12345"}}},
      {"SpriteSortPortableBag", [](TCPGame& g) { g.SpriteSortPortableBag(); }, true, {{244, "12345"}}},
      {"SpriteGetUserMailList", [](TCPGame& g) { g.SpriteGetUserMailList(); }, true, {{365, "12345"}}},
      {"SpriteGetUserMailData", [](TCPGame& g) { g.SpriteGetUserMailData(3); }, true, {{366, "12345:3"}}},
      {"SpriteFetchMailGoods", [](TCPGame& g) { g.SpriteFetchMailGoods(3); }, true, {{367, "12345:3"}}},
      {"SpriteDeleteUserMail", [](TCPGame& g) { g.SpriteDeleteUserMail("1,2"); }, true, {{368, "12345:1,2"}}},
      {"QueryWelfareRechargeInfo", [](TCPGame& g) { g.QueryWelfareRechargeInfo(55); }, true, {{637, "55"}}},
      {"QueryWelfareEverydayOnlineInfo", [](TCPGame& g) { g.QueryWelfareEverydayOnlineInfo(55); }, true,
       {{541, "55"}}},
      {"QueryWelfareSevenDayLoginInfo", [](TCPGame& g) { g.QueryWelfareSevenDayLoginInfo(55); }, true,
       {{543, "55"}}},
      {"QueryWelfareSeriesLoginInfo", [](TCPGame& g) { g.QueryWelfareSeriesLoginInfo(55); }, true, {{553, "55"}}},
      {"QueryWelfareLevelUpInfo", [](TCPGame& g) { g.QueryWelfareLevelUpInfo(55); }, true, {{634, "55"}}},
      {"SendSpriteGetSeriesLoginAward", [](TCPGame& g) { g.SendSpriteGetSeriesLoginAward(55, 2); }, true,
       {{554, "55:2"}}},
      {"SendSpriteGetLevelUpAward", [](TCPGame& g) { g.SendSpriteGetLevelUpAward(55, 2); }, true, {{635, "55:2"}}},
      {"SendSpriteGetSevenDayLoginAward", [](TCPGame& g) { g.SendSpriteGetSevenDayLoginAward(55); }, true,
       {{544, "55"}}},
      {"SendSpriteGetEverydayOnlineAward", [](TCPGame& g) { g.SendSpriteGetEverydayOnlineAward(55); }, true,
       {{542, "55"}}},
      {"SendSpriteGetRechargeAward", [](TCPGame& g) { g.SendSpriteGetRechargeAward(55, 6, 2); }, true,
       {{638, "55:6:2"}}},
      {"SpriteBuyMonthCard", [](TCPGame& g) { g.SpriteBuyMonthCard(); }, true, {{811, ""}}},
      {"SpriteMonthCardInfo", [](TCPGame& g) { g.SpriteMonthCardInfo(); }, true, {{850, "12345"}}},
      {"SpriteGetMonthCardAwardCard", [](TCPGame& g) { g.SpriteGetMonthCardAwardCard(15); }, true,
       {{851, "12345:15"}}},
      // The role record's id, not the session's.
      {"SendGetFirstDownloadResourceAward", [](TCPGame& g) { g.SendGetFirstDownloadResourceAward(); }, true,
       {{50071, "999:2"}}},
      {"SendToServerDeviceType", [](TCPGame& g) { g.SendToServerDeviceType(); }, true, {{688, "12345:"}}},
      {"ModifyStoreMoney 1", [](TCPGame& g) { g.ModifyStoreMoney(1, 500); }, false, {{762, "12345:500"}}},
      {"ModifyStoreMoney 1 min", [](TCPGame& g) { g.ModifyStoreMoney(1, INT_MIN); }, false,
       {{762, "12345:-2147483648"}}},
      {"ModifyStoreMoney -1", [](TCPGame& g) { g.ModifyStoreMoney(-1, 500); }, false, {{762, "12345:-500"}}},
      {"ModifyStoreMoney -1 max", [](TCPGame& g) { g.ModifyStoreMoney(-1, INT_MAX); }, false,
       {{762, "12345:-2147483647"}}},
      {"ModifyStoreMoney -1 min", [](TCPGame& g) { g.ModifyStoreMoney(-1, INT_MIN); }, false, {}},
      {"ModifyStoreMoney 0", [](TCPGame& g) { g.ModifyStoreMoney(0, 5); }, false, {}},
      {"ModifyStoreMoney 2", [](TCPGame& g) { g.ModifyStoreMoney(2, 5); }, false, {}},
      {"a value holding ':'", [](TCPGame& g) { g.CreateRole(1, 2, "a:b", 4, 5); }, false, {}},
      {"SpriteLogOut unconnected", [](TCPGame& g) { g.SpriteLogOut(); }, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each sender runs once playing and once not, so a guard that is missing or one too many fails
    // in one of the runs.
    for (bool playing : {true, false}) {
      sent.clear();
      game->CurrentSession.PlayGame = playing;
      game->CurrentSession.roleData = role;
      c.send(*game);
      std::vector<Sent> expected = c.guarded && !playing ? std::vector<Sent>{} : c.expected;
      // Stops the test on a wrong count, because the loop below indexes both lists together.
      ASSERT_EQ(sent.size(), expected.size()) << (playing ? "playing" : "not playing");
      for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].cmd, expected[i].cmd);
        EXPECT_EQ(sent[i].payload, expected[i].payload);
        // The table marks a text command as one of two encodings and either will do here. A
        // command listed as a protobuf record would fail.
        EXPECT_TRUE(sent[i].kind == SentKind::Utf8Text || sent[i].kind == SentKind::AsciiText) << sent[i].cmd;
      }
    }
  }
}

TEST_F(TCPGameTest, VersionReportCarriesTheResourceVersionOfTheVersionFile) {
  // With version information present, the fourth field is filled; the sender table covers the case
  // without it.
  MainGame::GameInfo = std::make_shared<GameInfo>();
  MainGame::GameInfo->ResourceVersion = "1.0.7";
  game->SendVersion();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].payload, "12345:-1:2024140842:1.0.7");
  // GameInfo is global and not part of the session, so the value is dropped again before other
  // tests run.
  MainGame::GameInfo.reset();
}

// Both clock requests must carry the same corrected time, and the first one is followed by the
// version report, which gives three packets from two calls.
TEST_F(TCPGameTest, ClockRequestsCarryTheCorrectedClocksTicks) {
  {
    engine::ScopedTimeZone utc("UTC0");
    engine::ManualClock clock(engine::WallTime{} + 1000s);
    engine::ScopedClock installed(clock);
    // Takes the clock's base at 1000 s. Advancing by 250 ms afterwards shows that the ticks follow
    // the clock and are not frozen at this call.
    MyDateTime::Init();
    clock.Advance(250ms);
    // 1970-01-01 00:00:00 is 621355968000000000 ticks after year 1; then 1000.25 s.
    game->TimeSynchronization();
    game->TimeSynchronizationByClient();
  }
  // Outside the block the manual clock is gone, so this puts MyDateTime back on the real one.
  MyDateTime::Init();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].cmd, 105);
  // 1000.25 s are 10002500000 ticks of 100 ns. Added to 621355968000000000 they give the expected
  // number.
  EXPECT_EQ(sent[0].payload, "12345:621355978002500000");
  EXPECT_EQ(sent[1].cmd, 675);
  EXPECT_EQ(sent[2].cmd, 831);
  EXPECT_EQ(sent[2].payload, "12345:621355978002500000");
  for (const Sent& s : sent) EXPECT_EQ(s.kind, SentKind::Utf8Text) << s.cmd;
}

// Compares exact bytes. In the first row 08 is the tag of member 1 and B9 60 is 12345: the low
// seven bits, 0x39, with the continuation bit, then 96. Tag 20 with 1E is tox 30, and the next tag
// is 32, the path, because toy is 0 and so absent. In the same way 300 in SpriteUseGoods is AC 02.
TEST_F(TCPGameTest, RecordSenderTable) {
  // Role id 12345 is the varint B9 60; members that are 0 are left out.
  const std::vector<SenderCase> cases = {
      {"RBLeaderMoveTo", [](TCPGame& g) { g.RBLeaderMoveTo({10, 20}, {30, 0}, "p"); }, true,
       {{107, FromHex("08 B9 60 10 0A 18 14 20 1E 32 01 70")}}},
      {"SpriteMapConversion", [](TCPGame& g) { g.SpriteMapConversion(0, 5, 100, 200); }, true,
       {{123, FromHex("08 B9 60 18 05 20 64 28 C8 01")}}},
      {"SpriteRecommendPoint", [](TCPGame& g) { g.SpriteRecommendPoint(1, 0, 3, 0); }, true,
       {{516, FromHex("08 B9 60 10 01 20 03")}}},
      {"SpriteUseGoods", [](TCPGame& g) { g.SpriteUseGoods({7, 300}); }, true,
       {{160, FromHex("08 B9 60 10 07 10 AC 02")}}},
      {"SpriteSendChat channel 0", [](TCPGame& g) { g.SpriteSendChat("A", "B", "hi", 0); }, true,
       {{159, FromHex("08 B9 60 12 01 41 1A 01 42 22 02 68 69")}}},
      {"SpriteSendChat items", [](TCPGame& g) {
         // The item appears as 32 02 08 05: list member, two bytes long, holding id 5. In the row
         // after this one, default-built elements appear as 32 00 and 3A 00, so they are sent
         // although they are empty.
         GoodsData item;
         item.set_id(5);
         g.SpriteSendChat("A", "B", "hi", 3, {item});
       }, true, {{159, FromHex("08 B9 60 12 01 41 1A 01 42 22 02 68 69 28 03 32 02 08 05")}}},
      {"SpriteSendChat items pets", [](TCPGame& g) { g.SpriteSendChat("A", "B", "hi", 3, {GoodsData()}, {PetData()}); },
       true, {{159, FromHex("08 B9 60 12 01 41 1A 01 42 22 02 68 69 28 03 32 00 3A 00")}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool playing : {true, false}) {
      sent.clear();
      game->CurrentSession.PlayGame = playing;
      c.send(*game);
      std::vector<Sent> expected = c.guarded && !playing ? std::vector<Sent>{} : c.expected;
      ASSERT_EQ(sent.size(), expected.size()) << (playing ? "playing" : "not playing");
      for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].cmd, expected[i].cmd);
        EXPECT_EQ(HexOf(sent[i].payload), HexOf(expected[i].payload));
        // Confirms that the command table lists each of these commands as a record and not as
        // text.
        EXPECT_EQ(sent[i].kind, SentKind::Protobuf) << sent[i].cmd;
      }
    }
  }
}

TEST_F(TCPGameTest, LeaderReportsReadTheScenesLeaderAndSendNothingWithoutOne) {
  // Locals are destroyed in reverse order. Declared first, this one runs its destructor last, when
  // the manual clock is no longer installed.
  struct Restart {
    ~Restart() { MyDateTime::Init(); }  // on the real clock again, once the manual one is gone
  } restart;
  engine::ScopedTimeZone utc("UTC0");
  engine::ManualClock clock(engine::WallTime{} + 1000s);
  engine::ScopedClock installed(clock);
  MyDateTime::Init();
  // Global data without a scene has no leader, so both reports must return before building a
  // packet.
  Global::Data = std::make_unique<GData>();
  game->CurrentSession.PlayGame = true;
  game->SpriteStopMove();
  game->SpritePosition();
  EXPECT_TRUE(sent.empty()) << "no scene";

  auto role = std::make_shared<RoleData>();
  role->set_movespeed(5);
  role->set_mapcode(2);
  game->CurrentSession.roleData = role;
  Global::Data->GameScene = std::make_shared<GScene>();
  Global::Data->GameScene->Leader = std::make_shared<GSprite>();
  GSprite& leader = *Global::Data->GameScene->Leader;
  // Only X is set; Y stays 0 so that its absence from the bytes can be checked.
  leader.SetPosX(100);
  leader.SetDirection(Enum::Direction::UP_LEFT);
  leader.RoleData = role;
  // Ids 7 and 300 need one and two varint bytes, so both lengths occur in the list.
  Global::Data->OtherRoles[7] = std::make_shared<RoleData>();
  Global::Data->OtherRoles[300] = std::make_shared<RoleData>();
  // The server time is the local time in milliseconds plus this offset, and the 250 must show in
  // the stop tick.
  RBGlobal::LastDiffTimeToServer = 250;

  // 1000 s after 1970 in ticks is 621355978000000000; the server time is that in ms plus 250:
  // 62135597800250, varint BA B6 F0 91 B1 90 0E. PosY 0 is left out.
  game->SpriteStopMove();
  // Other players 7 and 300 as unpacked int64s under tag 5.
  game->SpritePosition();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].cmd, 413);
  // In order: role id, X 100, the stop tick, speed 5 and direction 3. The tag for Y, 18, does not
  // occur.
  EXPECT_EQ(HexOf(sent[0].payload), HexOf(FromHex("08 B9 60 10 64 20 BA B6 F0 91 B1 90 0E 28 05 30 03")));
  EXPECT_EQ(sent[1].cmd, 112);
  // Role id, map code 2 and X 100, then one 28 tag for each other player.
  EXPECT_EQ(HexOf(sent[1].payload), HexOf(FromHex("08 B9 60 10 02 18 64 28 07 28 AC 02")));
  for (const Sent& s : sent) EXPECT_EQ(s.kind, SentKind::Protobuf) << s.cmd;

  sent.clear();
  game->CurrentSession.PlayGame = false;
  game->SpriteStopMove();
  game->SpritePosition();
  // With play off, SpriteStopMove() sends nothing and SpritePosition() still sends its packet.
  EXPECT_EQ(sent.size(), 1u) << "only the stop is guarded";
}

// PlayGame is left false throughout, so a packet at all proves that there is no guard.
TEST_F(TCPGameTest, HeartbeatCarriesRoleTokenAndTheLocalTicksAndIsNotGuarded) {
  engine::ScopedTimeZone utc("UTC0");
  engine::ManualClock clock(engine::WallTime{} + 1000s);
  engine::ScopedClock installed(clock);
  game->CurrentSession.RoleRandToken = 5;
  game->SpriteHeart();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].cmd, 23);
  EXPECT_EQ(sent[0].kind, SentKind::Protobuf);
  const std::string& p = sent[0].payload;
  // Decoded rather than compared byte by byte, so the tick value can be checked as a number; the
  // start of the bytes is checked separately below.
  auto heart = DataHelper::BytesToObject<SCClientHeart>(
      std::span(reinterpret_cast<const std::uint8_t*>(p.data()), p.size()), 0, static_cast<int>(p.size()));
  ASSERT_TRUE(heart);
  EXPECT_EQ(heart->roleid(), 12345);
  EXPECT_EQ(heart->randtoken(), 5);
  EXPECT_FALSE(heart->has_ticks());
  // 1000 s after 1970 in 100 ns ticks: 621355968000000000 plus 10000000000.
  EXPECT_EQ(heart->clientticks(), 621355978000000000LL);
  EXPECT_EQ(HexOf(p.substr(0, 5)), HexOf(FromHex("08 B9 60 10 05")));
}

// GData, Global and the cross-server login reach the session through GameInstance::Game. Each step
// swaps or removes that session and checks that the accessors follow, with empty or false values
// when there is none.
TEST_F(TCPGameTest, SessionMembersOfTheGlobalState) {
  EXPECT_EQ(GData::UserID(), "u7");
  EXPECT_FALSE(GData::PlayGame());
  EXPECT_EQ(GData::RoleData(), nullptr);
  game->CurrentSession.PlayGame = true;
  EXPECT_TRUE(GData::PlayGame());

  RoleData role;
  role.set_roleid(31);
  role.set_rolename("Lý");
  Global::CopyRoleData(role);
  ASSERT_TRUE(Global::RoleDataBackUp);
  // A new session takes over while the fixture still holds the old one. The accessors must show
  // the new session's blank values, although "u7" is still alive in the old one.
  GameInstance::Game = std::make_shared<TCPGame>();
  EXPECT_EQ(GData::UserID(), "");
  EXPECT_FALSE(GData::PlayGame());
  // Moves the kept role record into the new session and uses it up, so the backup is empty
  // afterwards.
  Global::SetGameRoleData();
  EXPECT_FALSE(Global::RoleDataBackUp);
  ASSERT_NE(GData::RoleData(), nullptr);
  EXPECT_EQ(GData::RoleData()->rolename(), "Lý");

  // The cross-server login's hooks read and write the current session.
  EXPECT_EQ(KuaFuLoginManager::GetSessionRoleID(), 31);
  KuaFuLoginManager::SetSessionRoleID(44);
  EXPECT_EQ(GameInstance::Game->CurrentSession.RoleID, 44);
  // A second call finds no backup and clears the record set before, so it must not be repeated
  // casually.
  Global::SetGameRoleData();  // nothing kept: the session's record is cleared
  EXPECT_EQ(GData::RoleData(), nullptr);

  GameInstance::Reset();
  EXPECT_EQ(GData::RoleData(), nullptr);
  EXPECT_FALSE(GData::PlayGame());
  EXPECT_EQ(GData::UserID(), "");
  // No session gives no value at all, which callers can tell apart from a role id of 0.
  EXPECT_EQ(KuaFuLoginManager::GetSessionRoleID(), std::nullopt);
}

// The whole path over a real socket: login, accepted reply, role list, its answer and logout. The
// server replies to commands 100 and 101 from its script and records what it receives, so both
// directions can be compared.
TEST_F(TCPGameTest, LogsInAgainstTheStandInAsksForRolesAndLogsOut) {
  testing::StandInServer server(R"({"replies": {"100": [{"cmd": 100, "text": "5"}], "101": [{"cmd": 101, "text": "1:x"}]}})");
  ASSERT_TRUE(server.Start());
  game->Connect("127.0.0.1", server.Port(), true);
  ASSERT_TRUE(testing::WaitUntil([&] {
    Drain();
    return game->GameState() == GameStates::CLIENT_LOGON;
  }));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].kind, "success");
  EXPECT_EQ(game->CurrentSession.RoleRandToken, 5);

  game->GetRoleList(3);
  ASSERT_TRUE(testing::WaitUntil([&] {
    Drain();
    return seen.size() >= 2;
  }));
  EXPECT_EQ(seen[1].kind, "command");
  EXPECT_EQ(seen[1].e.CmdID, 101);
  EXPECT_EQ(seen[1].e.fields, (std::vector<std::string>{"1", "x"}));

  game->Disconnect();
  // Login, role list, version report and logout make four packets. They arrive on the server's
  // side later than they are sent, hence the wait before the exact count.
  ASSERT_TRUE(testing::WaitUntil([&] { return server.Received().size() >= 4; }));
  auto got = server.Received();
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0]["cmd"], 100);
  EXPECT_EQ(got[0]["text"], "u7:tên:***:0:2024140842:1:dev-42:0:0:0:0::0");  // the stand-in logs no token
  EXPECT_EQ(got[1]["cmd"], 101);
  EXPECT_EQ(got[1]["text"], "u7:3");
  EXPECT_EQ(got[2]["cmd"], 675);
  EXPECT_EQ(got[3]["cmd"], 22);
  EXPECT_EQ(got[3]["text"], "0");
  // Our own disconnect raises no notice.
  EXPECT_FALSE(testing::WaitUntil(
      [&] {
        // This wait is meant to run its full two seconds: draining all the while, no third event
        // may turn up after the client's own disconnect.
        Drain();
        return seen.size() > 2;
      },
      2s));
  EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace game

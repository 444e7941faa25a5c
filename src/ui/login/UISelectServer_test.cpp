// The server list: its groups, the fetch against a local web server, the choice of a server and
// the login-line handshake against a loopback peer. Socket events reach the test's queue.

#include "ui/login/UISelectServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/ActionQueue.h"
#include "engine/PlayerPrefs.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "engine/testdata/AssetTestSupport.h"
#include "net/GameInstance.h"
#include "net/NetTestSupport.h"
#include "net/PreGameTCPCmdHandler.h"
#include "net/TCPGame.h"
#include "net/TCPOutPacket.h"
#include "shell/FirstScene.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/MainGame.h"
#include "shell/ResetGameState.h"
#include "shell/Super.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/MessageBox/UIMessageBox.h"
#include "ui/login/XuanFuServerData.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

// The defaults make an entry that can be chosen: status 4, which the list shows as good, and an
// address and port in range. Name and message come from the id, so id 21 reads "S21" and "m21" and
// a test can tell entries apart by their text.
BuffServerInfo Server(int id, int status = 4, std::string url = "127.0.0.1", int port = 4502) {
  BuffServerInfo s;
  s.set_nserverid(id);
  s.set_strservername("S" + std::to_string(id));
  s.set_nstatus(status);
  s.set_strurl(std::move(url));
  s.set_nserverport(port);
  s.set_msg("m" + std::to_string(id));
  return s;
}

// The full list gets ids from 1 and the recommended list ids from 100, so an id tells which list
// an entry came from. Recommended statuses cycle through 2, 3, 4 and 5.
BuffServerListDataEx Reply(int servers, int recommended) {
  BuffServerListDataEx r;
  for (int i = 1; i <= servers; ++i) *r.add_listserverdata() = Server(i);
  for (int i = 0; i < recommended; ++i) *r.add_recommendlistserverdata() = Server(100 + i, 2 + i % 4);
  return r;
}

// The sizes cover no numbered group, one full group, an exact multiple of ten and a remainder.
// With 23 servers the third group starts at index 20 and is cut at 23, hence "21 - 23" with three
// entries.
TEST(XuanFuServerDataTest, GroupsOfTenFromTheLastDownUnderTheRecommendedOne) {
  struct Case {
    int servers;
    std::vector<std::string> names;
    std::vector<int> counts;
  } cases[] = {
      {0, {"Máy chủ đề cử"}, {3}},
      {10, {"Máy chủ đề cử", "Cụm 1 - 10"}, {3, 10}},
      {20, {"Máy chủ đề cử", "Cụm 11 - 20", "Cụm 1 - 10"}, {3, 10, 10}},
      {23, {"Máy chủ đề cử", "Cụm 21 - 23", "Cụm 11 - 20", "Cụm 1 - 10"}, {3, 3, 10, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.servers);
    auto data = XuanFuServerData::FromReply(Reply(c.servers, 3));
    std::vector<std::string> names;
    std::vector<int> counts;
    for (const auto& g : data->Groups()) {
      names.push_back(g.Name);
      counts.push_back(static_cast<int>(data->Entries(g).size()));
    }
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(counts, c.counts);
    ASSERT_TRUE(data->RecommendServer && data->LastServer);
    EXPECT_EQ(data->RecommendServer->nserverid(), 100);
    EXPECT_EQ(data->LastServer->nserverid(), c.servers ? 1 : 100) << "the full list's first, else the recommended";
  }
  auto data = XuanFuServerData::FromReply(Reply(23, 3));
  // Index 0 is the recommended group, so index 1 is the highest numbered one. Groups run
  // downwards, but the entries inside a group keep the list's ascending order.
  auto last = data->Entries(data->Groups()[1]);
  ASSERT_EQ(last.size(), 3u);
  EXPECT_EQ(last[0]->nserverid(), 21);
  EXPECT_EQ(last[2]->nserverid(), 23);
}

// A login-line server on loopback: takes each connection in turn, reads one packet and answers
// with the given bytes, then waits for the client to close; with no answer it closes at once.
class LinePeer {
 public:
  // The thread starts last, once the listener and port that Serve and the tests use are set.
  explicit LinePeer(Bytes answer) : answer_(std::move(answer)) {
    testing::LoopbackSocket s = testing::BindLoopback(4);
    listener_ = s.fd;
    port_ = s.port;
    thread_ = std::thread([this] { Serve(); });
  }
  // The flag goes up first, so Serve does not go round again. The shutdowns then wake a blocked
  // accept or recv, without which the join could wait for ever. The listener is closed only after
  // the join, when Serve can no longer use its descriptor.
  ~LinePeer() {
    stopping_ = true;
    shutdown(listener_, SHUT_RDWR);
    {
      std::lock_guard lock(mutex_);
      if (conn_ >= 0) shutdown(conn_, SHUT_RDWR);
    }
    thread_.join();
    close(listener_);
  }
  int Port() const { return port_; }
  // Returns a copy taken under the lock, since Serve may add a packet from its own thread at the
  // same time.
  std::vector<Bytes> Packets() {
    std::lock_guard lock(mutex_);
    return packets_;
  }

 private:
  // One recv may deliver only part of what was asked for, so this reads on until n bytes are in.
  // False means the stream ended or failed before that.
  bool ReadExactly(int fd, std::uint8_t* to, std::size_t n) {
    while (n > 0) {
      ssize_t got = recv(fd, to, n, 0);
      if (got <= 0) return false;
      to += got;
      n -= static_cast<std::size_t>(got);
    }
    return true;
  }
  void Serve() {
    while (!stopping_) {
      int conn = accept(listener_, nullptr, nullptr);
      if (conn < 0) return;
      {
        // The connection is published under the lock so the destructor can shut it down while this
        // thread waits in recv.
        std::lock_guard lock(mutex_);
        conn_ = conn;
      }
      Bytes packet(4);
      if (ReadExactly(conn, packet.data(), 4)) {
        // The first four bytes are a little-endian length that counts only what follows them: 6,
        // 0, 0, 0 means six more bytes, ten in the whole packet. The stored packet keeps these
        // four bytes.
        std::uint32_t rest = packet[0] | packet[1] << 8 | packet[2] << 16 | static_cast<std::uint32_t>(packet[3]) << 24;
        packet.resize(4 + rest);
        if (rest < 65536 && ReadExactly(conn, packet.data() + 4, rest)) {
          // The packet is stored before the answer goes out, so a test that has seen the client
          // act on the answer finds it in Packets().
          std::lock_guard lock(mutex_);
          packets_.push_back(packet);
        }
        // With an answer, the client is the one to close, so a box about a cut connection cannot
        // come from this side hanging up. The bytes read while waiting are thrown away.
        if (!answer_.empty()) {
          send(conn, answer_.data(), answer_.size(), MSG_NOSIGNAL);
          char sink[256];
          while (recv(conn, sink, sizeof sink, 0) > 0) {
          }
        }
      }
      // Closing and clearing happen under one lock, so the destructor cannot shut down a
      // descriptor number that has already been closed and perhaps given out again.
      std::lock_guard lock(mutex_);
      close(conn);
      conn_ = -1;
    }
  }

  Bytes answer_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  int conn_ = -1;
  std::vector<Bytes> packets_;
  std::thread thread_;
};

// An HTTP server on loopback for one request: keeps what came and answers 200 with the body.
class HttpPeer {
 public:
  explicit HttpPeer(std::string body) : body_(std::move(body)) {
    testing::LoopbackSocket s = testing::BindLoopback(1);
    listener_ = s.fd;
    port_ = s.port;
    thread_ = std::thread([this] { Serve(); });
  }
  // The shutdown wakes an accept that never got a request. Request() may have joined the thread
  // already, and joining twice would throw, hence the check.
  ~HttpPeer() {
    shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    close(listener_);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // The request, once answered.
  std::string Request() {
    // Joining waits until Serve has finished, so request_ can be read without a lock. It blocks if
    // no request ever comes.
    if (thread_.joinable()) thread_.join();
    return request_;
  }

 private:
  void Serve() {
    int conn = accept(listener_, nullptr, nullptr);
    if (conn < 0) return;
    char buffer[4096];
    std::size_t headerEnd = std::string::npos;
    std::size_t wanted = 0;
    for (ssize_t n; (n = recv(conn, buffer, sizeof buffer, 0)) > 0;) {
      request_.append(buffer, static_cast<std::size_t>(n));
      // The search runs over all the text so far, because the blank line that ends the headers may
      // be split between two reads.
      if (headerEnd == std::string::npos && (headerEnd = request_.find("\r\n\r\n")) != std::string::npos) {
        std::size_t at = request_.find("Content-Length: ");
        // The end is the header end, four bytes of blank line and the body length. With headers
        // ending at 150 and a body of 9 bytes, that is 163. A missing length header gives npos,
        // which is not below headerEnd, so the body counts as empty. The 16 skips the header's
        // name, colon and space.
        wanted = headerEnd + 4 + (at < headerEnd ? std::stoul(request_.substr(at + 16)) : 0);
      }
      if (headerEnd != std::string::npos && request_.size() >= wanted) break;
    }
    std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body_.size()) +
                         "\r\nConnection: close\r\n\r\n" + body_;
    send(conn, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(conn);
  }

  std::string body_;
  std::string request_;
  int listener_ = -1;
  int port_ = 0;
  std::thread thread_;
};

// Packs the text as a packet of command 20, the same command the client's login line carries.
Bytes LineReply(std::string_view text) { return testing::ServerPacket(20, text); }

// A port where nothing listens (the kernel may hand it out again, but not at once).
int ClosedPort() {
  testing::LoopbackSocket s = testing::BindLoopback(0);
  close(s.fd);
  return s.port;
}

// Open puts this text in the wait box itself and takes its going away, or its change to another
// text, as the end of the fetch.
constexpr const char* kLoading = "Đang tải thông tin Server...";

// Plays the part of the running game: a loop that is stepped by hand, a canvas, a web server for
// the list and a queue for socket events. Nothing queued runs until a test drains it, so a test
// decides when the window sees an event.
class UISelectServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    Super::RegisterTemplates();
    // The count goes up only after the event is in the queue, so a test that sees the new count
    // can rely on the event being there to drain.
    TCPGame::Dispatcher = [this](std::function<void()> a) {
      queue_.Enqueue(std::move(a));
      ++queued_;
    };
    GameInstance::Init();
    Global::Data = std::make_unique<GData>();
    // The window keeps the chosen server's id in these preferences, so they are cleared before and
    // after each test to keep one choice from reaching the next test.
    engine::PlayerPrefs::Shared().DeleteAll();
  }
  void TearDown() override {
    // The window's connection is joined before the queue it posts to goes.
    if (window_) engine::Destroy(&window_->gameObject());
    loop.Step();
    queue_.Drain();
    ResetGameState();
    engine::Templates::Reset();
    engine::PlayerPrefs::Shared().DeleteAll();
  }

  // Opens the window on a list served from a file of these bytes (or on another path of the
  // server) and waits until the fetch has ended.
  UISelectServer* Open(const Bytes& body, std::string path = "/list.bin", double timeOut = 10) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before OpenAt makes the window ask for it.
    std::ofstream(folder / "list.bin", std::ios::binary).write(reinterpret_cast<const char*>(body.data()),
                                                                static_cast<std::streamsize>(body.size()));
    return OpenAt(web.Url(path), timeOut);
  }
  UISelectServer* OpenAt(const std::string& url, double timeOut = 10) {
    MainGame::GameInfo = std::make_shared<GameInfo>();
    MainGame::GameInfo->ServerListURL = url;
    Super::ShowMessageBox(kLoading, false);
    UISelectServer* w = CanvasManager::LoadUITemplate<UISelectServer>(UISelectServer::kTemplate);
    EXPECT_NE(w, nullptr);
    if (!w) return nullptr;
    // The default is checked before it is replaced, so each opened window also tests it.
    EXPECT_EQ(w->ServerListTimeOut, 10) << "the default";
    w->ServerListTimeOut = timeOut;
    w->NextStep = [this](engine::Component* sender, const EventArgs&) { nextSteps.push_back(sender); };
    canvas->AddUI(w);
    window_ = w;
    // A good fetch closes the wait box and a failed one replaces its text. Either ends the wait,
    // so tests of both outcomes can use this helper.
    EXPECT_TRUE(Until([&] { return !(Box().Visible() && Box().Content == kLoading); })) << "the fetch never ended";
    loop.Step();  // the frame after the list, which activates the first group
    return w;
  }
  UISelectServer* Open(const BuffServerListDataEx& reply) {
    std::string bytes = reply.SerializeAsString();
    return Open(Bytes(bytes.begin(), bytes.end()));
  }

  // Each check first runs the queued socket events on the test's thread, then asks whether the
  // condition holds. A test that needs events to stay queued must call StepUntil directly instead.
  bool Until(const std::function<bool()>& done, std::chrono::milliseconds limit = 20s) {
    return engine::testsupport::StepUntil(loop, [&] {
      queue_.Drain();
      return done();
    }, limit);
  }

  UI::MessageBox::UIMessageBox& Box() { return *canvas->UIMessageBox; }
  // A hidden box gives an empty string, so one comparison covers visibility, title and content.
  std::string BoxText() { return Box().Visible() ? Box().Title + " / " + Box().Content : ""; }

  std::vector<std::string> GroupNames() {
    std::vector<std::string> names;
    for (auto& g : window_->Groups())
      if (g) names.push_back(g->UIText_Name->text());
    return names;
  }
  // Slots without an entry are hidden rather than removed, so only active ones count: a group of
  // three gives three names while ServerSlots still holds ten.
  std::vector<std::string> SlotNames() {
    std::vector<std::string> names;
    for (auto& slot : window_->ServerSlots)
      if (slot && slot->gameObject().activeSelf()) names.push_back(slot->UIText_ServerName->text());
    return names;
  }

  engine::TestLoop loop;
  // Members are built in the order they are declared. The canvas needs the loop's scene and the
  // web server needs the folder's path, so both must stay below what they use.
  CanvasManager* canvas = FirstScene::BuildMainCanvas(*loop.scene().CreateObject("Scene"));
  engine::TempFolder folder;
  engine::testsupport::WebServer web{folder.path()};
  engine::ActionQueue queue_;  // stands in for the main thread's queue
  // Atomic because it is counted up where a socket event is posted and read by the test while it
  // waits.
  std::atomic<int> queued_{0};
  engine::Handle<UISelectServer> window_;
  std::vector<engine::Component*> nextSteps;
};

// Twelve recommended entries are more than the ten slots, so the first group also tests the cut at
// ten.
TEST_F(UISelectServerTest, TheListShowsItsGroupsAndTheFirstGroupFillsTheSlotsUpToTen) {
  UISelectServer* w = Open(Reply(23, 12));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(BoxText(), "") << "the wait box is closed";
  ASSERT_NE(Global::Data->ServerData, nullptr);
  EXPECT_EQ(Global::Data->ServerData->ServerInfos.size(), 23u);
  EXPECT_FALSE(w->UIFrame_PlayNow->activeSelf());
  EXPECT_TRUE(w->UIFrame_ServerList->activeSelf());
  EXPECT_EQ(GroupNames(), (std::vector<std::string>{"Máy chủ đề cử", "Cụm 21 - 23", "Cụm 11 - 20", "Cụm 1 - 10"}));
  ASSERT_EQ(w->ServerSlots.size(), 10u);

  // The recommended group is on a frame after the list came: ten of its twelve entries.
  ASSERT_TRUE(w->Groups()[0]->UIToggle->isOn());
  EXPECT_EQ(w->Groups()[0]->BackgroundSprite, "group_active");
  EXPECT_EQ(w->Groups()[1]->BackgroundSprite, "group_normal");
  EXPECT_EQ(SlotNames().size(), 10u);
  EXPECT_EQ(SlotNames().front(), "S100");
  // Statuses 2, 3, 4, 5 in turn: full, busy, good, maintenance.
  std::vector<std::string> sprites;
  // Ids 100 to 103 carry statuses 2 + i % 4, so the first four slots show one of each.
  for (int i = 0; i < 4; ++i) sprites.push_back(w->ServerSlots[static_cast<std::size_t>(i)]->StatusSprite);
  EXPECT_EQ(sprites, (std::vector<std::string>{"status_full", "status_busy", "status_good", "status_maintenance"}));
  EXPECT_EQ(w->ServerSlots[0]->UIText_Description->text(), "m100");

  // Only one group is on at a time: the click on the second turns the first off and puts its
  // normal background back. The new group has three entries, so seven of the ten slots must be
  // hidden again.
  ASSERT_TRUE(w->Groups()[1]->UIToggle->Click());
  EXPECT_FALSE(w->Groups()[0]->UIToggle->isOn());
  EXPECT_EQ(w->Groups()[0]->BackgroundSprite, "group_normal");
  EXPECT_EQ(SlotNames(), (std::vector<std::string>{"S21", "S22", "S23"}));
}

// The list comes from HttpPeer here because it keeps the raw request, which lets the test check
// method, content type and body byte for byte.
TEST_F(UISelectServerTest, TheListIsAskedForWithAFormPost) {
  HttpPeer peer(Reply(3, 1).SerializeAsString());
  UISelectServer* w = OpenAt(peer.Url("/ServerList.aspx"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(BoxText(), "");
  std::string request = peer.Request();
  // Searching backwards from position 0 can match only at the very start, so this checks that the
  // request begins with the text.
  EXPECT_EQ(request.rfind("POST /ServerList.aspx HTTP/1.1\r\n", 0), 0u) << request;
  EXPECT_NE(request.find("Content-Type: application/x-www-form-urlencoded\r\n"), std::string::npos) << request;
  EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), "strUID=-1");
}

// The three cases are a last server that is in the list, one whose id is not among the twelve, and
// a reply that names none. Only the first may open the play-now frame.
TEST_F(UISelectServerTest, TheLastServerOpensThePlayNowFrameOnlyWhenTheListHasIt) {
  struct Case {
    int last;  // 0: no LastServerLogin
    bool playNow;
  } cases[] = {{7, true}, {99, false}, {0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    BuffServerListDataEx reply = Reply(12, 2);
    // Index 6 is server 7. The list gives it status 3 while the last-login record below says 4, so
    // the status text shows which of the two the window used.
    reply.mutable_listserverdata(6)->set_nstatus(3);
    if (c.last) *reply.mutable_lastserverlogin() = Server(c.last, 4);
    UISelectServer* w = Open(reply);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->UIFrame_PlayNow->activeSelf(), c.playNow);
    EXPECT_EQ(w->UIFrame_ServerList->activeSelf(), !c.playNow);
    if (c.playNow) {
      EXPECT_EQ(w->UIText_PlayNowServerName->text(), "S7");
      EXPECT_EQ(w->UIText_PlayNowStatus->text(), "Trạng thái: <color=#ffa333>Bận</color>") << "the list's entry";
      EXPECT_TRUE(w->Groups().empty()) << "the list is built when first shown";
      // Back to the list, and once more after the play-now frame came back: one set of groups.
      ASSERT_TRUE(w->UIButton_BackToList->Click());
      // The frame is put back by hand so the button can be clicked a second time. A second set of
      // groups would show up in the GroupNames check below, which expects exactly three.
      w->UIFrame_PlayNow->SetActive(true);
      ASSERT_TRUE(w->UIButton_BackToList->Click());
      EXPECT_FALSE(w->UIFrame_PlayNow->activeSelf());
      EXPECT_TRUE(w->UIFrame_ServerList->activeSelf());
    }
    // Reached in each case, also after the play-now frame, so the list ends up the same whichever
    // way it was opened. Twelve servers make a group of two and a group of ten.
    EXPECT_EQ(GroupNames(), (std::vector<std::string>{"Máy chủ đề cử", "Cụm 11 - 12", "Cụm 1 - 10"}));
    // The window is taken off and a frame is run before the next case puts another one on the same
    // canvas.
    canvas->RemoveUI(engine::Handle<engine::Component>(w));
    loop.Step();
  }
}

// Statuses 4, 3 and 2 have their own text and colour. The others tried here, 1, 0 and the
// out-of-range 7, read as maintenance.
TEST_F(UISelectServerTest, PlayNowStatusTexts) {
  struct Case {
    int status;
    const char* text;
  } cases[] = {{4, "Trạng thái: <color=#00ff00>Tốt</color>"},
               {3, "Trạng thái: <color=#ffa333>Bận</color>"},
               {2, "Trạng thái: <color=#ff2e2e>Đầy</color>"},
               {1, "Trạng thái: <color=#adadad>Bảo trì</color>"},
               {0, "Trạng thái: <color=#adadad>Bảo trì</color>"},
               {7, "Trạng thái: <color=#adadad>Bảo trì</color>"}};
  for (const Case& c : cases) EXPECT_EQ(UISelectServer::StatusText(c.status), c.text) << c.status;
}

TEST_F(UISelectServerTest, AFailedFetchShowsItsBoxAndKeepsNoList) {
  const std::string transport = "Lỗi đăng nhập / Không thể tải danh sách máy chủ. Hãy thử thoát game và đăng nhập lại.";
  const std::string maintenance = "Lỗi đăng nhập / Dịch vụ đang bảo trì, hãy thử đăng nhập lại sau.";
  // Five servers but no recommended one: the window refuses such a reply although its full list
  // could be shown.
  std::string noRecommended = Reply(5, 0).SerializeAsString();
  // The first three cases never get a usable HTTP answer and show the transport text. The last
  // three get one whose content gives no list and show the maintenance text. The half-second limit
  // ends the hanging request long before Until gives up at 20 seconds.
  struct Case {
    const char* name;
    Bytes body;
    std::string path;
    double timeOut;
    std::string box;
  } cases[] = {
      {"status 500", {}, "/status/500", 10, transport},
      {"missing", {}, "/absent.bin", 10, transport},
      {"time-out", {}, "/hang", 0.5, transport},
      {"not a record", {0xff, 0xff, 0xff, 0xff}, "/list.bin", 10, maintenance},
      {"empty body", {}, "/list.bin", 10, maintenance},
      {"no recommended server", Bytes(noRecommended.begin(), noRecommended.end()), "/list.bin", 10, maintenance},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UISelectServer* w = Open(c.body, c.path, c.timeOut);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(BoxText(), c.box);
    EXPECT_TRUE(Box().ShowButtonOK);
    // A failed fetch must leave neither a stored list nor a visible frame, only the box with its
    // OK button.
    EXPECT_EQ(Global::Data->ServerData, nullptr);
    EXPECT_FALSE(w->UIFrame_PlayNow->activeSelf() || w->UIFrame_ServerList->activeSelf());
    canvas->RemoveUI(engine::Handle<engine::Component>(w));
    loop.Step();
  }
}

// A port must lie in 1 to 65535, so the cases try 0, -1 and 65536 just outside it. Each refusal
// has to come before anything is stored or connected.
TEST_F(UISelectServerTest, AServerThatCannotBeChosenConnectsNothing) {
  UISelectServer* w = Open(Reply(3, 1));
  ASSERT_NE(w, nullptr);
  const std::string wrong = "Lỗi / Máy chủ được lựa chọn không chính xác.";
  struct Case {
    const char* name;
    std::optional<BuffServerInfo> server;
    std::string box;
  } cases[] = {
      {"none", std::nullopt, wrong},
      {"maintenance", Server(1, 1), "Lỗi / Máy chủ được chọn hiện đang bảo trì."},
      {"no address", Server(1, 4, ""), wrong},
      {"port 0", Server(1, 4, "127.0.0.1", 0), wrong},
      {"port -1", Server(1, 4, "127.0.0.1", -1), wrong},
      {"port 65536", Server(1, 4, "127.0.0.1", 65536), wrong},
  };
  // Emptied first, so the check in the loop proves that a refused click wrote no launch value.
  Global::RootParams.clear();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Several cases expect the same text, so the box is cleared each time. Otherwise the box of
    // the previous case could pass for this one's.
    Box().Reset();
    w->ButtonServer_Click(c.server ? &*c.server : nullptr);
    EXPECT_EQ(BoxText(), c.box);
    EXPECT_EQ(w->LineClient(), nullptr);
    EXPECT_TRUE(Global::RootParams.empty());
    EXPECT_FALSE(engine::PlayerPrefs::Shared().HasKey("NewLastServerInfoID"));
  }
}

TEST_F(UISelectServerTest, TheHandshakeLogsInOnTheChosenServerAndRaisesNextStep) {
  // Colons separate the fields of the login line, so the values here contain some on purpose. They
  // must be taken out before sending: "u:7" becomes "u7", "1700:000" becomes "1700000" and "to:k"
  // becomes "tok".
  Global::RootParams = {{"uid", "u:7"}, {"n", "Tên"}, {"t", "1700:000"}, {"cm", "c1"}, {"token", "to:k"}};
  // A good answer has four fields, which end up in the session as user id, name, token and the
  // adult flag as a number.
  LinePeer peer(LineReply("88:acc:sessTok:1"));
  UISelectServer* w = Open(Reply(3, 1));
  ASSERT_NE(w, nullptr);
  BuffServerInfo chosen = Server(42, 3, "127.0.0.1", peer.Port());
  w->ButtonServer_Click(&chosen);
  // These checks run before the loop steps again, so the box, the launch values, the saved id and
  // the last server must all be set by the click itself, not by the outcome of the connection.
  EXPECT_EQ(BoxText(), "Thông báo / Đang kết nối tới Server...");
  EXPECT_FALSE(Box().ShowButtonOK);
  EXPECT_EQ(Global::RootParams["serverip"], "127.0.0.1");
  EXPECT_EQ(Global::RootParams["gameport"], std::to_string(peer.Port()));
  EXPECT_EQ(Global::RootParams["loginport"], std::to_string(peer.Port()));
  EXPECT_EQ(engine::PlayerPrefs::Shared().GetInt("NewLastServerInfoID"), 42);
  ASSERT_TRUE(Global::Data->ServerData->LastServer);
  EXPECT_EQ(Global::Data->ServerData->LastServer->nserverid(), 42);

  // By the time NextStep is raised the session must be filled, the line connection given up and
  // the wait box closed, as the checks below require.
  ASSERT_TRUE(Until([&] { return !nextSteps.empty(); })) << BoxText();
  EXPECT_EQ(nextSteps, std::vector<engine::Component*>{w});
  const Session& s = GameInstance::Game->CurrentSession;
  EXPECT_EQ(s.UserID, "88");
  EXPECT_EQ(s.UserName, "acc");
  EXPECT_EQ(s.UserToken, "sessTok");
  EXPECT_EQ(s.UserIsAdult, 1);
  EXPECT_EQ(w->LineClient(), nullptr);
  EXPECT_EQ(BoxText(), "");

  // The same command 20 as the pre-game session's login line, colons gone from the launch values.
  std::vector<Bytes> received = peer.Packets();
  ASSERT_EQ(received.size(), 1u);
  Bytes session;
  // The observer copies the packet the pre-game handler builds. PacketDataSize cuts the copy to
  // the bytes in use, so its size can be compared with what came over the wire.
  PreGameTCPCmdHandler::PacketObserver = [&](const TCPOutPacket& p) {
    auto bytes = p.GetPacketBytes();
    session.assign(bytes.begin(), bytes.begin() + p.PacketDataSize());
  };
  auto* pregame = loop.scene().CreateObject("pregame")->AddComponent<PreGameTCPCmdHandler>();
  pregame->NewConnection();
  SocketConnectEventArgs connected;
  connected.Error = "Success";
  // The connect event is handed to the handler directly, so its login line is built without
  // waiting for a real connection to succeed.
  pregame->SocketConnect(*pregame->tcpClient, connected);
  queue_.Drain();
  pregame->CloseSocket(false);
  ASSERT_EQ(session.size(), received[0].size());
  // Only byte 6 up to the end of the header is blanked, in both packets. The length in bytes 0 to
  // 3, the command in 4 and 5 and the whole text must still match.
  Bytes window = received[0];
  for (std::size_t i = 6; i < static_cast<std::size_t>(TCPOutPacket::kHeaderSize); ++i) window[i] = session[i] = 0;  // check byte, time stamp
  EXPECT_EQ(window, session);
  EXPECT_EQ(std::string(received[0].begin() + TCPOutPacket::kHeaderSize, received[0].end()),
            "2024140842:u7:Tên:1700000:c1:tok");
  // The command sits after the length as two bytes, low byte first.
  EXPECT_EQ(received[0][4] | received[0][5] << 8, 20);
}

// All cases share one window, so each also shows that the failure before it left the list usable.
// The broken stream announces one byte where the command alone takes two.
TEST_F(UISelectServerTest, HandshakeFailuresShowTheirBoxAndKeepTheListUsable) {
  const std::string failed = "Lỗi đăng nhập / Kết nối tới máy chủ thất bại, xin hãy thử lại sau.";
  const std::string cut = "Lỗi đăng nhập / Kết nối tới máy chủ bị gián đoạn.";
  struct Case {
    const char* name;
    Bytes answer;  // empty: the peer closes after reading
    bool listening;
    std::string box;
  } cases[] = {
      {"wrong account", LineReply("-1:x"), true, "Lỗi đăng nhập / Tài khoản hoặc mật khẩu nhập vào không chính xác."},
      {"old client", LineReply("-2:x"), true, "Lỗi đăng nhập / Phiên bản Client đã cũ, hãy tiến hành cập nhật trước tiên."},
      {"three fields", LineReply("5:a:b"), true, failed},
      {"fourth not a number", LineReply("5:a:b:adult"), true, failed},
      {"two fields", LineReply("5:a"), true, failed},
      {"closed", {}, true, cut},
      {"broken stream", Bytes{1, 0, 0, 0, 20, 0}, true, cut},
      {"refused", {}, false, failed},
  };
  UISelectServer* w = Open(Reply(3, 1));
  ASSERT_NE(w, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LinePeer peer(c.answer);
    // The refused case dials a port with no listener. Its peer is built all the same but gets no
    // connection, so its packets are not checked.
    BuffServerInfo chosen = Server(5, 4, "127.0.0.1", c.listening ? peer.Port() : ClosedPort());
    w->ButtonServer_Click(&chosen);
    // The click puts up the connecting text at once, as the handshake test checks, so this wait
    // cannot end on the box left by the previous case.
    EXPECT_TRUE(Until([&] { return Box().Content != "Đang kết nối tới Server..."; }));
    EXPECT_EQ(BoxText(), c.box);
    EXPECT_TRUE(Box().ShowButtonOK);
    EXPECT_TRUE(nextSteps.empty());
    // An answer that fails at a later field, such as "5:a:b:adult", must not leave a half-filled
    // session behind.
    EXPECT_TRUE(GameInstance::Game->CurrentSession.UserID.empty());
    if (c.listening) {
      EXPECT_EQ(peer.Packets().size(), 1u);
    }
  }
  // Another server can be chosen after all that, on a fresh connection.
  LinePeer good(LineReply("9:acc:tok:0"));
  BuffServerInfo chosen = Server(6, 4, "127.0.0.1", good.Port());
  w->ButtonServer_Click(&chosen);
  EXPECT_TRUE(Until([&] { return !nextSteps.empty(); })) << BoxText();
}

// Holds back a close event until its connection has been replaced, then lets it run. If the window
// still listened to the old connection, the cut-connection box would appear over the new attempt.
TEST_F(UISelectServerTest, AReleasedConnectionsLateEventsAreDropped) {
  UISelectServer* w = Open(Reply(3, 1));
  ASSERT_NE(w, nullptr);
  LinePeer closing({});  // reads the login line, then closes: connect, then close
  BuffServerInfo first = Server(5, 4, "127.0.0.1", closing.Port());
  const int before = queued_;
  w->ButtonServer_Click(&first);
  // StepUntil is used without draining, so the events stay in the queue and are only counted.
  ASSERT_TRUE(engine::testsupport::StepUntil(loop, [&] { return queued_ >= before + 1; }));
  queue_.Drain();  // the connect: the line goes out
  // The second event is the close by the peer. It stays queued on purpose and is run only by the
  // Until after the second click.
  ASSERT_TRUE(engine::testsupport::StepUntil(loop, [&] { return queued_ >= before + 2; })) << "the close is queued";

  // Chosen again before the close is handled: the first connection is released.
  LinePeer good(LineReply("9:acc:tok:0"));
  BuffServerInfo second = Server(6, 4, "127.0.0.1", good.Port());
  int cutBoxes = 0;
  // Counts each time the cut text is shown, since a box that was shown and then replaced would not
  // appear in the final BoxText.
  Box().Shown.Subscribe([&](const UI::MessageBox::UIMessageBox& b) { cutBoxes += b.Content.find("gián đoạn") != std::string::npos; });
  w->ButtonServer_Click(&second);
  ASSERT_TRUE(Until([&] { return !nextSteps.empty(); })) << BoxText();
  EXPECT_EQ(cutBoxes, 0);
  EXPECT_EQ(BoxText(), "");
}

}  // namespace
}  // namespace game

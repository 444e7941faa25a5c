// The socket client against the stand-in game server (tools/devserver/gameserver.py) on loopback.

#include "net/TCPClient.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "net/DataHelper.h"
#include "net/NetTestSupport.h"
#include "net/StandInServer.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/CodecRecords.pb.h"

namespace game {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using json = nlohmann::json;
using enum TCPGameServerCmds;
using testing::kWait;
using testing::ReadFile;
using testing::WaitUntil;
using Events = std::vector<SocketConnectEventArgs>;

// Hand-made (src/net/testdata/wire_vectors.json): seed 0xBEEF with the default salt gives this
// key; v 0x12345678 gives offset 0x1234 ^ 0x5678.
constexpr std::uint16_t kOffset = 17484;
constexpr SessionData::Key kKey = {0x42, 0x23, 0xbd, 0xd5, 0x98, 0x33, 0x4e, 0xb3};

// What the wire carries for a packet: its bytes under the connection's key.
std::string Scrambled(const TCPOutPacket& packet) {
  auto bytes = packet.GetPacketBytes();
  std::string out(bytes.begin(), bytes.begin() + packet.PacketDataSize());
  // The key starts again at its first byte for each packet, so scrambled packets can simply be
  // joined. Byte 9 of a packet uses key byte 9 % 8 = 1, which is 0x23.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(out[i] ^ kKey[i % kKey.size()]);
  return out;
}

// The client's events, collected on its I/O thread.
class EventLog {
 public:
  // The callback keeps a pointer to this log and runs on the I/O thread. The log must therefore
  // outlive the client, which is why the tests declare it first.
  void Listen(TCPClient& client) {
    client.AddSocketConnect([this](TCPClient&, const SocketConnectEventArgs& e) {
      std::lock_guard lock(mutex_);
      events_.push_back(e);
      changed_.notify_all();
    });
  }
  // True as soon as n or more events are logged. Tests also expect false from it: it then waits
  // out the whole limit, which shows that no further event came in that time.
  bool WaitForCount(std::size_t n, std::chrono::milliseconds limit = kWait) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return events_.size() >= n; });
  }
  // Searches the whole log, so an event that came before the call counts too.
  bool WaitForType(NetSocketTypes type) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kWait, [&] {
      for (auto& e : events_)
        if (e.NetSocketType == type) return true;
      return false;
    });
  }
  // Returns a copy, so a test can compare events while the I/O thread may still add some.
  Events Snapshot() {
    std::lock_guard lock(mutex_);
    return events_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  Events events_;
};

// "CONN Success, CMD 138 [a|b], CLOSE Success": what a failed comparison shows.
std::string Describe(const Events& events) {
  // Indexed by the numeric value of NetSocketTypes, so the order here has to match the enum.
  // Values outside 0 to 4 print as "?".
  static const char* names[] = {"CONN", "SEND", "RECV", "CLOSE", "CMD"};
  std::ostringstream out;
  for (auto& e : events) {
    if (out.tellp() > 0) out << ", ";
    int type = static_cast<int>(e.NetSocketType);
    out << (type >= 0 && type < 5 ? names[type] : "?") << " " << e.Error;
    if (e.NetSocketType == NetSocketTypes::SOCKT_CMD) {
      out << " " << e.CmdID << " [";
      for (std::size_t i = 0; i < e.fields.size(); ++i) out << (i ? "|" : "") << e.fields[i];
      out << "] " << e.bytesData.size() << "B";
    }
  }
  return out.str();
}

::testing::AssertionResult Is(const SocketConnectEventArgs& e, NetSocketTypes type, const std::string& error) {
  // The type alone is not enough: a successful and a failed connect both arrive as SOCKET_CONN and
  // differ only in Error.
  if (e.NetSocketType == type && e.Error == error) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "event is " << Describe({e});
}

// Connects and waits until the client has taken the offset and key the server sent, so that the
// key and offset of every packet made from here on are known.
::testing::AssertionResult ConnectReady(TCPClient& client, EventLog& events, const testing::StandInServer& server) {
  if (!client.Connect("127.0.0.1", server.Port())) return ::testing::AssertionFailure() << "Connect refused";
  if (!events.WaitForCount(1)) return ::testing::AssertionFailure() << "no connect event";
  if (auto first = Is(events.Snapshot().front(), NetSocketTypes::SOCKET_CONN, "Success"); !first) return first;
  // The "Success" event is raised before any byte has been handled, so offset and key come later.
  // A packet made in between could carry the wrong offset or be scrambled under another key.
  if (!WaitUntil([&] { return client.Session().CmdOffset() == kOffset && client.Session().CurrentKey() == kKey; }))
    return ::testing::AssertionFailure() << "offset " << client.Session().CmdOffset() << " and key never matched";
  return ::testing::AssertionSuccess();
}

TEST(TCPClientLoopbackTest, ConnectsTakesOffsetAndKeyAndDispatchesWhatFollows) {
  // The text splits at its three colons into four fields, the last two empty; they must be kept.
  testing::StandInServer server(R"({"on_connect": [{"cmd": 138, "text": "Tiền vàng:-5::"}]})");
  ASSERT_TRUE(server.Start());
  EventLog events;
  TCPClient client;
  events.Listen(client);
  // Set before Connect, because the I/O thread reads it when it starts the timer.
  client.connectTimeout = 2s;
  ASSERT_TRUE(ConnectReady(client, events, server));
  ASSERT_TRUE(events.WaitForCount(2));
  EXPECT_FALSE(client.Connect("127.0.0.1", server.Port()));  // connected already

  // 21 and 24 were consumed: the next event is the command after them, its offset taken off.
  auto seen = events.Snapshot();
  ASSERT_EQ(seen.size(), 2u) << Describe(seen);
  EXPECT_EQ(seen[0].RemoteEndPoint, "127.0.0.1:" + std::to_string(server.Port()));
  ASSERT_TRUE(Is(seen[1], NetSocketTypes::SOCKT_CMD, "Success"));
  EXPECT_EQ(seen[1].CmdID, 138);
  EXPECT_EQ(seen[1].fields, (std::vector<std::string>{"Tiền vàng", "-5", "", ""}));

  // Data arrived, so the connect time-out must not fire any more.
  EXPECT_FALSE(events.WaitForCount(3, client.connectTimeout + 1s));
  EXPECT_TRUE(client.Connected());
  client.Destroy();
  // Destroy closes without raising anything, so the count stays at the connect event and the one
  // command.
  EXPECT_EQ(events.Snapshot().size(), 2u) << Describe(events.Snapshot());
}

TEST(TCPClientLoopbackTest, ThousandPacketsBackToBackArriveByteExactAndInOrder) {
  testing::StandInServer server;
  ASSERT_TRUE(server.Start());
  EventLog events;
  TCPClient client;
  events.Listen(client);
  ASSERT_TRUE(ConnectReady(client, events, server));

  // Ids below and above 101 and negative ones; sizes from empty to the largest payload.
  const std::int16_t ids[] = {23, 100, 101, 138, 30000, -2};
  std::mt19937 random(5);
  std::string expected;
  std::vector<int> sentIds;
  for (int i = 0; i < 1000; ++i) {
    // Packet 500 has the largest payload, and as 500 % 7 is 3 the rule for empty payloads does not
    // compete for it. Every seventh packet is empty, the rest have 0 to 2999 bytes.
    std::size_t size = i == 500 ? TCPOutPacket::kMaxPayloadSize : i % 7 == 0 ? 0 : random() % 3000;
    std::vector<std::uint8_t> payload(size);
    for (auto& b : payload) b = static_cast<std::uint8_t>(random());
    std::int16_t id = ids[i % std::size(ids)];
    auto packet = TCPOutPacket::MakeTCPOutPacket(client.OutPacketPool(), payload, 0, static_cast<int>(size), id);
    ASSERT_TRUE(packet->HasBytes());
    // The key stays the same after ConnectReady, so the expected stream can be built here while
    // earlier packets are already being sent.
    expected += Scrambled(*packet);
    sentIds.push_back(id);
    ASSERT_TRUE(client.SendData(packet)) << i;
  }

  // Waits for at least the expected size; the full comparison below then catches extra bytes as
  // well as wrong ones.
  ASSERT_TRUE(WaitUntil([&] { return server.Record().size() >= expected.size(); }, 10s))
      << server.Record().size() << " of " << expected.size() << " bytes arrived";
  std::string got = server.Record();
  // With both ends given, the search stops at the shorter string, so a missing tail shows as a
  // first difference at got.size().
  auto diff = std::mismatch(got.begin(), got.end(), expected.begin(), expected.end());
  EXPECT_TRUE(got == expected) << "first difference at byte " << (diff.first - got.begin()) << " of " << got.size();

  // The server's own reading: every check byte and offset fitted, in the order sent.
  ASSERT_TRUE(WaitUntil([&] { return server.Received().size() >= 1000; }));
  auto received = server.Received();
  ASSERT_EQ(received.size(), 1000u);
  for (std::size_t i = 0; i < received.size(); ++i) {
    EXPECT_EQ(received[i]["cmd"], sentIds[i]) << i;
    EXPECT_EQ(received[i]["stale"], false) << i;
  }
  client.Destroy();
  // Only the connect event is there: successful sends raise none.
  EXPECT_EQ(events.Snapshot().size(), 1u) << Describe(events.Snapshot());
}

TEST(TCPClientLoopbackTest, TextAndRecordCommandsArriveIntact) {
  // The replies hang on command 105, the one this test sends, so nothing but the connect event
  // comes before SendData. The connect and four replies make the five events awaited.
  testing::StandInServer server(R"({"replies": {"105": [
      {"cmd": 138, "text": "1000:-5:Tiền vàng"},
      {"cmd": 131, "record": "SCModGoods",
       "fields": {"State": 1, "ModType": 2, "ID": -7, "Site": 4, "Count": 99, "BagIndex": 3}},
      {"cmd": 65, "text": "a::b:"},
      {"cmd": 30, "hex": ""}]}})");
  ASSERT_TRUE(server.Start());
  EventLog events;
  TCPClient client;
  events.Listen(client);
  ASSERT_TRUE(ConnectReady(client, events, server));
  ASSERT_TRUE(
      client.SendData(TCPOutPacket::MakeTCPOutPacket(client.OutPacketPool(), "đồng bộ:1", CmdId(CMD_SYNC_TIME))));

  ASSERT_TRUE(events.WaitForCount(5)) << Describe(events.Snapshot());
  auto seen = events.Snapshot();
  ASSERT_EQ(seen.size(), 5u) << Describe(seen);
  for (int i = 1; i < 5; ++i) ASSERT_TRUE(Is(seen[i], NetSocketTypes::SOCKT_CMD, "Success"));
  EXPECT_EQ(seen[1].CmdID, 138);
  EXPECT_EQ(seen[1].fields, (std::vector<std::string>{"1000", "-5", "Tiền vàng"}));
  EXPECT_EQ(seen[2].CmdID, 131);
  // Tags 1, 2, 3, 5, 6, 7 as varints; -7 as a ten-byte varint.
  const std::vector<std::uint8_t> golden = {0x08, 0x01, 0x10, 0x02, 0x18, 0xf9, 0xff, 0xff, 0xff, 0xff, 0xff,
                                            0xff, 0xff, 0xff, 0x01, 0x28, 0x04, 0x30, 0x63, 0x38, 0x03};
  // Each key byte is the tag times 8: 0x18 is tag 3 and 0x28 is tag 5. The low seven bits of -7
  // are 0x79, and the continuation bit makes that 0xf9. The count 99 is 0x63.
  EXPECT_EQ(seen[2].bytesData, golden);
  auto record = DataHelper::BytesToObject<SCModGoods>(seen[2].bytesData, 0, static_cast<int>(seen[2].bytesData.size()));
  ASSERT_TRUE(record);
  EXPECT_EQ(record->id(), -7);
  EXPECT_EQ(record->count(), 99);
  // The record was sent without this field, so it must read as absent and not merely as false.
  EXPECT_FALSE(record->has_isusing());
  EXPECT_EQ(seen[3].CmdID, 65);
  // Empty fields in the middle and at the end both survive: three colons give four fields.
  EXPECT_EQ(seen[3].fields, (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(seen[4].CmdID, 30);
  EXPECT_TRUE(seen[4].bytesData.empty());

  auto received = server.Received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0]["cmd"], 105);
  EXPECT_EQ(received[0]["stale"], false);  // read under the key and offset the server sent
  EXPECT_EQ(received[0]["text"], "đồng bộ:1");
}

TEST(TCPClientLoopbackTest, SilentServerGivesSuccessThenConnectFailAndIsDropped) {
  testing::StandInServer server("", /*silent=*/true);
  ASSERT_TRUE(server.Start());
  EventLog events;
  TCPClient client;
  events.Listen(client);
  // The socket connects, which gives the first event, but no byte follows. The state is still
  // Connected when the timer fires after 300 ms, and that gives the second.
  client.connectTimeout = 300ms;
  ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));
  ASSERT_TRUE(events.WaitForCount(2)) << Describe(events.Snapshot());
  ASSERT_TRUE(server.WaitForEvent("closed"));  // the client dropped the socket
  // No wait is needed: Close clears the flag before the event that was just awaited is raised.
  EXPECT_FALSE(client.Connected());
  EXPECT_FALSE(client.SendData(TCPOutPacket::MakeTCPOutPacket(client.OutPacketPool(), "1", CmdId(CMD_LOG_OUT))));
  client.Destroy();
  auto seen = events.Snapshot();
  ASSERT_EQ(seen.size(), 2u) << Describe(seen);
  EXPECT_TRUE(Is(seen[0], NetSocketTypes::SOCKET_CONN, "Success"));
  EXPECT_TRUE(Is(seen[1], NetSocketTypes::SOCKET_CONN, "Connect Fail"));
}

TEST(TCPClientLoopbackTest, DropInsideAPacketGivesOneCloseAndThePartialPacketIsNeverDispatched) {
  testing::StandInServer server(R"({"on_connect": [{"cmd": 138, "text": "whole"},
                                        {"cmd": 139, "text": "half of this", "cut": true}]})");
  ASSERT_TRUE(server.Start());
  EventLog events;
  TCPClient client;
  events.Listen(client);
  ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));
  // Waits by type, since the close comes after a command event and a count would not say which
  // event ended the wait.
  ASSERT_TRUE(events.WaitForType(NetSocketTypes::SOCKET_CLOSE)) << Describe(events.Snapshot());
  client.Destroy();  // nothing is in flight after it
  auto seen = events.Snapshot();
  // The connect, the whole packet and the close. The bytes of the cut packet stay in the
  // reassembler and must not show up as a command.
  ASSERT_EQ(seen.size(), 3u) << Describe(seen);
  EXPECT_TRUE(Is(seen[0], NetSocketTypes::SOCKET_CONN, "Success"));
  EXPECT_TRUE(Is(seen[1], NetSocketTypes::SOCKT_CMD, "Success"));
  EXPECT_EQ(seen[1].CmdID, 138);
  EXPECT_EQ(seen[1].fields, std::vector<std::string>{"whole"});
  EXPECT_TRUE(Is(seen[2], NetSocketTypes::SOCKET_CLOSE, "Success"));
}

TEST(TCPClientLoopbackTest, SendDataOnADroppedClientReturnsFalseAndRaisesNothing) {
  testing::StandInServer server(R"({"on_connect": [{"cmd": 139, "text": "half of this", "cut": true}]})");
  ASSERT_TRUE(server.Start());
  EventLog events;
  TCPClient client;
  events.Listen(client);
  ASSERT_TRUE(ConnectReady(client, events, server));
  ASSERT_TRUE(events.WaitForType(NetSocketTypes::SOCKET_CLOSE)) << Describe(events.Snapshot());
  ASSERT_TRUE(WaitUntil([&] { return !client.Connected(); }));
  EXPECT_FALSE(client.SendData(TCPOutPacket::MakeTCPOutPacket(client.OutPacketPool(), "1", CmdId(CMD_LOG_OUT))));
  // Both closed_ and connectStarted_ stay set, so Connect refuses before it posts anything.
  EXPECT_FALSE(client.Connect("127.0.0.1", server.Port()));  // a dropped client is replaced, never reused
  client.Destroy();
  auto seen = events.Snapshot();
  // The connect and the close only: neither the refused send nor the refused connect adds an
  // event.
  ASSERT_EQ(seen.size(), 2u) << Describe(seen);
  EXPECT_TRUE(Is(seen[1], NetSocketTypes::SOCKET_CLOSE, "Success"));
}

TEST(TCPClientLoopbackTest, WritesQueuedBeforeDisconnectIncludingTheLogoutReachTheServer) {
  testing::StandInServer server;
  ASSERT_TRUE(server.Start());
  EventLog events;
  TCPClient client;
  events.Listen(client);
  ASSERT_TRUE(ConnectReady(client, events, server));

  std::string expected;
  std::vector<std::uint8_t> filler(4000, 0x5a);
  // These payloads come to 50 times 4000, or 200000 bytes, sent without waiting, so Disconnect can
  // find writes still queued.
  for (int i = 0; i < 50; ++i) {
    auto packet = TCPOutPacket::MakeTCPOutPacket(client.OutPacketPool(), filler, 0, static_cast<int>(filler.size()), 30000);
    expected += Scrambled(*packet);
    ASSERT_TRUE(client.SendData(packet));
  }
  auto logout = TCPOutPacket::MakeTCPOutPacket(client.OutPacketPool(), "10001:thoát", CmdId(CMD_LOG_OUT));
  expected += Scrambled(*logout);
  ASSERT_TRUE(client.SendData(logout));
  // Posted after the 51 sends, and posted work runs in order on the single I/O thread, so all of
  // them are in the queue before the disconnect is handled.
  client.Disconnect(TCPClient::DisconnectHow::Receive);  // as the game session does
  // Refused at once, because Disconnect clears connected_ on the calling thread. The exact
  // comparison below also shows that none of its bytes went out.
  EXPECT_FALSE(client.SendData(TCPOutPacket::MakeTCPOutPacket(client.OutPacketPool(), "1", CmdId(CMD_LOG_OUT))));

  ASSERT_TRUE(server.WaitForEvent("closed"));  // the client closed once its writes were out
  EXPECT_TRUE(server.Record() == expected) << server.Record().size() << " of " << expected.size() << " bytes";
  auto received = server.Received();
  ASSERT_EQ(received.size(), 51u);
  for (auto& packet : received) EXPECT_EQ(packet["stale"], false);
  EXPECT_EQ(received.back()["cmd"], 22);
  EXPECT_EQ(received.back()["text"], "10001:thoát");
  client.Destroy();
  EXPECT_EQ(events.Snapshot().size(), 1u) << Describe(events.Snapshot());  // Disconnect raises nothing
}

TEST(TCPClientLoopbackTest, RefusedConnectGivesOneConnectFailAndNothingAfter) {
  // A port bound but not listening refuses connections, and stays ours for the test.
  const testing::LoopbackSocket holder = testing::BindLoopback(0);
  ASSERT_GE(holder.fd, 0);

  EventLog events;
  TCPClient client;
  events.Listen(client);
  client.connectTimeout = 2s;
  ASSERT_TRUE(client.Connect("127.0.0.1", holder.port));
  ASSERT_TRUE(events.WaitForCount(1));
  // The failed connect's time-out must not raise a second event.
  EXPECT_FALSE(events.WaitForCount(2, client.connectTimeout + 1s));
  // A failed attempt uses the client up; a retry needs a new one.
  EXPECT_FALSE(client.Connect("127.0.0.1", holder.port));
  client.Destroy();
  close(holder.fd);
  auto seen = events.Snapshot();
  ASSERT_EQ(seen.size(), 1u) << Describe(seen);
  EXPECT_TRUE(Is(seen[0], NetSocketTypes::SOCKET_CONN, "Connect Fail"));
}

TEST(TCPClientLoopbackTest, ADestroyThatGivesUpWaitingLeavesTheLateCloseNothingOfItsOwn) {
  // A peer that never accepts and takes in 4 KiB: the writes below stay in flight.
  const testing::LoopbackSocket listener = testing::BindLoopback(1, 4096);
  ASSERT_GE(listener.fd, 0);

  EventLog events;
  // Held by pointer so that the test can destroy the client at a chosen point, before the
  // listening socket is closed.
  auto client = std::make_unique<TCPClient>();
  events.Listen(*client);
  // Both limits lie far beyond the 5 s that Destroy waits. With a shorter one, a time-out could
  // close the client first and run the callback too early.
  client->connectTimeout = 60s;
  client->sendTimeout = 60s;
  ASSERT_TRUE(client->Connect("127.0.0.1", listener.port));
  // The system completes the handshake for a listening socket without an accept, so "Success"
  // arrives although nobody takes the connection.
  ASSERT_TRUE(events.WaitForCount(1));
  ASSERT_TRUE(Is(events.Snapshot().front(), NetSocketTypes::SOCKET_CONN, "Success"));
  std::vector<std::uint8_t> filler(100000, 0x5a);
  for (int i = 0; i < 100; ++i)  // 10 MB, more than both sockets hold
    ASSERT_TRUE(client->SendData(
        TCPOutPacket::MakeTCPOutPacket(client->OutPacketPool(), filler, 0, static_cast<int>(filler.size()), 30000)));

  // Holds the I/O thread inside the close that Destroy posts, past Destroy's wait.
  std::promise<void> release;
  // The callback becomes a std::function, which needs something copyable. A plain future can only
  // be moved, so a shared one is captured by value.
  std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> held{false};
  // With a write in flight this does not close yet; it only stores the callback. The close that
  // Destroy posts then runs it and blocks there, before the promise Destroy waits on is set.
  client->CloseAfterWrites([&held, released] {
    held = true;
    released.wait();
  });
  auto start = std::chrono::steady_clock::now();
  client->Destroy();
  // Shows that Destroy waited its full 5 s and gave up, instead of returning because the close had
  // finished.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 5s);
  // The callback had begun by the time Destroy returned, so the close really was under way when
  // the wait ended.
  EXPECT_TRUE(held);
  // The close now goes on to set the promise, which it shares with the Destroy call that has
  // already returned.
  release.set_value();  // the close finishes after Destroy has returned
  // The destructor calls Destroy again, which finds the I/O context stopped and returns, and then
  // joins. That must happen here: held, which the callback refers to, is declared after client and
  // would otherwise be destroyed before it.
  client.reset();       // joins
  close(listener.fd);
}

}  // namespace
}  // namespace game

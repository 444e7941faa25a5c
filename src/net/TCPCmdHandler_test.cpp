/*
 * Checks the command table and the dispatch built on it. Packets go through ProcessServerCmd into
 * a RecordingTarget, whose recorded events are then compared with what the table or a fixed
 * expectation says. The table tests walk all entries and also pin chosen commands by hand, while
 * the handler tests cover odd payloads and the arrival stamp. Tests that provoke logged errors
 * turn the log's echo off first and on again at the end.
 */
#include "net/TCPCmdHandler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "net/CommandTable.h"
#include "net/NetTestSupport.h"
#include "net/TCPGameServerCmds.h"

namespace game {
namespace {

using testing::RecordingTarget;
using enum TCPGameServerCmds;

// The span points at the caller's characters without copying them. The string literals passed here
// live for the whole program, and string_view leaves their terminating zero out of the size.
std::span<const std::uint8_t> Bytes(std::string_view s) {
  return std::span(reinterpret_cast<const std::uint8_t*>(s.data()), s.size());
}

TEST(CommandTableTest, SortedUniqueAndEveryIdDispatchedByItsKind) {
  engine::Log::SetEcho(false);
  auto table = CommandTable();
  EXPECT_EQ(table.size(), 300u);
  std::set<std::string> names;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (i) {
      // Strictly less, so one comparison proves both the order and the uniqueness of the ids.
      EXPECT_LT(table[i - 1].id, table[i].id);
    }
    EXPECT_TRUE(names.insert(table[i].name).second) << table[i].name;
    // Compares addresses: the lookup must return the table's own entry, not just an equal one.
    EXPECT_EQ(FindCommand(table[i].id), &table[i]);
  }
  EXPECT_EQ(static_cast<int>(TCPGameServerCmds::CMD_SPR_MOVE), 107);
  // Every id reaches its target as its kind says: two fields suit both text kinds.
  for (const auto& c : table) {
    RecordingTarget target;
    EXPECT_TRUE(TCPCmdHandler::ProcessServerCmd(target, c.id, Bytes("a:b")));
    switch (c.received) {
      case PayloadKind::None:
      case PayloadKind::Session:
        EXPECT_TRUE(target.events.empty()) << c.name;
        break;
      case PayloadKind::Line:
      case PayloadKind::Text:
        // ASSERT rather than EXPECT, because the next lines index events[0] and must not run on an
        // empty list.
        ASSERT_EQ(target.events.size(), 1u) << c.name;
        EXPECT_EQ(target.events[0].fields, (std::vector<std::string>{"a", "b"})) << c.name;
        EXPECT_TRUE(target.events[0].bytesData.empty());
        break;
      case PayloadKind::Bytes:
        ASSERT_EQ(target.events.size(), 1u) << c.name;
        // The same "a:b" stays three raw bytes here; the colon is not treated as a separator.
        EXPECT_EQ(target.events[0].bytesData.size(), 3u) << c.name;
        EXPECT_TRUE(target.events[0].fields.empty());
        break;
    }
    if (!target.events.empty()) {
      EXPECT_EQ(target.events[0].CmdID, c.id);
      EXPECT_EQ(target.events[0].NetSocketType, NetSocketTypes::SOCKT_CMD);
      EXPECT_EQ(target.events[0].Error, "Success");
      EXPECT_EQ(target.events[0].RemoteEndPoint, "127.0.0.1:4503");
    }
  }
  // The loop above takes the expected kind from the table itself, so a wrong kind there would
  // still pass. These rows state the kinds independently.
  struct Kind {
    TCPGameServerCmds cmd;
    PayloadKind kind;
  } kinds[] = {{CMD_LOGIN_ON1, PayloadKind::Line},
               {CMD_LOGIN_ON2, PayloadKind::Line},
               {CMD_NTF_CMD_BASE_ID, PayloadKind::Session},
               {CMD_NTF_CMD_GENERATE_KEY, PayloadKind::Session},
               {CMD_LOG_OUT, PayloadKind::None},
               {CMD_INIT_GAME, PayloadKind::Bytes},
               {CMD_RB_SHOW_INPUTITEMS, PayloadKind::Bytes},
               {CMD_RB_SHOW_INPUTEQUIPANDMATERIALS, PayloadKind::Bytes},
               {CMD_SYNC_TIME, PayloadKind::Text}};
  for (const auto& k : kinds) EXPECT_EQ(FindCommand(CmdId(k.cmd))->received, k.kind) << CmdId(k.cmd);
  EXPECT_EQ(CommandName(50016), "CMD_RB_INVITETOTEAM");
  // An id without an entry is named by its decimal digits, which keeps the log line for unknown
  // packets useful.
  EXPECT_EQ(CommandName(12345), "12345");
  engine::Log::SetEcho(true);
}

TEST(CommandTableTest, HandledByNamesEachReceivedCommandsConsumer) {
  struct Row {
    TCPGameServerCmds cmd;
    HandledBy by;
  } rows[] = {{CMD_SPR_CLIENTHEART, HandledBy::RouterAndPreGame}, {CMD_INIT_GAME, HandledBy::RouterAndPreGame},
              {CMD_SYNC_TIME, HandledBy::RouterAndPreGame},       {CMD_SPR_PUSH_VERSION, HandledBy::RouterAndPreGame},
              {CMD_SPR_LEAVE, HandledBy::Router},                 {CMD_NEW_OBJECTS, HandledBy::Router},
              {CMD_RB_INVITETOTEAM, HandledBy::Router},           {CMD_ROLE_LIST, HandledBy::PreGame},
              {CMD_LOGIN_ON, HandledBy::Session},                 {CMD_LOGIN_ON2, HandledBy::LineLogin},
              {CMD_LOG_OUT, HandledBy::None},                     {CMD_NTF_CMD_BASE_ID, HandledBy::None}};
  // The lookup result is used without a null check, so a row may only name a command that is in
  // the table.
  for (const auto& r : rows) EXPECT_EQ(FindCommand(CmdId(r.cmd))->handledBy, r.by) << CmdId(r.cmd);
  // A consumer only for what is received, and every received command has one except the
  // connection's own.
  for (const auto& c : CommandTable()) {
    bool received = c.received != PayloadKind::None && c.received != PayloadKind::Session;
    // Comparing the two truth values checks both directions at once: a consumer without a received
    // payload fails, and so does a received payload without a consumer.
    EXPECT_EQ(c.handledBy != HandledBy::None, received) << c.name;
    if (RoutedByGameScreen(c.handledBy)) {
      EXPECT_TRUE(c.received == PayloadKind::Text || c.received == PayloadKind::Bytes) << c.name;
    }
  }
}

// Seven packets go in and five events come out. The one-field line and the unknown id 12345 leave
// nothing, so events[3] belongs to the fifth packet and events[4] to the seventh.
TEST(TCPCmdHandlerTest, FieldsLinesAndEmptyPayloads) {
  engine::Log::SetEcho(false);
  RecordingTarget t;
  TCPCmdHandler::ProcessServerCmd(t, CmdId(CMD_SYNC_TIME), Bytes(""));
  TCPCmdHandler::ProcessServerCmd(t, CmdId(CMD_SYNC_TIME), Bytes("a::b:"));
  TCPCmdHandler::ProcessServerCmd(t, CmdId(CMD_NEW_OBJECTS), Bytes(""));
  TCPCmdHandler::ProcessServerCmd(t, CmdId(CMD_LOGIN_ON2), Bytes("only"));  // a line needs two fields
  TCPCmdHandler::ProcessServerCmd(t, CmdId(CMD_LOGIN_ON2), Bytes("0:ok"));
  TCPCmdHandler::ProcessServerCmd(t, 12345, Bytes("x"));  // not in the table
  TCPCmdHandler::ProcessServerCmd(t, CmdId(CMD_SYNC_TIME), Bytes("\xff:b"));  // bad UTF-8 is replaced
  ASSERT_EQ(t.events.size(), 5u);
  // Empty text is one empty field, not an empty list. In the next check three colons give four
  // fields, the last one empty.
  EXPECT_EQ(t.events[0].fields, (std::vector<std::string>{""}));
  EXPECT_EQ(t.events[1].fields, (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_TRUE(t.events[2].bytesData.empty());
  EXPECT_EQ(t.events[2].CmdID, CmdId(CMD_NEW_OBJECTS));
  EXPECT_EQ(t.events[3].fields, (std::vector<std::string>{"0", "ok"}));
  // The byte 0xFF cannot occur in UTF-8; it becomes U+FFFD, encoded as EF BF BD, and the colon
  // after it still separates.
  EXPECT_EQ(t.events[4].fields, (std::vector<std::string>{"\xEF\xBF\xBD", "b"}));
  engine::Log::SetEcho(true);
}

TEST(TCPCmdHandlerTest, EachCommandCarriesItsArrivalOnTheMonotonicClock) {
  engine::ManualClock clock;
  engine::ScopedClock installed(clock);
  // 1234567 microseconds are 1234.567 ms, which the cast cuts to 1234. After 40 ms more the clock
  // stands at 1274.567, hence 1274.
  clock.Advance(std::chrono::microseconds(1234567));
  RecordingTarget t;
  TCPCmdHandler::ProcessServerCmd(t, CmdId(CMD_SPR_CHECK), Bytes("1:2"));
  clock.Advance(std::chrono::milliseconds(40));
  TCPCmdHandler::ProcessServerCmd(t, CmdId(CMD_NEW_OBJECTS), Bytes("x"));
  ASSERT_EQ(t.events.size(), 2u);
  EXPECT_EQ(t.events[0].ArrivalMillis, 1234);
  EXPECT_EQ(t.events[1].ArrivalMillis, 1274);
}

}  // namespace
}  // namespace game

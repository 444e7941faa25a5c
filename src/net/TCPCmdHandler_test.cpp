#include "net/TCPCmdHandler.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Log.h"
#include "net/CommandTable.h"
#include "net/NetTestSupport.h"

namespace game {
namespace {

using testing::RecordingTarget;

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
      EXPECT_LT(table[i - 1].id, table[i].id);
    }
    EXPECT_TRUE(names.insert(table[i].name).second) << table[i].name;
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
        ASSERT_EQ(target.events.size(), 1u) << c.name;
        EXPECT_EQ(target.events[0].fields, (std::vector<std::string>{"a", "b"})) << c.name;
        EXPECT_TRUE(target.events[0].bytesData.empty());
        break;
      case PayloadKind::Bytes:
        ASSERT_EQ(target.events.size(), 1u) << c.name;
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
  struct Kind {
    int id;
    PayloadKind kind;
  } kinds[] = {{1, PayloadKind::Line},     {20, PayloadKind::Line},      {21, PayloadKind::Session},
               {24, PayloadKind::Session}, {22, PayloadKind::None},      {104, PayloadKind::Bytes},
               {50078, PayloadKind::Bytes}, {50079, PayloadKind::Bytes}, {105, PayloadKind::Text}};
  for (const auto& k : kinds) EXPECT_EQ(FindCommand(k.id)->received, k.kind) << k.id;
  EXPECT_EQ(CommandName(50016), "CMD_RB_INVITETOTEAM");
  EXPECT_EQ(CommandName(12345), "12345");
  engine::Log::SetEcho(true);
}

TEST(TCPCmdHandlerTest, FieldsLinesAndEmptyPayloads) {
  engine::Log::SetEcho(false);
  RecordingTarget t;
  TCPCmdHandler::ProcessServerCmd(t, 105, Bytes(""));
  TCPCmdHandler::ProcessServerCmd(t, 105, Bytes("a::b:"));
  TCPCmdHandler::ProcessServerCmd(t, 30, Bytes(""));
  TCPCmdHandler::ProcessServerCmd(t, 20, Bytes("only"));  // a line needs two fields
  TCPCmdHandler::ProcessServerCmd(t, 20, Bytes("0:ok"));
  TCPCmdHandler::ProcessServerCmd(t, 12345, Bytes("x"));  // not in the table
  TCPCmdHandler::ProcessServerCmd(t, 105, Bytes("\xff:b"));  // bad UTF-8 is replaced
  ASSERT_EQ(t.events.size(), 5u);
  EXPECT_EQ(t.events[0].fields, (std::vector<std::string>{""}));
  EXPECT_EQ(t.events[1].fields, (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_TRUE(t.events[2].bytesData.empty());
  EXPECT_EQ(t.events[2].CmdID, 30);
  EXPECT_EQ(t.events[3].fields, (std::vector<std::string>{"0", "ok"}));
  EXPECT_EQ(t.events[4].fields, (std::vector<std::string>{"\xEF\xBF\xBD", "b"}));
  engine::Log::SetEcho(true);
}

}  // namespace
}  // namespace game

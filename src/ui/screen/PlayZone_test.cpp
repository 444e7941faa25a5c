#include "ui/screen/PlayZone.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/TestSupport.h"
#include "net/NetTestSupport.h"
#include "net/TCPCmdHandler.h"
#include "net/handlers/CommandRegistry.h"
#include "net/handlers/ReplayTestSupport.h"
#include "net/proto/CompanionRecords.pb.h"
#include "net/proto/WorldRecords.pb.h"
#include "ui/hud/UIRolePart_PingInfo.h"
#include "world/SceneTestSupport.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

// The game screen routing to a registry of the test's own.
struct Routed : Replay {
  CommandRegistry cases;
  Routed() { w.zone->Commands = &cases; }
};

std::string Entry(const PetDataMini& p) {
  std::string bytes = p.SerializeAsString();
  return std::string(1, '\x0A') + static_cast<char>(bytes.size()) + bytes;
}

TEST(PlayZoneRouterTest, AnyCommandResetsTheUnansweredPings) {
  Routed r;
  r.cases.OnFields(CMD_RB_DEL_PET, FieldRule::Exactly(1), [](PlayZone&, const FieldView& f) { f.Number(0); });
  struct Case {
    const char* what;
    TCPGameServerCmds cmd;
    std::string_view payload;
  } cases[] = {{"with a case", CMD_RB_DEL_PET, "7"},
               {"failing its case", CMD_RB_DEL_PET, "x"},
               {"without a case", CMD_SPR_LEAVE, "1:2"},
               {"binary without a case", CMD_NEW_OBJECTS, "\x01"}};
  for (const auto& c : cases) {
    PlayZone::InWaitPingCount = 5;
    r.Receive(c.cmd, c.payload);
    EXPECT_EQ(PlayZone::InWaitPingCount, 0) << c.what;
  }
  PlayZone::InWaitPingCount = 5;
  SocketConnectEventArgs unknown;
  unknown.CmdID = 12345;
  r.Deliver(unknown);
  EXPECT_EQ(PlayZone::InWaitPingCount, 0);
}

TEST(PlayZoneRouterTest, AWrongFieldCountWritesTheGuardLineAndChangesNothing) {
  Routed r;
  int left = 0;
  r.cases.OnFields(CMD_SPR_LEAVE, FieldRule::Exactly(2), [&](PlayZone&, const FieldView&) { ++left; });
  r.cases.OnFields(CMD_SPR_CHECK, FieldRule::MoreThan(1), [&](PlayZone&, const FieldView&) { ++left; });
  engine::CapturedLog log("guard");
  r.Receive(CMD_SPR_LEAVE, "1:2:secret");
  r.Receive(CMD_SPR_CHECK, "1");
  EXPECT_EQ(left, 0);
  std::string errors = log.Text("Error");
  EXPECT_NE(errors.find("AssertException: 3, Socket: CMD_SPR_LEAVE"), std::string::npos) << errors;
  EXPECT_NE(errors.find("AssertException: 1, Socket: CMD_SPR_CHECK"), std::string::npos) << errors;
  EXPECT_NE(errors.find("Command 127 CMD_SPR_LEAVE dropped: 3 fields"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("secret"), std::string::npos) << "never the payload";
  r.Receive(CMD_SPR_LEAVE, "1:2");
  r.Receive(CMD_SPR_CHECK, "1:2:3");
  EXPECT_EQ(left, 2);
}

TEST(PlayZoneRouterTest, UnreadableInputStopsOnlyItsCommand) {
  Routed r;
  std::vector<std::int64_t> left;
  std::vector<std::string> pets;
  r.cases.OnFields(CMD_RB_DEL_PET, FieldRule::MoreThan(0), [&](PlayZone&, const FieldView& f) {
    // Read every field first, then apply.
    std::int64_t id = f.Number<std::int64_t>(0);
    std::int64_t owner = f.Number<std::int64_t>(1);
    left.push_back(id + owner);
  });
  r.cases.OnRecord<PetDataMini>(CMD_RB_NEW_PET, [&](PlayZone&, PetDataMini& p) { pets.push_back(p.name()); });
  int told = 0;
  r.cases.OnRecord<PetDataMini>(
      CMD_SPR_ASKFRIEND, [&](PlayZone&, PetDataMini& p) { pets.push_back(p.name()); },
      [&](PlayZone&) { ++told; });
  r.cases.OnList<PetDataMini>(CMD_SPR_GETFRIENDS, [&](PlayZone&, std::vector<PetDataMini>& list) {
    pets.push_back("list of " + std::to_string(list.size()));
    for (const auto& p : list) pets.push_back(p.name());
  });
  PetDataMini a, b;
  a.set_name("A");
  b.set_name("B");

  engine::CapturedLog log("unreadable");
  struct Bad {
    TCPGameServerCmds cmd;
    std::string payload;
    const char* line;
  } bad[] = {{CMD_RB_DEL_PET, "12ab:1", "Command 65 CMD_RB_DEL_PET dropped: field 0 is not a number"},
             {CMD_RB_DEL_PET, "12", "Command 65 CMD_RB_DEL_PET dropped: field 1 is missing"},
             {CMD_RB_NEW_PET, "\x0A\x7F", "Command 64 CMD_RB_NEW_PET dropped: its record does not decode"},
             {CMD_RB_NEW_PET, "", "Command 64 CMD_RB_NEW_PET dropped: its record does not decode"},
             {CMD_SPR_ASKFRIEND, "\x0A\x7F", "Command 146 CMD_SPR_ASKFRIEND dropped: its record does not decode"},
             {CMD_SPR_GETFRIENDS, Entry(a) + "\x0A\x05", "Command 142 CMD_SPR_GETFRIENDS dropped"}};
  for (const auto& c : bad) {
    r.Receive(c.cmd, c.payload);
    EXPECT_NE(log.Text("Error").find(c.line), std::string::npos) << c.line;
  }
  EXPECT_NE(log.Text("Error").find("AssertException: 64"), std::string::npos);
  EXPECT_EQ(log.Text("Error").find("AssertException: 64, Socket"), std::string::npos) << "no name for records";
  EXPECT_EQ(log.Text("Error").find("12ab"), std::string::npos) << "never the payload";
  EXPECT_TRUE(left.empty());
  EXPECT_TRUE(pets.empty()) << "nothing of a list that does not decode";
  EXPECT_EQ(told, 1) << "a record whose loss is told";

  // The next commands run.
  r.Receive(CMD_RB_DEL_PET, "12:30");
  r.Receive(CMD_RB_NEW_PET, a.SerializeAsString());
  r.Receive(CMD_SPR_GETFRIENDS, Entry(a) + Entry(b));
  r.Receive(CMD_SPR_GETFRIENDS, "");
  EXPECT_EQ(left, (std::vector<std::int64_t>{42}));
  EXPECT_EQ(pets, (std::vector<std::string>{"A", "list of 2", "A", "B", "list of 0"}));
}

TEST(PlayZoneRouterTest, APingReplyKeepsItsArrivalTimeWhateverWaitFollows) {
  Routed r;
  int replies = 0;
  r.cases.OnFields(CMD_SPR_CHECK, {}, [&](PlayZone&, const FieldView&) { ++replies; });
  r.w.loop.clock().Advance(std::chrono::milliseconds(5000));
  TCPCmdHandler::ProcessServerCmd(r.socket, CmdId(CMD_SPR_CHECK), {});
  const std::int64_t arrived = std::chrono::duration_cast<std::chrono::milliseconds>(engine::Time::Monotonic()).count();
  r.w.Step(3);  // the frames it waits before the session hands it on
  r.Deliver(r.socket.events.back());
  EXPECT_EQ(UIRolePart_PingInfo::LastReceivePingTick, arrived);
  EXPECT_LT(arrived, std::chrono::duration_cast<std::chrono::milliseconds>(engine::Time::Monotonic()).count());
  EXPECT_EQ(replies, 1);
  // Other commands leave it.
  r.w.loop.clock().Advance(std::chrono::milliseconds(100));
  r.Receive(CMD_SPR_LEAVE, "1:2");
  EXPECT_EQ(UIRolePart_PingInfo::LastReceivePingTick, arrived);
}

TEST(PlayZoneRouterTest, ObjectBatchesStartAtOnceAndGoOnFrameByFrameOnTheGamesOwnCases) {
  Routed r;
  r.w.zone->Commands = nullptr;  // the game's own registry
  r.w.LoadMap();
  AddNewObjects arriving;
  for (int id : {1, 2}) {
    NPCRole* npc = arriving.add_npcs();
    npc->set_npcid(id);
    npc->set_resid(1);
    npc->set_posx(100);
    npc->set_posy(100);
  }
  r.Receive(CMD_NEW_OBJECTS, arriving.SerializeAsString());
  EXPECT_EQ(r.w.Ids(GSpriteTypes::NPC).size(), 1u) << "the first entry in the frame it arrives";
  r.w.Step();
  EXPECT_EQ(r.w.Ids(GSpriteTypes::NPC).size(), 2u);
  RemoveObjects leaving;
  leaving.add_npcs(1);
  r.Receive(CMD_REMOVE_OBJECTS, leaving.SerializeAsString());
  EXPECT_EQ(r.w.Ids(GSpriteTypes::NPC), (std::vector<int>{static_cast<int>(GScene::kNPCBaseID + 2)}));
}

}  // namespace
}  // namespace game

/*
 * Tests the game screen as the receiver of server commands and over its life from entering to
 * being destroyed. The router tests give the screen a registry of their own, send payloads through
 * it and read the handlers' effects and the error log. The lifecycle tests start from a world
 * already entered and drive map changes, gates and session failures, then look at the requests
 * sent and at which session is current. Ping counters, the current session and the global screen
 * are static, so tests set or compare them explicitly.
 */
#include "ui/screen/PlayZone.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <tuple>
#include <utility>
#include <string>
#include <vector>

#include "audio/RBVoiceChatManager.h"
#include "engine/Handle.h"
#include "engine/TestSupport.h"
#include "net/NetTestSupport.h"
#include "net/TCPCmdHandler.h"
#include "net/handlers/CommandRegistry.h"
#include "net/handlers/ReplayTestSupport.h"
#include "net/proto/CompanionRecords.pb.h"
#include "net/proto/LoginRecords.pb.h"
#include "net/proto/WorldRecords.pb.h"
#include "ui/core/PopupTemplates.h"
#include "ui/core/UIDisconnected.h"
#include "ui/hud/UIRolePart_PingInfo.h"
#include "ui/login/KuaFuLoginManager.h"
#include "world/GScene.h"
#include "world/GTeleport.h"
#include "world/SceneTestSupport.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

// The game screen routing to a registry of the test's own.
struct Routed : Replay {
  CommandRegistry cases;
  // The screen keeps only a pointer, so the registry lives in the fixture. A null pointer means
  // the game's own registry, which the object batch test goes back to.
  Routed() { w.zone->Commands = &cases; }
};

// Any arriving command shows that the connection lives, so the count must fall to 0 whether its
// handler runs, fails or does not exist.
TEST(PlayZoneRouterTest, AnyCommandResetsTheUnansweredPings) {
  Routed r;
  // The handler reads its field as a number, so that the payload "x" passes the field count and
  // then fails inside the case.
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
    // Set again before every command, since the one before has already brought it to 0.
    PlayZone::InWaitPingCount = 5;
    r.Receive(c.cmd, c.payload);
    EXPECT_EQ(PlayZone::InWaitPingCount, 0) << c.what;
  }
  PlayZone::InWaitPingCount = 5;
  // This id has no enum name to pass to Receive, so the event is built by hand and delivered
  // directly.
  SocketConnectEventArgs unknown;
  unknown.CmdID = 12345;
  r.Deliver(unknown);
  EXPECT_EQ(PlayZone::InWaitPingCount, 0);
}

// A payload is split at its colons and the count is checked before the handler runs. "1:2:secret"
// has three fields where exactly two are wanted, and "1" has one where more than one is needed, so
// neither handler is called.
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
  // The third field was chosen to be easy to find, so that a log line quoting the payload would be
  // caught.
  EXPECT_EQ(errors.find("secret"), std::string::npos) << "never the payload";
  // The same two commands with fitting counts, 2 and 3 fields, must each run once, which makes 2.
  r.Receive(CMD_SPR_LEAVE, "1:2");
  r.Receive(CMD_SPR_CHECK, "1:2:3");
  EXPECT_EQ(left, 2);
}

// Covers the three kinds of handler, for fields, for one record and for a list. Each gets input
// that passes as far as its decoding and fails there; nothing may be applied, and later commands
// must still run.
TEST(PlayZoneRouterTest, UnreadableInputStopsOnlyItsCommand) {
  Routed r;
  std::vector<std::int64_t> left;
  std::vector<std::string> pets;
  // The rule asks for only one field, so "12" gets past the count and the missing second field is
  // found by the read itself.
  r.cases.OnFields(CMD_RB_DEL_PET, FieldRule::MoreThan(0), [&](PlayZone&, const FieldView& f) {
    // Read every field first, then apply.
    std::int64_t id = f.Number<std::int64_t>(0);
    // A failed read leaves the handler at this point, before anything is stored, so "12" adds
    // nothing although its first field was good.
    std::int64_t owner = f.Number<std::int64_t>(1);
    left.push_back(id + owner);
  });
  r.cases.OnRecord<PetDataMini>(CMD_RB_NEW_PET, [&](PlayZone&, PetDataMini& p) { pets.push_back(p.name()); });
  int told = 0;
  // The second function is called when the record does not decode, for commands whose loss
  // something has to be told about.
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
  // The bytes 0A 7F announce a field of 127 bytes and then end, so the record is cut short. The
  // list payload holds one whole entry followed by such a cut one, which must lose the whole list
  // and not only its tail.
  struct Bad {
    TCPGameServerCmds cmd;
    std::string payload;
    const char* line;
  } bad[] = {{CMD_RB_DEL_PET, "12ab:1", "Command 65 CMD_RB_DEL_PET dropped: field 0 is not a number"},
             {CMD_RB_DEL_PET, "12", "Command 65 CMD_RB_DEL_PET dropped: field 1 is missing"},
             {CMD_RB_NEW_PET, "\x0A\x7F", "Command 64 CMD_RB_NEW_PET dropped: its record does not decode"},
             {CMD_RB_NEW_PET, "", "Command 64 CMD_RB_NEW_PET dropped: its record does not decode"},
             {CMD_SPR_ASKFRIEND, "\x0A\x7F", "Command 146 CMD_SPR_ASKFRIEND dropped: its record does not decode"},
             {CMD_SPR_GETFRIENDS, ListPayload<PetDataMini>({a}) + "\x0A\x05", "Command 142 CMD_SPR_GETFRIENDS dropped"}};
  for (const auto& c : bad) {
    r.Receive(c.cmd, c.payload);
    EXPECT_NE(log.Text("Error").find(c.line), std::string::npos) << c.line;
  }
  // A dropped record is logged by its number alone, while a wrong field count also names the
  // command after "Socket".
  EXPECT_NE(log.Text("Error").find("AssertException: 64"), std::string::npos);
  EXPECT_EQ(log.Text("Error").find("AssertException: 64, Socket"), std::string::npos) << "no name for records";
  EXPECT_EQ(log.Text("Error").find("12ab"), std::string::npos) << "never the payload";
  EXPECT_TRUE(left.empty());
  EXPECT_TRUE(pets.empty()) << "nothing of a list that does not decode";
  EXPECT_EQ(told, 1) << "a record whose loss is told";

  // The next commands run.
  r.Receive(CMD_RB_DEL_PET, "12:30");
  r.Receive(CMD_RB_NEW_PET, a.SerializeAsString());
  r.Receive(CMD_SPR_GETFRIENDS, ListPayload<PetDataMini>({a, b}));
  // An empty payload is a valid list with no entries, although the same payload is refused as a
  // single record above.
  r.Receive(CMD_SPR_GETFRIENDS, "");
  // 12 + 30 from the one command that could be read in full.
  EXPECT_EQ(left, (std::vector<std::int64_t>{42}));
  EXPECT_EQ(pets, (std::vector<std::string>{"A", "list of 2", "A", "B", "list of 0"}));
}

// The ping time must be the moment the reply came in from the network, not the moment the screen
// handled it; otherwise waiting frames would count as delay.
TEST(PlayZoneRouterTest, APingReplyKeepsItsArrivalTimeWhateverWaitFollows) {
  Routed r;
  int replies = 0;
  r.cases.OnFields(CMD_SPR_CHECK, {}, [&](PlayZone&, const FieldView&) { ++replies; });
  // Moves the clock well away from its start, so the arrival time cannot be mistaken for an unset
  // value.
  r.w.loop.clock().Advance(std::chrono::milliseconds(5000));
  // Goes in below the session, where the arrival is stamped and the event is queued, instead of
  // through Receive.
  TCPCmdHandler::ProcessServerCmd(r.socket, CmdId(CMD_SPR_CHECK), {});
  const std::int64_t arrived = std::chrono::duration_cast<std::chrono::milliseconds>(engine::Time::Monotonic()).count();
  r.w.Step(3);  // the frames it waits before the session hands it on
  r.Deliver(r.socket.events.back());
  EXPECT_EQ(UIRolePart_PingInfo::LastReceivePingTick, arrived);
  // Shows that time did pass while the event waited; without that the check above would hold for
  // either moment.
  EXPECT_LT(arrived, std::chrono::duration_cast<std::chrono::milliseconds>(engine::Time::Monotonic()).count());
  EXPECT_EQ(replies, 1);
  // Other commands leave it.
  r.w.loop.clock().Advance(std::chrono::milliseconds(100));
  r.Receive(CMD_SPR_LEAVE, "1:2");
  EXPECT_EQ(UIRolePart_PingInfo::LastReceivePingTick, arrived);
}

// A batch is spread over frames: one object is made on arrival and the next a frame later. It runs
// on the real handlers, so it also covers their registration.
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
  // The server's id is offset by a base in the scene. Removing npc 1 therefore leaves the sprite
  // with the id kNPCBaseID + 2.
  EXPECT_EQ(r.w.Ids(GSpriteTypes::NPC), (std::vector<int>{static_cast<int>(GScene::kNPCBaseID + 2)}));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

// The global place is taken when a screen is made and is never handed on. A second screen made
// meanwhile does not get it, even after the first is destroyed, so the place is then empty.
TEST(PlayZoneLifecycleTest, TheFirstScreenKeepsItsPlaceWhileItLives) {
  SceneWorld w;
  PlayZone* first = w.zone;
  EXPECT_EQ(PlayZone::GlobalPlayZone(), first);
  ASSERT_NE(RBVoiceChatManager::Instance(), nullptr);
  // Addresses are compared, because the voice chat has to be a component of the first screen's own
  // object and so end with it.
  EXPECT_EQ(&RBVoiceChatManager::Instance()->gameObject(), &first->gameObject()) << "the voice chat lives on the screen";
  engine::SceneObject* other = w.loop.scene().CreateObject("PlayZone2");
  other->AddComponent<PlayZone>();
  w.Step();
  EXPECT_EQ(PlayZone::GlobalPlayZone(), first);
  EXPECT_EQ(&RBVoiceChatManager::Instance()->gameObject(), &first->gameObject());
  engine::Destroy(&first->gameObject());
  w.Step();
  EXPECT_EQ(PlayZone::GlobalPlayZone(), nullptr) << "the second was made while the first held the place";
  EXPECT_EQ(RBVoiceChatManager::Instance(), nullptr);
}

// SceneWorld has already entered the game when it is built, so this test acts on nothing and only
// reads the result.
TEST(PlayZoneLifecycleTest, EnteringLoadsTheRolesMapThenStartsPlay) {
  SceneWorld w;
  ASSERT_TRUE(w.zone->scene);
  EXPECT_EQ(Global::Data->GameScene, w.zone->scene);
  EXPECT_EQ(w.scene().MapCode, 5);
  ASSERT_NE(w.scene().Leader, nullptr) << "the role's map and leader are loaded";
  auto starts = w.SentOf(CMD_PLAY_GAME);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].payload, "1");
}

TEST(PlayZoneLifecycleTest, AMapChangeIsTheLeadersOnly) {
  SceneWorld w;
  // The first argument is the role id. 2 is not the leader, so neither the role record nor the
  // waiting flag may change.
  w.zone->ServerMapConversion(2, 0, 7, 300, 400, 3);
  EXPECT_EQ(w.role->mapcode(), 5);
  EXPECT_FALSE(Global::Data->WaitingForMapChange);
  w.zone->ServerMapConversion(1, 0, 7, 300, 400, 3);
  EXPECT_EQ(w.role->mapcode(), 7);
  EXPECT_EQ(w.role->posx(), 300);
  EXPECT_EQ(w.role->posy(), 400);
  EXPECT_EQ(w.role->roledirection(), 3);
  EXPECT_TRUE(Global::Data->WaitingForMapChange) << "until the map-loading screen is done";
  w.zone->CompleteMapConversion();
  EXPECT_FALSE(Global::Data->WaitingForMapChange);
  // One play start was sent on entering and the second follows the completed map change.
  EXPECT_EQ(w.SentOf(CMD_PLAY_GAME).size(), 2u);
}

// Goes through both forms of MapConversion, by gate key and by map and position. The count from
// lastRequest shows whether a call sent anything, and its record shows what was sent.
TEST(PlayZoneLifecycleTest, AMapChangeAskedThroughAGateOrToAPlaceSendsTheServersRequest) {
  SceneWorld w;
  ASSERT_FALSE(w.scene().TeleportList.empty()) << "the sample map has gates";
  const GTeleport& gate = *w.scene().TeleportList[0];
  auto lastRequest = [&] {
    std::vector<Sent> sent = w.SentOf(CMD_SPR_MAPCHANGE);
    SCMapChange r;
    // Without any request the record stays at its defaults, and the count of 0 tells the two
    // apart.
    if (!sent.empty()) r.ParseFromString(sent.back().payload);
    return std::pair{sent.size(), r};
  };

  w.zone->MapConversion(gate.Key);
  auto [count, r] = lastRequest();
  ASSERT_EQ(count, 1u);
  EXPECT_EQ(r.roleid(), 1);
  EXPECT_EQ(r.teleportid(), gate.Key);
  EXPECT_EQ(r.mapcode(), gate.To);
  EXPECT_EQ(std::pair(r.posx(), r.posy()), std::pair(gate.ToX, gate.ToY));

  {
    engine::CapturedLog log("gate");
    // No gate of the map has this key, so the call writes the error line and the count stays at 1.
    w.zone->MapConversion(200);
    EXPECT_NE(log.Text("Error").find("Not found Teleport200."), std::string::npos) << log.Text("Error");
    EXPECT_EQ(lastRequest().first, 1u) << "no gate, no request";
  }

  w.role->set_maxhp(900);
  w.role->set_currenthp(10);
  w.zone->MapConversion(7, 300, 400, 2, 0);
  std::tie(count, r) = lastRequest();
  ASSERT_EQ(count, 2u);
  // A move to a place goes through no gate, and -1 in the gate's field says so.
  EXPECT_EQ(r.teleportid(), -1);
  EXPECT_EQ(std::tuple(r.mapcode(), r.posx(), r.posy()), std::tuple(7, 300, 400));
  EXPECT_EQ(w.role->currenthp(), 10) << "no relife";
  // The same move with the last argument at 1 instead of 0 also refills the leader's life, from 10
  // to the maximum of 900 set above.
  w.zone->MapConversion(7, 300, 400, 2, 1);
  EXPECT_EQ(w.role->currenthp(), 900);

  GameInstance::Game->CurrentSession.PlayGame = false;
  w.zone->MapConversion(7, 300, 400, 2, 0);
  w.zone->MapConversion(gate.Key);
  // The three requests sent are the gate's, the plain move's and the move with life. The two calls
  // made while PlayGame is false add none.
  EXPECT_EQ(lastRequest().first, 3u) << "not played: nothing asked";
}

TEST(PlayZoneLifecycleTest, ARefusedLoginReloadsAtOnceAndTheOldSessionIsHeardNoMore) {
  SceneWorld w;
  // Held by the test, so that the old session can still be asked for its subscribers after the
  // reload has replaced it.
  std::shared_ptr<TCPGame> old = GameInstance::Game;
  SocketConnectEventArgs refused;
  refused.ReturnStartPage = true;
  old->SocketFailed.Invoke(*old, refused);
  ASSERT_NE(GameInstance::Game, old) << "type 0 gives a new session";
  EXPECT_EQ(GameInstance::Game->CurrentSession.roleData->roleid(), 1) << "keeping the role record";
  EXPECT_FALSE(w.zone->UIDisconnected.IsOpen());
  EXPECT_FALSE(old->SocketCommand.HasSubscribers()) << "nothing of the old session reaches the screen";
}

// The session's own events in the game: a connection lost, or not made again, shows the notice and
// keeps the session for its reconnect; a login the server refuses reloads from the start.
TEST(PlayZoneLifecycleTest, AConnectionLostInTheGameShowsTheNoticeAndARefusedLoginReloads) {
  // One row for each way a session can fail. The notice flag is the whole expected outcome: true
  // means the session is kept with a notice, false means a reload with a new session.
  const struct {
    const char* what;
    NetSocketTypes type;
    const char* error;
    std::vector<std::string> fields;
    bool notice;
  } cases[] = {
      {"closed by the server", NetSocketTypes::SOCKET_CLOSE, "Success", {}, true},
      {"a stream refused", NetSocketTypes::SOCKET_RECV, "Failed", {}, true},
      {"a send failed", NetSocketTypes::SOCKET_SEND, "Failed", {}, true},
      {"a reconnect finding no server", NetSocketTypes::SOCKET_CONN, "Connect Fail", {}, true},
      {"a login refused", NetSocketTypes::SOCKT_CMD, "Success", {"-2"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SceneWorld w;
    RegisterPopupTemplates();
    // Runs each action at once in place of queueing it for the main thread, so the outcome can be
    // checked right after SocketConnect.
    TCPGame::Dispatcher = [](std::function<void()> action) { action(); };  // the test is the main thread
    SocketConnectEventArgs e;
    e.NetSocketType = c.type;
    e.Error = c.error;
    // Only the refused login arrives as a command, so it alone carries a command id; the others
    // are events of the connection.
    e.CmdID = c.type == NetSocketTypes::SOCKT_CMD ? CmdId(CMD_LOGIN_ON) : -1;
    e.fields = c.fields;
    w.game->SocketConnect(w.game->GameClient(), e);

    UIDisconnected* notice = w.zone->UIDisconnected.Get();
    EXPECT_EQ(notice != nullptr, c.notice);
    EXPECT_EQ(GameInstance::Game == w.game, c.notice) << "the notice keeps the session; a reload makes a new one";
    if (!notice) continue;
    EXPECT_EQ(notice->DurationTick, PlayZone::AutoQuitGameWhenDisconnectedAfter);
    EXPECT_TRUE(notice->Reconnect && notice->QuitGame);
    EXPECT_TRUE(w.game->SocketFailed.HasSubscribers()) << "the screen still hears its session";
  }
}

// The role record refused with -60 takes the reload to the start: the cross-server login, the
// session, the other players and the role's items go; no notice.
TEST(PlayZoneLifecycleTest, ARoleRecordRefusedWithMinus60ReloadsFromTheStart) {
  Replay r;
  RegisterPopupTemplates();
  SceneWorld& w = r.w;
  // Another player, an item and a cross-server record are put in place first, so that their
  // absence at the end is the reload's doing.
  w.Other(2001);
  w.role->add_goodsdatalist()->set_id(7);
  KuaFuLoginManager::KuaFuServerLoginData = std::make_shared<KuaFuLoginManager::Record>();
  // Replays the server's answer to the role request, with the refusal code in the place of the
  // role id.
  r.Run(R"([{"cmd": 104, "record": "RoleData", "fields": {"RoleID": -60}}])");
  EXPECT_EQ(KuaFuLoginManager::KuaFuServerLoginData, nullptr);
  ASSERT_NE(GameInstance::Game, w.game);
  EXPECT_FALSE(w.game->SocketFailed.HasSubscribers()) << "the old session is heard no more";
  EXPECT_TRUE(Global::Data->OtherRoles.empty());
  ASSERT_NE(GData::RoleData(), nullptr);
  EXPECT_EQ(GData::RoleData()->roleid(), 1) << "the new session keeps the role record";
  EXPECT_EQ(GData::RoleData()->goodsdatalist_size(), 0);
  EXPECT_EQ(w.zone->UIDisconnected.Get(), nullptr);
}

// Follows one notice from the lost connection to the quit, then through a reconnect that cannot
// start, and last to the end of the screen.
TEST(PlayZoneLifecycleTest, ALostConnectionShowsTheNoticeWhichQuitsAfterItsCountdown) {
  SceneWorld w;
  RegisterPopupTemplates();
  std::shared_ptr<TCPGame> game = GameInstance::Game;
  SocketConnectEventArgs lost;  // the ping check's: no return to the start page
  game->SocketFailed.Invoke(*game, lost);
  UIDisconnected* notice = w.zone->UIDisconnected.Get();
  ASSERT_NE(notice, nullptr);
  engine::Handle<UIDisconnected> kept(notice);
  EXPECT_EQ(w.zone->UIDisconnected.TemplateName(), UIDisconnected::kTemplate);
  EXPECT_EQ(GameInstance::Game, game) << "the session stays for a reconnect";
  w.Step();
  std::vector<std::string> shown;
  // The label is read before each step of one second. Sixty seconds therefore give 61 readings,
  // from "1:00" at index 0 over "0:01" at 59 to "0:00" at 60, and the last step brings the quit.
  // The bound on s ends the loop if no quit ever comes.
  for (int s = 0; s <= 60 && !w.loop.app().quitRequested(); ++s) {
    shown.push_back(notice->UIText_CountDownAutoQuit->text());
    w.loop.Step(1.0f);
  }
  ASSERT_EQ(shown.size(), 61u);
  EXPECT_EQ(shown.front(), "1:00");
  EXPECT_EQ(shown[59], "0:01");
  EXPECT_EQ(shown.back(), "0:00");
  EXPECT_TRUE(w.loop.app().quitRequested());

  // Reconnecting without a server line keeps the notice.
  Global::CurrentListData.reset();
  engine::CapturedLog log("reconnect");
  w.zone->ReLoadGame(3);
  EXPECT_TRUE(w.zone->UIDisconnected.IsOpen());
  EXPECT_NE(log.Text("Error").find("no server line to reconnect to"), std::string::npos);

  // The screen's end closes its windows.
  engine::Destroy(&w.zone->gameObject());
  w.Step();
  EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace game

/*
 * Runs the travel loop in simulated frames and checks what comes out of it: moves, map change
 * requests, horse toggles and notices. The fixture puts a small table in place of the loaded one,
 * builds the graphs from it and decodes each map change request into `asks`. The tests play the
 * server's part themselves by setting the role's map code. A route must be set before Begin to be
 * seen by its immediate pass; one set later waits for the next whole second.
 */
#include "autoplay/AutoPathManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/HorseToggle.h"
#include "autoplay/RBAutoFightManager.h"
#include "data/Loader.h"
#include "ui/hud/HudTemplates.h"
#include "ui/hud/UIDecorationText.h"
#include "world/InputTestSupport.h"

namespace game {
namespace {

using TravelRoute = std::vector<std::int32_t>;
using TravelHop = AutoPathXML::Node;

std::shared_ptr<const TravelHop> TravelLink(std::int32_t from, std::int32_t to, std::int32_t x, std::int32_t y,
                                            AutoPathXML::PathFindingPriority kind) {
  auto hop = std::make_shared<TravelHop>();
  hop->FromMapCode = from;
  hop->ToMapCode = to;
  hop->PosX = x;
  hop->PosY = y;
  // The kind goes in as the weight, which the manager reads as both cost and kind.
  hop->Weight = static_cast<std::int32_t>(kind);
  return hop;
}

constexpr auto kTravelNPC = AutoPathXML::PathFindingPriority::TransferNPC;
constexpr auto kTravelGate = AutoPathXML::PathFindingPriority::Teleport;
constexpr auto kTravelItem = AutoPathXML::PathFindingPriority::TeleportItems;

// The leader on map 1 of a table 1 -> 2 (a gate near, two transfer NPCs farther) -> 3 (a gate),
// and teleport item 77 taking 1 -> 3 anywhere.
struct TravelTest : ::testing::Test, testing::InputWorld {
  struct ChangeMapAsk {
    int toMap, item;
    bool npc;
    bool operator==(const ChangeMapAsk&) const = default;
  };
  std::vector<ChangeMapAsk> asks;
  // Member initializers run before the constructor body, so this keeps the table that was there
  // before the swap; the destructor puts it back.
  std::shared_ptr<AutoPathXML> savedPaths = Loader::AutoPaths;
  // Bound once per test, so it dangles after AutoPathManager::Reset(); code after a reset has to
  // call Instance() again.
  AutoPathManager& travel = *AutoPathManager::Instance();
  PlayZone& zone = *PlayZone::GlobalPlayZone();

  TravelTest() {
    auto table = std::make_shared<AutoPathXML>();
    table->Teleports = {TravelLink(1, 2, 160, 100, kTravelGate), TravelLink(2, 3, 300, 100, kTravelGate)};
    // From (100, 100) the gate is 60 away and the NPCs 400 and 200. The farther NPC is listed
    // first, so that picking the nearer one cannot come from list order.
    table->TransferNPCs = {TravelLink(1, 2, 500, 100, kTravelNPC), TravelLink(1, 2, 300, 100, kTravelNPC)};
    // The position -1, -1 marks a link that can be used from anywhere on the map.
    table->TeleportItems.Set(77, AutoPathXML::Hops{TravelLink(1, 3, -1, -1, kTravelItem)});
    Loader::AutoPaths = table;
    // Has to follow the table swap, since the graphs are built from Loader::AutoPaths at this
    // moment.
    travel.PrepareData();
    leader->RoleData->set_mapcode(1);
    RegisterHudTemplates();
    zone.InitializeGameInterface();
    // The earlier observer is kept and called first for each packet, so the recording set up
    // before this one goes on working.
    auto observer = std::move(TCPGame::PacketObserver);
    TCPGame::PacketObserver = [this, observer](const TCPOutPacket& p) {
      observer(p);
      if (static_cast<std::uint16_t>(p.PacketCmdID) != static_cast<int>(TCPGameServerCmds::CMD_RB_C2G_AUTOPATH_CHANGEMAP))
        return;
      auto bytes = p.GetPacketBytes();
      C2G_AutoPathChangeMap r;
      // The message starts after the packet header, and the data size counts that header, so it is
      // taken off both.
      r.ParseFromArray(bytes.data() + TCPOutPacket::kHeaderSize,
                       static_cast<int>(p.PacketDataSize()) - TCPOutPacket::kHeaderSize);
      asks.push_back({r.tomapcode(), r.itemid(), r.usenpc()});
    };
  }
  ~TravelTest() override { Loader::AutoPaths = savedPaths; }

  // Quarter-second frames keep the clock exact, so that passes fall on whole seconds after Begin.
  void Seconds(float s) { Steps(static_cast<int>(s * 4 + 0.5f), 0.25f); }
  // The loop started again: a pass now, then one each second.
  void Begin() { travel.StartLoop(zone); }
  void ChangeMap(int mapCode) {
    leader->RoleData->set_mapcode(mapCode);
    leader->SetCoordinate(Point(100, 100));
  }
  bool PathTextShown() {
    UIDecorationText* text = zone.UITextAutoFindPath.Get();
    return text && text->Visible();
  }
  // With wornAt left at -1 the item is merely carried; a slot number makes it worn there.
  void Own(int goodsID, int wornAt = -1) {
    GoodsData& g = *leader->RoleData->add_goodsdatalist();
    g.set_goodsid(goodsID);
    g.set_gcount(1);
    g.set_using_(wornAt);
  }
};

TEST_F(TravelTest, SearchesSetTheRouteAndAnItemHopBeatsAll) {
  travel.FindPathWithoutTeleportItem(1, 3);
  EXPECT_EQ(travel.currentPaths, (TravelRoute{1, 2, 3}));
  EXPECT_EQ(travel.teleportItemUsing, -1);
  travel.FindPathWithTeleportItem(77, 1, 3);
  EXPECT_EQ(travel.currentPaths, (TravelRoute{1, 3}));
  EXPECT_EQ(travel.teleportItemUsing, 77);
  // Item 78 has no graph, so the search falls back to the common links and clears the item.
  travel.FindPathWithTeleportItem(78, 1, TravelRoute{3});
  EXPECT_EQ(travel.currentPaths, (TravelRoute{1, 2, 3})) << "an item without links is no item";
  EXPECT_EQ(travel.teleportItemUsing, -1);
  // Links go one way only and none leaves map 3, so there is no route back.
  travel.FindPathWithoutTeleportItem(3, 1);
  EXPECT_FALSE(travel.IsAutoPathing());
  // No link touches map 5, yet a search from a map to itself still gives a route of that one map.
  travel.FindPathWithoutTeleportItem(5, 5);
  EXPECT_EQ(travel.currentPaths, TravelRoute{5});
  // One gate and two NPCs leave map 1; the item's lists add its own link to these three, which
  // makes four.
  EXPECT_EQ(travel.commonEdges.at(1).size(), 3u);
  EXPECT_EQ(travel.teleportItemEdges.at(77).at(1).size(), 4u);
}

TEST_F(TravelTest, TravelsByTheNearerNPCThenTheGateAndFinishesOnce) {
  int finished = 0;
  travel.FindPathWithoutTeleportItem(1, 3);
  travel.FinishMoveByPaths = [&] { ++finished; };
  Begin();
  // The first pass runs inside Begin, so the move is there before any frame has passed.
  ASSERT_EQ(sentMoves.size(), 1u);
  EXPECT_EQ(sentMoves[0].rfind("300,100 ", 0), 0u) << "the nearer NPC, not the nearer gate: " << sentMoves[0];
  EXPECT_TRUE(PathTextShown());
  Seconds(2.5f);
  EXPECT_EQ(leader->Coordinate(), Point(300, 100));
  // The request goes out on arrival. A pass that follows within five seconds of it adds no second
  // one.
  EXPECT_EQ(asks, (std::vector<ChangeMapAsk>{{2, -1, true}}));

  ChangeMap(2);
  // The clock goes from 2.5 to 3.5 seconds, which takes in the pass at 3.
  Seconds(1);
  ASSERT_EQ(sentMoves.size(), 2u);
  EXPECT_EQ(sentMoves[1].rfind("300,100 ", 0), 0u);
  Seconds(2);
  EXPECT_EQ(asks.size(), 1u) << "a gate asks for nothing";
  EXPECT_EQ(finished, 0);
  ChangeMap(3);
  Seconds(1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(travel.IsAutoPathing());
  EXPECT_FALSE(PathTextShown());
  // Three more passes find no route, so the action cannot run again.
  Seconds(3);
  EXPECT_EQ(finished, 1);
}

TEST_F(TravelTest, AnUnansweredRequestIsSentThreeTimesThenTravelGivesUp) {
  // 5 away from the NPC at 300, within the reach of 10, so the first pass asks without walking.
  leader->SetCoordinate(Point(305, 100));  // at the NPC already
  travel.FindPathWithoutTeleportItem(1, 2);
  Begin();
  EXPECT_EQ(asks.size(), 1u);
  // The latest pass was at 4 seconds, short of the 5 that must go by before a repeat.
  Seconds(4.5f);
  EXPECT_EQ(asks.size(), 1u) << "the answer may still come";
  Seconds(1);
  EXPECT_EQ(asks.size(), 2u);
  Seconds(5);
  EXPECT_EQ(asks.size(), 3u);
  EXPECT_TRUE(travel.IsAutoPathing());
  EXPECT_TRUE(Notifications().empty());
  // The repeats went out at 5 and 10 seconds; the pass at 15 finds all three sends used and gives
  // up instead of sending a fourth.
  Seconds(5);
  EXPECT_EQ(asks.size(), 3u);
  EXPECT_FALSE(travel.IsAutoPathing());
  EXPECT_EQ(Notifications(), std::vector<std::string>{"Không tìm thấy đường đi, hãy thử lại!"});

  // A new travel asks afresh.
  travel.FindPathWithoutTeleportItem(1, 2);
  // No Begin is needed, as the loop outlives the travel that failed.
  Seconds(1);
  EXPECT_EQ(asks.size(), 4u);
}

TEST_F(TravelTest, ATeleportItemAsksAtOnceAndItsLossSwitchesOnce) {
  // Each pass checks that the item is still owned, so it has to be there before Begin.
  Own(77);
  travel.FindPathWithTeleportItem(77, 1, 3);
  Begin();
  EXPECT_EQ(asks, (std::vector<ChangeMapAsk>{{3, 77, false}}));
  EXPECT_TRUE(sentMoves.empty());

  leader->RoleData->clear_goodsdatalist();
  int finished = 0;
  travel.FindPathWithTeleportItem(77, 1, 3);
  travel.FinishMoveByPaths = [&] { ++finished; };
  // Takes in one pass, which finds the item gone and switches the route but does not walk yet.
  Seconds(1.5f);
  EXPECT_EQ(travel.teleportItemUsing, -1);
  EXPECT_EQ(travel.currentPaths, (TravelRoute{1, 2, 3}));
  EXPECT_TRUE(travel.FinishMoveByPaths) << "the caller's action goes on with the new route";
  Seconds(1);
  const std::string gone = "Không có truyền tống phù hoặc đã hết hạn sử dụng, chuyển qua tìm đường thường!";
  const std::vector<std::string> notices = Notifications();
  // The switch set teleportItemUsing to -1, so the following pass no longer checks for the item
  // and gives no second notice.
  EXPECT_EQ(std::count(notices.begin(), notices.end(), gone), 1);
  EXPECT_EQ(sentMoves.size(), 1u) << "walking to the NPC";
  EXPECT_EQ(asks.size(), 1u);
}

TEST_F(TravelTest, AFinishActionsNewTravelIsKept) {
  // The leader is already on map 1, so the first pass finishes at once and the action runs inside
  // Begin.
  travel.FindPathWithoutTeleportItem(1, 1);
  travel.FinishMoveByPaths = [this] {
    travel.FindPathWithoutTeleportItem(1, 2);
    travel.FinishMoveByPaths = [] {};
  };
  Begin();
  EXPECT_EQ(travel.currentPaths, (TravelRoute{1, 2}));
  EXPECT_TRUE(travel.FinishMoveByPaths);
  Seconds(1.5f);
  EXPECT_EQ(sentMoves.size(), 1u) << "the new travel walks";
}

TEST_F(TravelTest, TheHorseIsToggledAtMostOnceWithinTwoSecondsUnlessRidingChanged) {
  const auto toggles = [this] { return Count(TCPGameServerCmds::CMD_RB_TOGGLE_HORSE_STATE); };
  leader->SetCoordinate(Point(305, 100));
  travel.FindPathWithoutTeleportItem(1, 2);
  Begin();
  Seconds(2.5f);
  EXPECT_EQ(toggles(), 0) << "no horse worn";
  // The horse is put on at 2.5 seconds, so the pass at 3 sends the first toggle, the one at 4 is
  // held back and the one at 5 sends the second.
  Own(500, static_cast<int>(Enum::KE_EQUIP_POSITION::emEQUIPPOS_HORSE));
  Seconds(1);
  EXPECT_EQ(toggles(), 1);
  Seconds(1);
  EXPECT_EQ(toggles(), 1) << "the answer may still come";
  Seconds(1);
  EXPECT_EQ(toggles(), 2) << "two seconds without an answer";
  // The pass at 6 sees the leader riding, and this change lifts the throttle for the request made
  // by hand below.
  leader->RoleData->set_isriding(true);
  Seconds(1);
  EXPECT_EQ(toggles(), 2) << "riding";
  // Thrown off 1.5 s after the toggle: whoever asks next (here the fight) may toggle at once,
  // and then travel keeps quiet, the throttle being one.
  leader->RoleData->set_isriding(false);
  EXPECT_TRUE(HorseToggle::Request(false));
  // The pass at 7 comes half a second after the toggle made by hand, so it is held back.
  Seconds(1);
  EXPECT_EQ(toggles(), 3);
}

TEST_F(TravelTest, TravelStopsTheFightButNotASale) {
  leader->SetCoordinate(Point(305, 100));
  travel.FindPathWithoutTeleportItem(1, 2);
  RBAutoFightManager::IsAutoFighting = true;
  RBAutoFightManager::DoingAutoSell = true;
  Begin();
  EXPECT_TRUE(RBAutoFightManager::IsAutoFighting);
  RBAutoFightManager::DoingAutoSell = false;
  Seconds(1.5f);
  EXPECT_FALSE(RBAutoFightManager::IsAutoFighting);
}

TEST_F(TravelTest, NoLinkOnTheWayEndsTravelWithTheNotice) {
  // Set by hand, because a search would not return a route to map 4, which no link reaches.
  travel.currentPaths = TravelRoute{1, 4};
  Begin();
  EXPECT_FALSE(travel.IsAutoPathing());
  EXPECT_FALSE(PathTextShown());
  EXPECT_EQ(Notifications(), std::vector<std::string>{"Không tìm thấy đường đi, hãy thử lại!"});
}

TEST_F(TravelTest, OneLoopRunsOnTheLatestHostAndNoneAfterAReset) {
  // This count already includes a travel loop on the zone, which is why starting it again leaves
  // the number unchanged and moving it to another host lowers it by one.
  const std::size_t running = zone.sequences().Count();
  travel.StartLoop(zone);
  EXPECT_EQ(zone.sequences().Count(), running) << "the old loop stopped";
  auto* other = loop.scene().CreateObject("OtherScreen")->AddComponent<NXBehaviour>();
  travel.StartLoop(*other);
  EXPECT_EQ(zone.sequences().Count(), running - 1);
  EXPECT_EQ(other->sequences().Count(), 1u);
  AutoPathManager::Reset();
  EXPECT_EQ(other->sequences().Count(), 0u);
  int finished = 0;
  // A route of just the leader's own map would finish on the very first pass, so an action that
  // has not run shows that no pass took place.
  AutoPathManager::Instance()->currentPaths = TravelRoute{1};
  AutoPathManager::Instance()->FinishMoveByPaths = [&] { ++finished; };
  Seconds(2);
  EXPECT_EQ(finished, 0) << "no loop left";
}

}  // namespace
}  // namespace game

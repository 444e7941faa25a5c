// Travel across maps replayed through the router: the stand-in's travel script answers the map
// changes the travel asks for, and the maps really load. Its stages are replay items, which the
// stand-in server does not read.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "autoplay/AutoPathManager.h"
#include "data/Loader.h"
#include "data/MapRecords.h"
#include "engine/TestSupport.h"
#include "net/handlers/ReplayTestSupport.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/FirstScene.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "shell/RBUIElementPoolManager.h"
#include "shell/Super.h"
#include "ui/hud/HudTemplates.h"
#include "ui/hud/UIChatBoxMini.h"
#include "ui/hud/UIDecorationText.h"
#include "world/GTeleport.h"
#include "world/objects/HeadWidgets.h"

#ifndef CLIENT_DEVSERVER_SCRIPTS
#error "CLIENT_DEVSERVER_SCRIPTS (the stand-in's scripts) comes from tools/devserver/CMakeLists.txt"
#endif

namespace game {
namespace {

std::shared_ptr<const AutoPathXML::Node> TravelReplayLink(int from, int to, int x, int y,
                                                          AutoPathXML::PathFindingPriority kind) {
  auto link = std::make_shared<AutoPathXML::Node>();
  link->FromMapCode = from;
  link->ToMapCode = to;
  link->PosX = x;
  link->PosY = y;
  link->Weight = static_cast<int>(kind);
  return link;
}

// The leader on map 5 of the table 5 -> 101 (a transfer NPC) -> 21 (Rừng Trúc Xanh's gate, whose
// centre is in a wall: the link stands at its edge), and teleport item 88 taking 21 back to 5 from
// anywhere; the head-up display shows the path text and the mini chat.
struct TravelReplay : testing::Replay {
  nlohmann::json script =
      nlohmann::json::parse(engine::ReadWholeFile(std::filesystem::path(CLIENT_DEVSERVER_SCRIPTS) / "travel.json"));
  std::shared_ptr<AutoPathXML> savedPaths = Loader::AutoPaths;

  TravelReplay() {
    // The gates' views stand with their head widgets.
    RegisterHeadWidgetTemplates();
    auto* widgets = w.loop.scene().CreateObject("UIPool")->AddComponent<RBUIElementPoolManager>();
    widgets->Models = HeadWidgetPoolModels();
    widgets->MaxSpawnEachFrame = -1;
    WithCanvas();
    FirstScene::BuildMinimapCanvas(*w.loop.scene().CreateObject("Minimap"));
    Super::RegisterTemplates();
    RegisterHudTemplates();
    using Kind = AutoPathXML::PathFindingPriority;
    auto table = std::make_shared<AutoPathXML>();
    table->TransferNPCs = {TravelReplayLink(5, 101, 300, 200, Kind::TransferNPC)};
    table->Teleports = {TravelReplayLink(101, 21, 300, 260, Kind::Teleport)};
    table->TeleportItems.Set(88, AutoPathXML::Hops{TravelReplayLink(21, 5, -1, -1, Kind::TeleportItems)});
    Loader::AutoPaths = table;
    AutoPathManager::Instance()->PrepareData();
    w.role->set_level(50);
    w.role->set_movespeed(10);
    w.role->set_currentstamina(100);
    w.role->set_maxstamina(100);
    w.zone->InitializeGameInterface();
    w.LoadMap();
  }
  ~TravelReplay() { Loader::AutoPaths = savedPaths; }

  void Stage(const char* name) { Run(script.at(name).dump()); }
  // The map loads off the main thread: frames run until it is in, for at most 20 s of real time.
  void AwaitMapLoaded(int mapCode) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((Global::Data->WaitingForMapChange || w.scene().MapCode != mapCode) &&
           std::chrono::steady_clock::now() < until) {
      StepFrame();
      if (::testing::Test::HasFatalFailure()) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(w.scene().MapCode, mapCode);
    ASSERT_FALSE(Global::Data->WaitingForMapChange);
  }
  // From map 5 over the transfer NPC and the gate to map 21.
  void TravelToTheGateMap() {
    for (auto [stage, map] : {std::pair{"to_the_npc", 101}, std::pair{"to_the_gate", 21}}) {
      Stage(stage);
      if (::testing::Test::HasFatalFailure()) return;
      AwaitMapLoaded(map);
      if (::testing::Test::HasFatalFailure()) return;
    }
    Stage("arrived");
  }
  std::vector<std::string> ChatLines() const {
    std::vector<std::string> lines;
    if (UIChatBoxMini* mini = w.zone->UIChatBoxMini.Get())
      for (const auto& line : mini->Lines()) lines.push_back(line ? line->Text() : "");
    return lines;
  }
  bool PathTextShown() const {
    const UIDecorationText* text = w.zone->UITextAutoFindPath.Get();
    return text && text->Visible();
  }
  std::size_t SentCount(TCPGameServerCmds cmd) const { return w.SentOf(cmd).size(); }
};

TEST(TravelReplayTest, ATravelTakesTheNPCThenTheGateAndFinishesOnceOnTheLastMap) {
  TravelReplay r;
  ASSERT_EQ(r.w.scene().MapCode, 5);
  int done = 0;
  RBGlobal::QuestAutoFindPathToMap(21, [&done] { ++done; });
  ASSERT_FALSE(r.ChatLines().empty());
  EXPECT_EQ(r.ChatLines().back(),
            "Tự tìm đường: <color=yellow>[Trấn Nam Phong]</color> -> <color=yellow>[Rừng Trúc Xanh]</color> -> "
            "<color=yellow>[Trấn Nam Phong]</color>");
  r.TravelToTheGateMap();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  EXPECT_EQ(r.w.scene().MapCode, 21);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(AutoPathManager::Instance()->IsAutoPathing());
  EXPECT_FALSE(r.PathTextShown());
  EXPECT_EQ(r.SentCount(TCPGameServerCmds::CMD_RB_C2G_AUTOPATH_CHANGEMAP), 1u) << "the gate needs no request";
  r.Run(R"([{"frames": 60}])");
  EXPECT_EQ(done, 1);
}

TEST(TravelReplayTest, AnItemAsksAtOnceAHorseIsToggledOnceAndAnUnansweredRequestGivesUp) {
  TravelReplay r;
  RBGlobal::QuestAutoFindPathToMap(21, nullptr);
  r.TravelToTheGateMap();
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  ASSERT_EQ(r.w.scene().MapCode, 21);
  GoodsData& item = *r.w.role->add_goodsdatalist();
  item.set_id(1);
  item.set_goodsid(88);
  item.set_gcount(1);
  item.set_using_(-1);
  GoodsData& horse = *r.w.role->add_goodsdatalist();
  horse.set_id(2);
  horse.set_goodsid(89);
  horse.set_gcount(1);
  horse.set_using_(static_cast<int>(Enum::KE_EQUIP_POSITION::emEQUIPPOS_HORSE));
  const std::size_t asked = r.SentCount(TCPGameServerCmds::CMD_RB_C2G_AUTOPATH_CHANGEMAP);

  RBGlobal::QuestAutoFindPathToMap(5, nullptr);
  r.Stage("by_the_item_on_horseback");
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  EXPECT_TRUE(r.w.role->isriding());
  // The server never moves the leader: the request goes again every 5 s, then travel gives up.
  for (int second = 0; second < 16; ++second) r.Run(R"([{"frames": 20}])");
  EXPECT_EQ(r.SentCount(TCPGameServerCmds::CMD_RB_C2G_AUTOPATH_CHANGEMAP), asked + 3);
  EXPECT_EQ(r.SentCount(TCPGameServerCmds::CMD_RB_TOGGLE_HORSE_STATE), 1u) << "riding shows: no second toggle";
  EXPECT_FALSE(AutoPathManager::Instance()->IsAutoPathing());
  ASSERT_FALSE(r.Notifications().empty());
  EXPECT_EQ(r.Notifications().back(), "Không tìm thấy đường đi, hãy thử lại!");
}

}  // namespace
}  // namespace game

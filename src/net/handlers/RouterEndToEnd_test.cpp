// A played session against the stand-in server: after the game login the game screen loads a
// sample map and routes the session's commands; the server sends an add batch, a money change and
// a remove batch, and the client state and the scene show them; a cast request is answered by the
// leader's cast.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/handlers/RBTCPSkillManager.h"
#include "net/handlers/StandInLoginTestSupport.h"
#include "shell/RBGlobal.h"
#include "shell/SampleDataTestSupport.h"
#include "world/GGoodsPack.h"
#include "world/SceneTestSupport.h"
#include "world/combat/SkillManager.h"

namespace game {
namespace {

using json = nlohmann::json;
using testing::SceneWorld;

TEST(RouterEndToEnd, AddBatchMoneyAndRemoveBatchReachTheClientStateAndTheScene) {
  SceneWorld w;
  ItemData dropped;
  dropped.ItemID = 1;
  Loader::Items.Set(1, dropped);  // a pile shows only an item the game knows
  // The login as the session test plays it; the map request brings the world.
  json added = json::parse(R"({
      "Players": [{"RoleID": 2001, "RoleName": "Lan", "PosX": 130, "PosY": 200},
                  {"RoleID": 2002, "RoleName": "Huệ", "PosX": 140, "PosY": 200}],
      "Monsters": [{"RoleID": 3001, "HP": 50, "PosX": 125, "PosY": 250},
                   {"RoleID": 3002, "HP": 80, "PosX": 126, "PosY": 260}],
      "NPCs": [{"NPCID": 7, "ResID": 1, "PosX": 122, "PosY": 220}],
      "GoodsPacks": [{"AutoID": 9, "GoodsID": 1, "PosX": 121, "PosY": 210}]})");
  json removed = json::parse(R"({"Players": [2002], "Monsters": [3001]})");
  json script = testing::StandInLogin::SessionScript();
  script["replies"]["104"][0]["fields"]["MapCode"] = 5;
  json& replies = script["replies"];
  replies[std::to_string(CmdId(TCPGameServerCmds::CMD_SPR_ENTERMAP))] =
      json::array({json{{"cmd", 30}, {"record", "AddNewObjects"}, {"fields", added}},
                   json{{"cmd", 138}, {"text", "1001:5000:300"}}});
  replies[std::to_string(CmdId(TCPGameServerCmds::CMD_SPR_CHECK))] =
      json::array({json{{"cmd", 31}, {"record", "RemoveObjects"}, {"fields", removed}}});
  testing::StandInServer server(script.dump());
  ASSERT_TRUE(server.Start());
  testing::StandInLogin session(w);
  auto until = [&](const std::function<bool()>& done) { return session.Until(done); };
  ASSERT_TRUE(session.LogIn(server.Port(), 1001));
  std::shared_ptr<TCPGame> game = GameInstance::Game;

  // The game screen takes over: the map, and the router on the session it listens to.
  w.zone->scene->LoadScene(5, 100, 200, 0);
  ASSERT_EQ(game, w.game) << "the session the screen bound when it started";
  game->CurrentSession.PlayGame = true;
  game->SpriteEnterMap();
  GScene& scene = w.scene();
  ASSERT_TRUE(until([&] {
    return Global::Data->OtherRoles.size() == 2 && w.Ids(GSpriteTypes::Other).size() == 2 &&
           w.Ids(GSpriteTypes::Monster).size() == 2 && w.Ids(GSpriteTypes::NPC).size() == 1 &&
           !scene.FindGoodsPacks([](const GGoodsPack&) { return true; }).empty();
  })) << "the add batch, one object a frame";
  EXPECT_EQ(Global::Data->OtherRolesByName.count("Huệ"), 1u);
  EXPECT_EQ(Global::Data->SystemMonsters.size(), 2u);
  const RoleData& me = *game->CurrentSession.roleData;
  EXPECT_EQ(me.money(), 5000);
  EXPECT_EQ(me.boundmoney(), 300);

  game->SpriteCheck(1000, 1010);
  ASSERT_TRUE(until([&] { return w.Ids(GSpriteTypes::Other).size() == 1 && w.Ids(GSpriteTypes::Monster).size() == 1; }))
      << "the remove batch";
  EXPECT_FALSE(Global::Data->OtherRoles.contains(2002));
  EXPECT_TRUE(Global::Data->OtherRoles.contains(2001));
  EXPECT_FALSE(Global::Data->SystemMonsters.contains(3001));
  EXPECT_TRUE(Global::Data->SystemMonsters.contains(3002));

}

// The cast request goes out on the socket and the server's cast comes back through the router.
TEST(RouterEndToEnd, ACastRequestIsAnsweredByTheLeadersCast) {
  SceneWorld w;
  ASSERT_TRUE(testsupport::LoadSampleConfigFile("SkillData.xml", &Loader::LoadSkillData));
  constexpr int kSkill = 101;  // a sample skill cast with the attack action
  json script = testing::StandInLogin::SessionScript();
  script["replies"]["104"][0]["fields"]["MapCode"] = 5;
  // 45009 does not fit a signed 16-bit command: it travels as -20527.
  script["replies"][std::to_string(static_cast<std::int16_t>(CmdId(TCPGameServerCmds::CMD_RB_C2G_USESKILL)))] =
      json::array({json{{"cmd", CmdId(TCPGameServerCmds::CMD_RB_G2C_USESKILL)},
                        {"record", "G2C_UseSkill"},
                        {"echo", "C2G_UseSkill"},
                        {"fields", {{"RoleID", 1001}}}}});
  testing::StandInServer server(script.dump());
  ASSERT_TRUE(server.Start());
  testing::StandInLogin session(w);
  ASSERT_TRUE(session.LogIn(server.Port(), 1001));
  w.zone->scene->LoadScene(5, 100, 200, 0);
  GameInstance::Game->CurrentSession.PlayGame = true;
  // Each clock reply of the login reloads the map and makes the leader again: wait for the last.
  for (std::size_t seen = 0;;) {
    session.Until([] { return false; }, std::chrono::milliseconds(200));
    if (server.Received().size() == seen) break;
    seen = server.Received().size();
  }
  std::shared_ptr<GSprite> leader = Global::Data->Leader();
  ASSERT_TRUE(leader);
  leader->SetDirection(Enum::Direction::LEFT);
  SkillManager::IsWaitingToUseSkill = true;

  ASSERT_TRUE(RBTCPSkillManager::SendUseSkill(kSkill, true));
  leader->SetDirection(Enum::Direction::RIGHT);  // the reply is read on a later frame
  ASSERT_TRUE(session.Until([] { return RBGlobal::LastUseSkillTick != RBGlobal::kNeverTick; })) << "no cast came back";
  EXPECT_FALSE(SkillManager::IsWaitingToUseSkill);
  EXPECT_FALSE(RBGlobal::FinishedUseSkillAction()) << "the cast's time runs";
  EXPECT_EQ(leader->Direction(), Enum::Direction::LEFT) << "the echoed facing";
  const std::vector<json> received = server.Received();
  EXPECT_EQ(std::ranges::count_if(received, [](const json& p) {
              return p["cmd"] == static_cast<std::int16_t>(CmdId(TCPGameServerCmds::CMD_RB_C2G_USESKILL));
            }),
            1);
}

}  // namespace
}  // namespace game

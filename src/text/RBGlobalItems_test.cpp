#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/ContentRecords.h"
#include "data/ItemData.h"
#include "data/Loader.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

using Reqs = std::vector<ReqProp>;

ReqProp Req(int type, std::int64_t value) { return ReqProp{static_cast<std::uint8_t>(type), value}; }

GoodsData Goods(int id) {
  GoodsData g;
  g.set_goodsid(id);
  return g;
}

// A level-49 leader of faction 3 (element 2), route 4, sex 1.
class Wearability : public ::testing::Test {
 protected:
  Wearability() {
    ResetGameState();
    GameInstance::Game = std::make_shared<TCPGame>();
    leader = std::make_shared<RoleData>();
    leader->set_level(49);
    leader->set_factionid(3);
    leader->set_subid(4);
    leader->set_rolesex(1);
    GameInstance::Game->CurrentSession.roleData = leader;
    FactionXML faction;
    faction.ID = 3;
    faction.Elemental = static_cast<Enum::Elemental>(2);
    Loader::Factions.Set(3, faction);
  }
  ~Wearability() override { ResetGameState(); }

  void Template(int id, int genre, std::optional<Reqs> reqs) {
    ItemData item;
    item.ItemID = id;
    item.Genre = genre;
    item.ListReqProp = std::move(reqs);
    Loader::Items.Set(id, item);
  }

  std::shared_ptr<RoleData> leader;
};

TEST_F(Wearability, EveryRequirementInOrderTheFirstUnmetFails) {
  struct Case {
    const char* what;
    Reqs reqs;
    bool wearable;
  } cases[] = {
      {"none", {}, true},
      {"level 49 met", {Req(5, 49)}, true},
      {"level 50 not met", {Req(5, 50)}, false},
      {"route, faction, element, sex met", {Req(1, 4), Req(6, 3), Req(7, 2), Req(8, 1)}, true},
      {"another route", {Req(1, 5)}, false},
      {"another faction", {Req(6, 2)}, false},
      {"another element", {Req(7, 3)}, false},
      {"the other sex", {Req(8, 0)}, false},
      {"unknown types never fail", {Req(0, 99), Req(2, 99), Req(9, 99), Req(255, 99)}, true},
      {"one unmet among met", {Req(5, 10), Req(8, 0), Req(6, 3)}, false},
  };
  for (const Case& c : cases) {
    Template(1, 2, c.reqs);
    EXPECT_EQ(RBGlobal::IsCanUseEquip(Goods(1)), c.wearable) << c.what;
  }

  Template(1, 2, Reqs{Req(7, 2)});
  Loader::Factions.Clear();
  EXPECT_FALSE(RBGlobal::IsCanUseEquip(Goods(1))) << "an unknown faction has no element to match";
  GameInstance::Game->CurrentSession.roleData = nullptr;
  EXPECT_FALSE(RBGlobal::IsCanUseEquip(Goods(1))) << "no leader meets a requirement";
  Template(1, 2, std::nullopt);
  EXPECT_TRUE(RBGlobal::IsCanUseEquip(Goods(1))) << "nothing to meet";
}

TEST_F(Wearability, OnlyKnownEquipmentTemplates) {
  for (int genre : {0, 1, 2, 3, 4, 5, 7, 17}) Template(10 + genre, genre, Reqs{});
  for (int genre : {0, 1, 2, 3, 4, 5, 7, 17}) {
    const bool equip = genre >= 1 && genre <= 4;
    EXPECT_EQ(RBGlobal::IsEquip(10 + genre), equip) << genre;
    EXPECT_EQ(RBGlobal::IsCanUseEquip(Goods(10 + genre)), equip) << genre;
  }
  EXPECT_FALSE(RBGlobal::IsEquip(999));
  EXPECT_FALSE(RBGlobal::IsCanUseEquip(Goods(999)));
}

}  // namespace
}  // namespace game

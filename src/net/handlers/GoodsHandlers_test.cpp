/*
 * Replays server messages against a small game state and checks what they leave in the leader's
 * bag, portable bag, money and experience, as well as the notices, error log and widgets. Most
 * tests build a fixture, feed it a JSON script through Run or a raw payload through Receive, then
 * compare id lists or displayed strings with expected ones. The base fixture covers stored data,
 * while its extension adds a grid and money boxes so that stored values and drawn values can be
 * told apart. The state is global, so a fixture must be gone before the next one is built; the
 * case tables therefore make theirs inside the loop. The gain notice functions are pure and are
 * tested without a fixture.
 */
#include "net/handlers/GoodsHandlers.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "data/Loader.h"
#include "data/SkillData.h"
#include "net/handlers/ReplayTestSupport.h"
#include "shell/FirstScene.h"
#include "ui/core/CanvasManager.h"
#include "shell/RBUIElementPoolManager.h"
#include "ui/core/UIBottomTextManager.h"
#include "ui/core/UIFadeOutText.h"
#include "ui/core/UIFlyingText.h"
#include "ui/core/UIHintItemManager.h"
#include "ui/core/UINotificationTip.h"
#include "ui/inventory/InventoryTestSupport.h"

namespace game {
namespace {

using namespace game::testing;

// A game screen with the main canvas, the leader holding bag item 7 (3 pieces) and portable item 8
// (4 pieces). One at a time: each makes the game state anew.
struct Goods {
  // Must stay the first member: the canvas initializer below uses its scene, and members are
  // initialized in declaration order.
  Replay r;
  CanvasManager* canvas = FirstScene::BuildMainCanvas(*r.w.loop.scene().CreateObject("Scene"));

  // The portable list is an optional, so it is emplaced before an item can be appended. The
  // closing step runs a frame before the first message arrives.
  Goods() {
    Item(*r.w.role->add_goodsdatalist(), 7, 3);
    Global::Data->PortableGoodsDataList.emplace();
    Item(Global::Data->PortableGoodsDataList->emplace_back(), 8, 4);
    r.w.Step();
  }
  // Derives the goods id from the item id, so item 7 is goods 107 and a test can tell which of the
  // two ids was used. A using value of -1 marks the item as not equipped, which it needs to be to
  // appear in the bag grid.
  static void Item(GoodsData& g, int id, int count) {
    g.set_id(id);
    g.set_goodsid(100 + id);
    g.set_gcount(count);
    g.set_using_(-1);
  }
  std::vector<int> BagIds() const {
    std::vector<int> ids;
    for (const GoodsData& g : r.w.role->goodsdatalist()) ids.push_back(g.id());
    return ids;
  }
  // A missing list and an empty one both give an empty result here; a test that must tell them
  // apart checks has_value itself.
  std::vector<int> PortableIds() const {
    std::vector<int> ids;
    if (Global::Data->PortableGoodsDataList) {
      for (const GoodsData& g : *Global::Data->PortableGoodsDataList) ids.push_back(g.id());
    }
    return ids;
  }
  GoodsData& Bag(int i) { return *r.w.role->mutable_goodsdatalist(i); }
  // Needs the portable list to exist and the index to be in range, as neither is checked.
  GoodsData& Portable(int i) { return (*Global::Data->PortableGoodsDataList)[i]; }
  // Gives the texts in the order the tip lists them, skipping null lines and lines without a text
  // element, so an expected list also fixes the order of the notices.
  std::vector<std::string> Notifications() const {
    std::vector<std::string> texts;
    for (const auto& line : canvas->UINotificationTip->listContents()) {
      if (line && line->UIText) texts.push_back(line->UIText->text());
    }
    return texts;
  }
  std::string Errors() const { return r.w.log.Text("Error"); }
};

using Strings = std::vector<std::string>;
using Ids = std::vector<int>;

// Site 1 sends the item to the portable bag and site 0 to the bag. The end time arrives with '$'
// between its clock parts, so 10$20$30 is stored as 10:20:30, and the start time left out of the
// message becomes the 1900 default.
TEST(GoodsHandlersTest, AReceivedItemGoesToTheListOfItsSiteWithItsTimesFixed) {
  Goods g;
  g.r.Run(R"([
    {"cmd": 130, "record": "AddGoodsData", "fields": {"ID": 20, "RoleID": 1, "GoodsID": 300, "Site": 1,
      "GoodsNum": 5, "NewEndTime": "2027-01-02 10$20$30", "ForgeLevel": 2, "Binding": 1, "BagIndex": 4,
      "Strong": 90, "Series": 3, "Using": -1, "Props": "p", "OtherParams": {"3": "Ai"}, "NewHint": 1}},
    {"cmd": 130, "record": "AddGoodsData", "fields": {"ID": 21, "RoleID": 1, "GoodsID": 301, "Site": 0}}
  ])");
  EXPECT_EQ(g.BagIds(), (Ids{7, 21}));
  ASSERT_EQ(g.PortableIds(), (Ids{8, 20}));
  const GoodsData& item = g.Portable(1);
  EXPECT_EQ(item.endtime(), "2027-01-02 10:20:30");
  EXPECT_EQ(item.starttime(), "1900-01-01 12:00:00");
  EXPECT_EQ(item.goodsid(), 300);
  EXPECT_EQ(item.gcount(), 5);
  EXPECT_EQ(item.forge_level(), 2);
  EXPECT_EQ(item.using_(), -1);
  EXPECT_EQ(item.bagindex(), 4);
  EXPECT_EQ(item.strong(), 90);
  EXPECT_EQ(item.series(), 3);
  EXPECT_EQ(item.binding(), 1);
  EXPECT_EQ(item.props(), "p");
  EXPECT_EQ(item.otherparams().at(3), "Ai");

  // Without a portable list yet, the first portable item starts one.
  Global::Data->PortableGoodsDataList.reset();
  // The reset dropped items 8 and 20 with their list, so 22 stands alone. The bag is checked again
  // to show that the item did not fall back to it.
  g.r.Run(R"([{"cmd": 130, "record": "AddGoodsData", "fields": {"ID": 22, "RoleID": 1, "Site": 1}}])");
  EXPECT_EQ(g.PortableIds(), (Ids{22}));
  EXPECT_EQ(g.BagIds(), (Ids{7, 21}));
}

// The id of -1 is tried for both sites, since the two lists are filled separately and the guard
// has to hold for both.
TEST(GoodsHandlersTest, AReceivedItemOfAnotherRoleOrWithoutAnIdIsIgnored) {
  Goods g;
  g.r.Run(R"([
    {"cmd": 130, "record": "AddGoodsData", "fields": {"ID": 20, "RoleID": 2}},
    {"cmd": 130, "record": "AddGoodsData", "fields": {"ID": -1, "RoleID": 1}},
    {"cmd": 130, "record": "AddGoodsData", "fields": {"ID": -1, "RoleID": 1, "Site": 1}}
  ])");
  EXPECT_EQ(g.BagIds(), (Ids{7}));
  EXPECT_EQ(g.PortableIds(), (Ids{8}));
}

// Messages with a negative State leave Count at 0, yet item 7 stays: a failure is settled before
// the count is looked at, otherwise a refused change would delete the item. Notices of equipping
// come for a bag item alone, so the same ModType on portable item 8 or on the unheld item 9 stays
// silent.
TEST(GoodsHandlersTest, AChangedItemIsCopiedOrRemovedInTheBagFirstThenInThePortableBag) {
  struct Case {
    const char* what;
    const char* fields;
    Ids bag, portable;
    Strings notices;
  } cases[] = {
      {"count 0 removes from the bag", R"({"ID": 7, "Count": 0, "ModType": 0})", {}, {8}, {}},
      {"count 0 removes from the portable bag", R"({"ID": 8, "Count": 0})", {7}, {}, {}},
      {"equipped", R"({"ID": 7, "Count": 3, "ModType": 1, "IsUsing": 2})", {7}, {8}, {"Trang bị thành công!"}},
      {"unequipped", R"({"ID": 7, "Count": 3, "ModType": 2})", {7}, {8}, {"Gỡ trang bị thành công!"}},
      {"a portable item tells nothing", R"({"ID": 8, "Count": 4, "ModType": 1, "Site": 1})", {7}, {8}, {}},
      {"an item held nowhere", R"({"ID": 9, "Count": 4, "ModType": 1})", {7}, {8}, {}},
      {"bag full taking off", R"({"State": -1000, "ID": 7})", {7}, {8}, {"Túi đã đầy, không thể tháo trang bị!"}},
      {"bag full", R"({"State": -3, "ID": 7})", {7}, {8}, {"Túi đã đầy!"}},
      {"another failure", R"({"State": -2, "ID": 7, "Count": 0})", {7}, {8}, {}},
  };
  for (const auto& c : cases) {
    // A new fixture for each case, because a removal or a notice would otherwise carry over into
    // the next one.
    Goods f;
    f.r.Run(std::string(R"([{"cmd": 131, "record": "SCModGoods", "fields": )") + c.fields + "}]");
    EXPECT_EQ(f.BagIds(), c.bag) << c.what;
    EXPECT_EQ(f.PortableIds(), c.portable) << c.what;
    EXPECT_EQ(f.Notifications(), c.notices) << c.what;
  }

  // Outside the table because it checks copied members rather than ids: one message hits the bag
  // and the other the portable bag, with values that differ from the starting ones.
  Goods g;
  g.r.Run(R"([
    {"cmd": 131, "record": "SCModGoods", "fields": {"ID": 7, "Count": 5, "IsUsing": 3, "Site": 2, "BagIndex": 9}},
    {"cmd": 131, "record": "SCModGoods", "fields": {"ID": 8, "Count": 6, "IsUsing": 1, "Site": 1, "BagIndex": 4}}
  ])");
  EXPECT_EQ(g.Bag(0).gcount(), 5);
  EXPECT_EQ(g.Bag(0).using_(), 3);
  EXPECT_EQ(g.Bag(0).site(), 2);
  EXPECT_EQ(g.Bag(0).bagindex(), 9);
  EXPECT_EQ(g.Portable(0).gcount(), 6);
  EXPECT_EQ(g.Portable(0).using_(), 1);
  EXPECT_EQ(g.Portable(0).bagindex(), 4);
}

TEST(GoodsHandlersTest, AChangeWithEveryMemberZeroFailsItsRecordGuard) {
  Goods g;
  // Its members that are 0 are not written, so it arrives empty.
  g.r.Receive(CMD_SPR_MOD_GOODS, "");
  // The log names the command by its number, 131. The bag check matters as much, since a zero
  // count that got past the guard would read as a removal.
  EXPECT_NE(g.Errors().find("AssertException: 131"), std::string::npos);
  EXPECT_EQ(g.BagIds(), (Ids{7}));
}

// Field 1 is the item id. With id 8 in both bags, the first message takes the bag's copy and
// leaves the portable one; the same message sent again finds no 8 in the bag and takes the
// portable copy.
TEST(GoodsHandlersTest, AMovedItemLeavesTheBagFirstElseThePortableBag) {
  Goods g;
  g.Item(*g.r.w.role->add_goodsdatalist(), 8, 1);
  g.r.Run(R"([{"cmd": 174, "text": "0:8"}])");
  EXPECT_EQ(g.BagIds(), (Ids{7}));
  EXPECT_EQ(g.PortableIds(), (Ids{8}));
  // Id 99 is held nowhere and changes nothing. In "x:7" the id is valid and item 7 is in the bag,
  // so its survival shows that the first field is parsed before an item is removed.
  g.r.Run(R"([{"cmd": 174, "text": "0:8"}, {"cmd": 174, "text": "0:99"}, {"cmd": 174, "text": "x:7"}])");
  EXPECT_EQ(g.BagIds(), (Ids{7})) << "a bad first field moves nothing";
  EXPECT_EQ(g.PortableIds(), Ids{});
}

// Field 1 is the role and field 2 the item id. Command 163 then carries forge level and binding,
// while 50165 carries the binding in field 4 and the props in field 5. A 50165 message with a
// first field of 0 still stores its values, as the binding of 2 shows.
TEST(GoodsHandlersTest, ForgingChangesOnlyTheLeadersItem) {
  Goods g;
  g.r.Run(R"([
    {"cmd": 163, "text": "1:2:7:5:1"},
    {"cmd": 50165, "text": "0:2:7:0:0:q"},
    {"cmd": 50165, "text": "0:1:7:0:2:props"}
  ])");
  EXPECT_EQ(g.Bag(0).forge_level(), 0) << "role 2 is not the leader";
  EXPECT_EQ(g.Bag(0).binding(), 2);
  EXPECT_EQ(g.Bag(0).props(), "props");
  // The second message would raise the level to 6, but its last field is no number. Level 5 and
  // binding 1 from the first message remain, so the fields are parsed before one of them is
  // stored.
  g.r.Run(R"([{"cmd": 163, "text": "1:1:7:5:1"}, {"cmd": 163, "text": "0:1:7:6:x"}])");
  EXPECT_EQ(g.Bag(0).forge_level(), 5);
  EXPECT_EQ(g.Bag(0).binding(), 1) << "a bad last field changes nothing";

  // An item the bag does not hold is logged; the portable bag is not the forge's.
  g.r.Run(R"([{"cmd": 163, "text": "1:1:8:5:1"}])");
  // Item 8 does exist in the portable bag, so this also shows that the forge does not search there
  // when the bag has no match.
  EXPECT_NE(g.Errors().find("Command 163 CMD_SPR_FORGE dropped: its item is not in the bag"), std::string::npos);
  EXPECT_EQ(g.Portable(0).forge_level(), 0);
}

TEST(GoodsHandlersTest, ItemInfoAndListsReplaceWhatTheLeaderHolds) {
  Goods g;
  // Key 1 is planted so that replacing can be told from merging: the message brings key 3, and a
  // merge would leave two entries instead of one.
  g.Bag(0).mutable_otherparams()->insert({1, "old"});
  g.r.Run(R"([{"cmd": 428, "record": "GoodsData", "fields": {"Id": 7, "GoodsID": 900, "Binding": 1, "Props": "x",
                                                          "OtherParams": {"3": "Ai"}, "GCount": 50}}])");
  EXPECT_EQ(g.Bag(0).goodsid(), 900);
  EXPECT_EQ(g.Bag(0).binding(), 1);
  EXPECT_EQ(g.Bag(0).props(), "x");
  EXPECT_EQ(g.Bag(0).otherparams().size(), 1u);
  EXPECT_EQ(g.Bag(0).otherparams().at(3), "Ai");
  EXPECT_EQ(g.Bag(0).gcount(), 3) << "only the four members are copied";

  GoodsData a, b;
  a.set_id(30);
  b.set_id(31);
  // The two list commands have different targets: the first replaces the bag with 30 and 31, the
  // second replaces the portable list with 31. The old items 7 and 8 are gone from both, so
  // nothing is appended.
  g.r.Receive(CMD_SPR_RESETBAG, testing::ListPayload<GoodsData>({a, b}));
  g.r.Receive(CMD_GETGOODSLISTBYSITE, testing::ListPayload<GoodsData>({b}));
  EXPECT_EQ(g.BagIds(), (Ids{30, 31}));
  EXPECT_EQ(g.PortableIds(), (Ids{31}));
  g.r.Receive(CMD_SPR_RESETPORTABLEBAG, "");
  // Checked apart from the ids, because PortableIds would be empty for a missing list too.
  EXPECT_TRUE(Global::Data->PortableGoodsDataList.has_value());
  EXPECT_EQ(g.PortableIds(), Ids{}) << "an empty payload is the empty list";
}

// Field 0 is the role, field 1 the plain amount and field 2 the bound one; 138 is silver and 170
// coins. In "1:600:x" the 600 is valid but is not stored, so an amount never lands without its
// partner. 4294967296 is 2 to the 32nd and would turn into 0 if cut to 32 bits; the message is
// dropped instead.
TEST(GoodsHandlersTest, CurrencyChangesStoreBothAmountsOfTheLeaderOrNothing) {
  struct Case {
    const char* what;
    const char* script;
    int money, bound, token, boundToken;
  } cases[] = {
      {"only bound silver grows", R"([{"cmd": 138, "text": "1:500:20"}])", 500, 20, 40, 4},
      {"both shrink", R"([{"cmd": 138, "text": "1:1:2"}])", 1, 2, 40, 4},
      {"coins", R"([{"cmd": 170, "text": "1:41:3"}])", 500, 10, 41, 3},
      {"another role", R"([{"cmd": 138, "text": "2:9:9"}, {"cmd": 170, "text": "2:9:9"}])", 500, 10, 40, 4},
      {"a bad last field", R"([{"cmd": 138, "text": "1:600:x"}, {"cmd": 170, "text": "1:60:x"}])", 500, 10, 40, 4},
      {"past 32 bits", R"([{"cmd": 138, "text": "1:4294967296:1"}])", 500, 10, 40, 4},
  };
  for (const auto& c : cases) {
    Goods f;
    RoleData& role = *f.r.w.role;
    // Four different starting amounts, so a value written to the wrong currency shows up in the
    // comparison.
    role.set_money(500);
    role.set_boundmoney(10);
    role.set_token(40);
    role.set_boundtoken(4);
    f.r.Run(c.script);
    EXPECT_EQ(role.money(), c.money) << c.what;
    EXPECT_EQ(role.boundmoney(), c.bound) << c.what;
    EXPECT_EQ(role.token(), c.token) << c.what;
    EXPECT_EQ(role.boundtoken(), c.boundToken) << c.what;
  }
}

// Goods with a bag grid of four places and a box of each money kind on screen.
struct GoodsOnScreen : Goods {
  UIBag_Grid* grid = nullptr;
  std::vector<UIMoneyBox*> boxes;

  // Runs after the base constructor, so item 7 is already in the bag. The bag size is set before
  // the grid is made, and the expected slot lists count on four places.
  GoodsOnScreen() {
    r.w.role->set_bagnum(4);
    grid = MakeBagGrid(r.w.loop.scene());
    // This order fixes the order of Amounts, and the expected lists of the money test follow it;
    // change them together.
    for (Enum::MoneyType type : {Enum::MoneyType::BacKhoa, Enum::MoneyType::Bac, Enum::MoneyType::Dong,
                                 Enum::MoneyType::DongKhoa})
      boxes.push_back(MakeMoneyBox(r.w.loop.scene(), type));
    r.w.Step();
  }
  // Each slot as "id x count", "-" when empty.
  Strings Slots() const {
    Strings shown;
    for (const auto& slot : grid->Slots()) {
      // A slot without an item holds null data, hence the test before the id and count are read.
      const auto& g = slot->Data();
      shown.push_back(g ? std::to_string(g->id()) + "x" + std::to_string(g->gcount()) : "-");
    }
    return shown;
  }
  Strings Amounts() const {
    Strings shown;
    for (UIMoneyBox* box : boxes) shown.push_back(box->UIText_Amount->text());
    return shown;
  }
};

// Item 7 has no bag index set, so it sits in slot 0, while BagIndex 3 is the fourth slot. An
// equipped item leaves the grid although it stays in the bag data. After ModType 6 the slot still
// shows 3 pieces, not 9, which is how a skipped redraw becomes visible.
TEST(GoodsHandlersTest, BagChangesReachTheGridsOnScreen) {
  struct Case {
    const char* what;
    const char* script;
    Strings slots;
  } cases[] = {
      {"a bag item is added at its index",
       R"([{"cmd": 130, "record": "AddGoodsData", "fields": {"ID": 20, "RoleID": 1, "GoodsNum": 2, "BagIndex": 3}}])",
       {"7x3", "-", "-", "20x2"}},
      {"a portable item is not the bag's",
       R"([{"cmd": 130, "record": "AddGoodsData", "fields": {"ID": 20, "RoleID": 1, "Site": 1, "BagIndex": 3}}])",
       {"7x3", "-", "-", "-"}},
      {"a new count", R"([{"cmd": 131, "record": "SCModGoods", "fields": {"ID": 7, "Count": 9, "IsUsing": -1}}])",
       {"7x9", "-", "-", "-"}},
      {"used up", R"([{"cmd": 131, "record": "SCModGoods", "fields": {"ID": 7, "Count": 0}}])", {"-", "-", "-", "-"}},
      {"equipped", R"([{"cmd": 131, "record": "SCModGoods", "fields": {"ID": 7, "Count": 3, "IsUsing": 2, "ModType": 1}}])",
       {"-", "-", "-", "-"}},
      {"another kind of change redraws nothing",
       R"([{"cmd": 131, "record": "SCModGoods", "fields": {"ID": 7, "Count": 9, "IsUsing": -1, "ModType": 6}}])",
       {"7x3", "-", "-", "-"}},
      {"moved out", R"([{"cmd": 174, "text": "0:7"}])", {"-", "-", "-", "-"}},
  };
  for (const auto& c : cases) {
    GoodsOnScreen g;
    g.r.Run(c.script);
    EXPECT_EQ(g.Slots(), c.slots) << c.what;
  }
}

// Storing and drawing are separate: a 50165 message with result 0 does change the leader's item,
// but the slot goes on showing binding 1 until a message with result 2 redraws it. For 163 the
// redraw comes with result 1.
TEST(GoodsHandlersTest, AForgedItemIsRedrawnOnlyWhenTheForgeSucceeded) {
  GoodsOnScreen g;
  // Looks the slot's data up anew at each call, so it sees a redraw that swapped the data. Slot 0
  // must hold an item, as a null is not checked for.
  auto forgeLevel = [&] { return g.grid->Slots()[0]->Data()->forge_level(); };
  auto binding = [&] { return g.grid->Slots()[0]->Data()->binding(); };
  g.r.Run(R"([{"cmd": 163, "text": "0:1:7:5:1"}])");
  EXPECT_EQ(forgeLevel(), 0);
  g.r.Run(R"([{"cmd": 163, "text": "1:1:7:5:1"}])");
  EXPECT_EQ(forgeLevel(), 5);
  g.r.Run(R"([{"cmd": 50165, "text": "0:1:7:0:2:p"}])");
  EXPECT_EQ(binding(), 1);
  g.r.Run(R"([{"cmd": 50165, "text": "2:1:7:0:2:p"}])");
  EXPECT_EQ(binding(), 2);
  EXPECT_EQ(g.grid->Slots()[0]->Data()->props(), "p");
}

// The new list replaces item 7, so slot 0 empties, and bag index 2 puts item 30 in the third slot.
// The using value of -1 is needed for the item to count as lying in the bag.
TEST(GoodsHandlersTest, ASortedBagReloadsTheGrids) {
  GoodsOnScreen g;
  GoodsData a;
  a.set_id(30);
  a.set_gcount(1);
  a.set_using_(-1);
  a.set_bagindex(2);
  g.r.Receive(CMD_SPR_RESETBAG, testing::ListPayload<GoodsData>({a}));
  EXPECT_EQ(g.Slots(), (Strings{"-", "-", "30x1", "-"}));
}

// Amounts start at 0, so a box still showing 0 was not given another currency's value. The boxes
// group thousands with dots, 1234567 becoming 1.234.567, and a sale touches bound silver alone.
TEST(GoodsHandlersTest, MoneyChangesRedrawTheBoxesOfTheirCurrency) {
  struct Case {
    const char* what;
    const char* script;
    Strings amounts;  // bound silver, silver, coins, bound coins
  } cases[] = {
      {"silver", R"([{"cmd": 138, "text": "1:1234567:20"}])", {"20", "1.234.567", "0", "0"}},
      {"coins", R"([{"cmd": 170, "text": "1:41:3"}])", {"0", "0", "41", "3"}},
      {"a sale", R"([{"cmd": 129, "record": "G2C_PlayerSellItemToNPCShop", "fields": {"BoundMoneyHave": 77}}])",
       {"77", "0", "0", "0"}},
      {"another role", R"([{"cmd": 138, "text": "2:9:9"}, {"cmd": 170, "text": "2:9:9"}])", {"0", "0", "0", "0"}},
  };
  for (const auto& c : cases) {
    GoodsOnScreen g;
    g.r.Run(c.script);
    EXPECT_EQ(g.Amounts(), c.amounts) << c.what;
  }
}

// The display form of money splits off units of 10000 (Vạn) and 100000000 (Ức): 150010 - 10 =
// 150000 gives 15 Vạn. The widest 32-bit gain is 4294967295, which is 42 Ức, 9496 Vạn and 7295.
// Experience is written without units, and its widest gain, 2 to the 64th minus 1, fits only an
// unsigned 64-bit number.
TEST(GoodsGainNoticeTest, OnlyAGrownAmountShowsItsTextAndLine) {
  // 138 with only the bound silver grown shows that one alone.
  EXPECT_FALSE(MoneyGainNotice(GainKind::Silver, 500, 500));
  auto bound = MoneyGainNotice(GainKind::BoundSilver, 10, 150010);
  ASSERT_TRUE(bound);
  EXPECT_EQ(bound->kind, GainKind::BoundSilver);
  EXPECT_EQ(bound->text, "Bạc khóa +15 Vạn");
  EXPECT_EQ(bound->chatLine, "<color=red>Nhận được <color=yellow>15 Vạn Bạc khóa</color></color>");

  struct Case {
    std::optional<GainNotice> notice;
    const char* text;
    const char* line;
  } cases[] = {
      {MoneyGainNotice(GainKind::Silver, 0, 7), "Bạc +7", "<color=red>Nhận được <color=yellow>7 Bạc</color></color>"},
      {MoneyGainNotice(GainKind::Coins, 1, 3), "Đồng +2", "<color=red>Nhận được <color=yellow>2 Đồng</color></color>"},
      {MoneyGainNotice(GainKind::BoundCoins, -1, 0), "Đồng khóa +1",
       "<color=red>Nhận được <color=yellow>1 Đồng khóa</color></color>"},
      // The widest gains pass the range of their amounts.
      {MoneyGainNotice(GainKind::Silver, INT32_MIN, INT32_MAX), "Bạc +42 Ức 9496 Vạn 7295",
       "<color=red>Nhận được <color=yellow>42 Ức 9496 Vạn 7295 Bạc</color></color>"},
      {ExperienceGainNotice(100, 250), "Kinh nghiệm +150",
       "<color=red>Nhận được <color=yellow>150 Kinh nghiệm</color></color>"},
      {ExperienceGainNotice(INT64_MIN, INT64_MAX), "Kinh nghiệm +18446744073709551615",
       "<color=red>Nhận được <color=yellow>18446744073709551615 Kinh nghiệm</color></color>"},
  };
  for (const auto& c : cases) {
    // Asserted rather than expected, because the lines below dereference the optional.
    ASSERT_TRUE(c.notice) << c.text;
    EXPECT_EQ(c.notice->text, c.text);
    EXPECT_EQ(c.notice->chatLine, c.line);
  }
  // The widest falls: a wrapped subtraction of these ends would come out as a gain of 1, so the
  // amounts themselves have to be compared, not the sign of a difference.
  EXPECT_FALSE(ExperienceGainNotice(INT64_MAX, INT64_MIN));
  EXPECT_FALSE(MoneyGainNotice(GainKind::Coins, INT32_MAX, INT32_MIN));
}

// The fields are role, level, experience and the experience maximum, counted from 0, so the "field
// 3" in the log is the fourth. The message for role 2 is well formed and is ignored for its role
// alone.
TEST(GoodsHandlersTest, ExperienceChangesStoreAllThreeOrNothing) {
  Goods g;
  RoleData& role = *g.r.w.role;
  role.set_level(11);
  role.set_experience(90);
  role.set_maxexperience(100);
  g.r.Run(R"([{"cmd": 141, "text": "1:12:500:x"}, {"cmd": 141, "text": "2:13:5:6"}])");
  EXPECT_EQ(role.level(), 11) << "a bad last field changes nothing, another role neither";
  EXPECT_EQ(role.experience(), 90);
  EXPECT_EQ(role.maxexperience(), 100);
  EXPECT_NE(g.Errors().find("Command 141 CMD_SPR_EXPCHANGE dropped: field 3 is not a number"), std::string::npos);

  // 5000000000 and 9000000000 are past the 32-bit range, so both must be read and stored as 64-bit
  // numbers. The surplus fifth field does no harm.
  g.r.Run(R"([{"cmd": 141, "text": "1:12:5000000000:9000000000:more"}])");
  EXPECT_EQ(role.level(), 12);
  EXPECT_EQ(role.experience(), 5000000000);
  EXPECT_EQ(role.maxexperience(), 9000000000);
}

TEST(GoodsHandlersTest, AGainedLevelFlashesOnTheLeader) {
  Goods g;
  StateEffectXML flash;
  flash.ID = 86;
  flash.Loop = true;
  // Registers effect 86, the id looked for on the leader at the end, before the level changes.
  Loader::ListEffects.Set(flash.ID, flash);
  g.r.w.LoadMap();
  g.r.w.Step(2);
  // Taken after the map is loaded and two frames have run, since the leader is dereferenced here
  // without a check.
  const SpriteView& view = *g.r.w.scene().GetLeader()->ComponentCharacter();
  g.r.w.role->set_level(11);
  // Experience changes but the level stays 11, which shows that the flash hangs on the level
  // having risen and not on the message arriving.
  g.r.Run(R"([{"cmd": 141, "text": "1:11:500:900"}])");
  g.r.w.Step(2);
  EXPECT_TRUE(view.listEffects.empty()) << "the same level";
  g.r.Run(R"([{"cmd": 141, "text": "1:12:600:900"}])");
  g.r.w.Step(2);
  EXPECT_TRUE(view.listEffects.contains(86));
}

TEST(GoodsHandlersTest, StoredMoneyRepliesAndPotentialPointsAreNotified) {
  {
    // The inner block ends this fixture before the second one is built, as two may not live at
    // once.
    Goods g;
    g.r.Run(R"([
      {"cmd": 762, "text": "1:-3"}, {"cmd": 762, "text": "1:-2"}, {"cmd": 762, "text": "1:-1"},
      {"cmd": 762, "text": "1:0"}
    ])");
    EXPECT_EQ(g.Notifications(), (Strings{"Số bạc mang theo đã vượt quá giới hạn!", "Số bạc trong thương khố không đủ!",
                                          "Số bạc trong túi không đủ!", "Rút bạc thành công!"}));
  }
  Goods f;
  // Field 1 is the result: 1 is a deposit done, and an unlisted code such as -4 is put into the
  // general failure text. "x:1" and "1" add no notice, so a bad or missing field drops the
  // message. For 516 the result -1 is a failure and 3 a success.
  f.r.Run(R"([
    {"cmd": 762, "text": "1:1"}, {"cmd": 762, "text": "1:-4"}, {"cmd": 762, "text": "x:1"}, {"cmd": 762, "text": "1"},
    {"cmd": 516, "text": "0:-1"}, {"cmd": 516, "text": "0:3"}
  ])");
  EXPECT_EQ(f.Notifications(), (Strings{"Gửi bạc thành công!", "Thao tác thất bại, mã lỗi: -4!",
                                        "Cộng điểm tiềm năng thất bại!", "Cộng điểm tiềm năng thành công!"}));
}

// The second 764 message lacks its amount field and is dropped; were the gap read as 0, the stored
// 1234 would be lost.
TEST(GoodsHandlersTest, MoneyHeldBySalesAndTheStore) {
  Goods g;
  g.r.Run(R"([
    {"cmd": 129, "record": "G2C_PlayerSellItemToNPCShop", "fields": {"BoundMoneyHave": 77}},
    {"cmd": 764, "text": "1:1234"}, {"cmd": 764, "text": "1"}
  ])");
  EXPECT_EQ(g.r.w.role->boundmoney(), 77);
  EXPECT_EQ(g.r.w.role->storemoney(), 1234);
}


// A hint needs NewHint and shows the growth, not the new total: item 7 going from 3 to 5 pieces
// gives 2. Item 21 and the later growth from 5 to 9 come without NewHint and add nothing.
TEST(GoodsHandlersTest, GrownItemsQueueTheirHintsAndGainsWaitHiddenForTheirBottomTexts) {
  Goods g;
  RegisterFlyingTextTemplates();
  engine::SceneObject* host = g.r.w.loop.scene().CreateObject("Texts");
  auto* pool = host->AddComponent<RBUIElementPoolManager>();
  pool->Models = FlyingTextPoolModels();
  pool->MaxSpawnEachFrame = -1;
  host->AddComponent<UIBottomTextManager>();
  host->AddComponent<UIHintItemManager>();
  // The pool and both managers are in place before the messages run, because hints and texts are
  // queued in the managers' elements, where the checks below read them.
  g.r.w.Step();
  g.r.Run(R"([
    {"cmd": 130, "record": "AddGoodsData", "fields": {"ID": 20, "RoleID": 1, "GoodsID": 300, "GoodsNum": 5, "NewHint": 1}},
    {"cmd": 130, "record": "AddGoodsData", "fields": {"ID": 21, "RoleID": 1, "GoodsID": 301, "GoodsNum": 2}},
    {"cmd": 131, "record": "SCModGoods", "fields": {"ModType": 0, "ID": 7, "Count": 5, "NewHint": 1}},
    {"cmd": 131, "record": "SCModGoods", "fields": {"ModType": 3, "ID": 7, "Count": 9, "NewHint": 0}},
    {"cmd": 138, "text": "1:500:20"},
    {"cmd": 141, "text": "1:10:500:1000"}
  ])");
  std::vector<std::pair<int, int>> hints;
  // Pairs the goods id, not the item id, with the quantity, so item 7 appears as 107.
  for (const auto& hint : UIHintItemManager::Instance()->elements) hints.emplace_back(hint->ItemGD->goodsid(), hint->Quantity);
  EXPECT_EQ(hints, (std::vector<std::pair<int, int>>{{300, 5}, {107, 2}}));

  const engine::Color yellow{1, 1, 0x4d / 255.0f, 1}, pink{1, 0x4d / 255.0f, 0xe4 / 255.0f, 1};
  // Keeps the texts in their first order, so the checks after the later frames do not depend on
  // what the queue holds by then.
  std::vector<UIFlyingText*> texts;
  for (const auto& text : UIBottomTextManager::Instance()->elements) texts.push_back(text.get());
  // Stops the test on a wrong count, since the loop below indexes the expected array by the number
  // of texts found.
  ASSERT_EQ(texts.size(), 3u);
  const std::pair<const char*, engine::Color> expected[] = {{"Bạc +500", yellow}, {"Bạc khóa +20", yellow},
                                                            {"Kinh nghiệm +500", pink}};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i]->Text(), expected[i].first);
    EXPECT_EQ(texts[i]->Color(), expected[i].second);
    EXPECT_EQ(texts[i]->Duration(), 3);
    EXPECT_FALSE(texts[i]->gameObject().activeSelf()) << "until its turn";
    // The texts hang under the canvas's dynamic root, not under the object that carries the
    // manager.
    EXPECT_EQ(texts[i]->transform().parent(), &g.canvas->DynamicUIRoot->transform());
  }
  // Fifteen frames are enough for the first text to appear but not for the second, so the texts
  // come one after another instead of together.
  g.r.w.Step(15);
  EXPECT_TRUE(texts[0]->gameObject().activeSelf());
  EXPECT_FALSE(texts[1]->gameObject().activeSelf());
}

}  // namespace
}  // namespace game

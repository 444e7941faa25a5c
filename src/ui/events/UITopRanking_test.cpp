/*
 * Drives both race windows through replayed server packets and checks labels, buttons, stored
 * records and sent messages. RaceReplay prepares the templates and catalogue, a packet opens or
 * refreshes a window, and stepping the loop lets new objects start before they are examined. The
 * cases cover the countdown's clock, the contents of a board, missing lists, and the matching of a
 * claim's answer to the window that sent it.
 */
#include "ui/events/UITopRanking.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/ContentRecords.h"
#include "data/Enum.h"
#include "data/Loader.h"
#include "engine/Toggle.h"
#include "net/handlers/CanvasReplayTestSupport.h"
#include "net/proto/RoleRecords.pb.h"
#include "net/proto/TradeRecords.pb.h"
#include "text/EquipLinesTestSupport.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/events/EventTemplates.h"
#include "ui/events/UITopDauGia.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;

// The two ids the fixture puts in the catalogue; award lists naming another id test the lookup
// that fails.
constexpr int kRaceSword = 501, kRaceGem = 502;

// The same call adds a band to either record, which lets RaceCategory serve both races.
AwardConfig* AddRaceBand(TopRankingConfig& c) { return c.add_awardconfig(); }
AwardConfigDauGia* AddRaceBand(DauGiaConfig& c) { return c.add_awardconfigdaugia(); }

struct RaceBandSpec {
  int start, end;
  const char* awards;
  int index;
};

// A category of either race with its bands; no players.
template <class Config>
Config RaceCategory(int rankType, const char* name, int selfIndex, int state, int timeLess,
                    const std::vector<RaceBandSpec>& bands) {
  Config c;
  c.set_ranktype(rankType);
  c.set_rankname(name);
  c.set_selfindex(selfIndex);
  c.set_state(state);
  c.set_timeless(timeLess);
  for (const RaceBandSpec& b : bands) {
    auto* band = AddRaceBand(c);
    band->set_rankstart(b.start);
    band->set_rankend(b.end);
    band->set_awardlist(b.awards);
    band->set_index(b.index);
  }
  return c;
}

// The bands 1 and 4-10 of most cases: an item of each, the first band's list holding pieces that
// do not read, count none or name no catalogue item.
const std::vector<RaceBandSpec> kRaceBands = {{1, 1, "501:2|999:1|abc:1|502:0|502:-1||501|502:1:1", 1},
                                              {4, 10, "502:3", 2}};

std::string RaceText(const engine::Handle<engine::Label>& label) { return label ? label->text() : "<none>"; }

// Templates and catalogue items are registered in the constructor, before a packet arrives,
// because the award boxes look up item ids while they are being filled.
struct RaceReplay : CanvasReplay {
  RaceReplay() {
    RegisterWidgetTemplates();
    RegisterAwardTemplates();
    SetCatalogueItem(kRaceSword, 1, 1, 3, 0).Name = "Kiếm";
    SetCatalogueItem(kRaceGem, 18, 3, 1, 0).Name = "Ngọc";
  }
  // Null while the window is not open; the tests use that to check closing.
  UITopRanking* Top() const { return w.zone->UITopRanking.Get(); }
  UITopDauGia* Auction() const { return w.zone->UITopDauGia.Get(); }
  void ReceiveTop(const std::vector<TopRankingConfig>& list) {
    Receive(CMD_RB_TOPRANKING_INFO, ListPayload(list));
    w.Step(2);  // the window and its tabs start
  }
  void ReceiveAuction(const std::vector<DauGiaConfig>& list) {
    Receive(CMD_RB_DAUGIA_INFO, ListPayload(list));
    w.Step(2);
  }
};

TEST(UITopRankingTest, TheCountdownAgesTimeLessOnTheMonotonicClock) {
  RaceReplay r;
  r.ReceiveTop({RaceCategory<TopRankingConfig>(1, "Cấp độ", 3, 0, 100, {}),
                RaceCategory<TopRankingConfig>(2, "Tài phú", 3, 0, 5, {})});
  UITopRanking& window = *r.Top();
  ASSERT_EQ(window.Tabs().size(), 2u);
  EXPECT_EQ(window.ShownIndex(), 0);
  EXPECT_EQ(RaceText(window.UIText_CountDown), "1 phút 39 giây") << "100 s less the first step, 0.1 s later";

  // 3 s after the data came (2 frames of them already); a change of the wall clock moves nothing.
  r.w.Step(58);
  r.w.loop.clock().SetWall(r.w.loop.clock().WallUtc() - std::chrono::hours(5));
  ASSERT_TRUE(window.Tabs()[1]->UIToggle->Click());
  EXPECT_EQ(window.ShownIndex(), 1);
  EXPECT_EQ(RaceText(window.UIText_ValueHeader), "Tài phú");
  EXPECT_EQ(RaceText(window.UIText_CountDown), "1 giây") << "5 - 3 s starts at 2 and shows 1 at once";
  // 21 frames are 1.05 s, just past the one-second wait, so the count goes from 1 to 0 and the end
  // text appears.
  r.w.Step(21);
  EXPECT_EQ(RaceText(window.UIText_CountDown), "Đã kết thúc");

  // A race already over shows its end at once.
  ASSERT_TRUE(window.Tabs()[0]->UIToggle->Click());
  // 81 frames have passed, 4050 ms, which counts as 4 s: 100 - 4 is 96, and the first step shows
  // 95.
  EXPECT_EQ(RaceText(window.UIText_CountDown), "1 phút 35 giây");
  // The new list replaces both tabs and restarts the age at zero, so its 0 seconds are over
  // immediately.
  window.SetData(std::vector<TopRankingConfig>{RaceCategory<TopRankingConfig>(1, "Cấp độ", 3, 0, 0, {})});
  r.w.Step(2);
  ASSERT_EQ(window.Tabs().size(), 1u);
  EXPECT_EQ(RaceText(window.UIText_CountDown), "Đã kết thúc");
}

TEST(UITopRankingTest, TheBoardShowsPlayersBandsAndTheOwnPlace) {
  RaceReplay r;
  FactionXML sect;
  // The sect has to be in the loader before the packet arrives, as the row asks for its name and
  // colour while it is filled.
  sect.ID = 2;
  sect.Name = "Võ Đang";
  sect.Elemental = static_cast<Enum::Elemental>(1);
  Loader::Factions.Set(2, sect);
  TopRankingConfig ranked = RaceCategory<TopRankingConfig>(3, "Vinh dự", 7, 3, 60, kRaceBands);
  // The record's id is what the row shows as rank. The values check digit grouping on a large
  // number and the sign on a negative one.
  for (auto [id, name, value] : {std::tuple{1, "Một", 1234567}, std::tuple{2, "Hai", -5}}) {
    PlayerRanking* p = ranked.add_listplayer();
    p->set_id(id);
    p->set_rolename(name);
    p->set_factionid(2);
    p->set_value(value);
  }
  r.ReceiveTop({ranked});
  UITopRanking& window = *r.Top();
  ASSERT_EQ(window.PlayerInfos().size(), 2u);
  const UITopRanking_PlayerInfo& first = *window.PlayerInfos()[0];
  EXPECT_EQ(first.Rank(), 1);
  EXPECT_EQ(RaceText(first.UIText_Rank), "1");
  EXPECT_EQ(RaceText(first.UIText_Name), "Một");
  EXPECT_EQ(RaceText(first.UIText_Faction), "Võ Đang");
  EXPECT_EQ(first.UIText_Faction->color, (engine::Color{1.0f, 236 / 255.0f, 146 / 255.0f, 1.0f}));
  EXPECT_EQ(RaceText(first.UIText_Value), "1.234.567");
  EXPECT_EQ(RaceText(window.PlayerInfos()[1]->UIText_Value), "-5");

  ASSERT_EQ(window.AwardBoxes().size(), 2u);
  const UITopRanking_AwardBox& top1 = *window.AwardBoxes()[0];
  const UITopRanking_AwardBox& top4 = *window.AwardBoxes()[1];
  EXPECT_EQ(RaceText(top1.UIText_AwardName), "Top 1");
  EXPECT_EQ(RaceText(top4.UIText_AwardName), "Top 4 - 10");
  // 999 is not in the catalogue, "abc" is no number, 0 and -1 count nothing, and the last three
  // pieces do not split into exactly two parts.
  ASSERT_EQ(top1.Items().size(), 1u) << "only 501:2 reads as an item with a count";
  EXPECT_EQ(top1.Items()[0]->Data()->goodsid(), kRaceSword);
  EXPECT_EQ(top1.Items()[0]->Data()->gcount(), 2);
  ASSERT_EQ(top4.Items().size(), 1u);
  EXPECT_EQ(top4.Items()[0]->Data()->gcount(), 3);

  // Place 7 lies in 4-10 only; a claimed award leaves every button off.
  struct Case {
    // Place and state are varied separately: place 7 and place 1 pick different boxes, states 2
    // and 0 turn off a box whose place fits, and -1 fits neither band.
    int selfIndex, state;
    bool top1, top4;
    const char* own;
  } cases[] = {{7, 3, false, true, "7 "},
               {7, 2, false, false, "7 (Đã nhận)"},
               {1, 3, true, false, "1 "},
               {1, 0, false, false, "1 "},
               {-1, 3, false, false, "Không xếp hạng "}};
  for (const Case& c : cases) {
    // Refreshing drops the old rows and boxes, so the references taken above must not be used from
    // here on; the loop asks the window for its boxes again.
    window.SetData(std::vector<TopRankingConfig>{RaceCategory<TopRankingConfig>(3, "Vinh dự", c.selfIndex, c.state,
                                                                                 60, kRaceBands)});
    r.w.Step(2);
    ASSERT_EQ(window.AwardBoxes().size(), 2u);
    EXPECT_EQ(window.AwardBoxes()[0]->EnableGet(), c.top1) << c.own;
    EXPECT_EQ(window.AwardBoxes()[1]->EnableGet(), c.top4) << c.own;
    EXPECT_EQ(RaceText(window.UIText_SelfRank), c.own);
  }
}

TEST(UITopRankingTest, AMissingListClosesTheOpenWindowOrIsTold) {
  RaceReplay r;
  const std::string noTop = "Máy chủ hiện không diễn ra sự kiện đua TOP!";
  r.Receive(CMD_RB_TOPRANKING_INFO, "");
  // A lone 0xff byte is an unfinished protobuf number, so this payload cannot be parsed and is
  // reported like the empty one.
  r.Receive(CMD_RB_DAUGIA_INFO, "\xff");
  EXPECT_EQ(r.Notifications(), (std::vector<std::string>{noTop, noTop}));
  EXPECT_EQ(r.Top(), nullptr);

  // A list without categories opens an empty window.
  r.w.zone->ShowUITopRanking({});
  r.w.zone->ShowUITopDauGia({});
  r.w.Step(2);
  ASSERT_NE(r.Top(), nullptr);
  ASSERT_NE(r.Auction(), nullptr);
  EXPECT_TRUE(r.Top()->Tabs().empty());
  EXPECT_EQ(r.Top()->ShownIndex(), -1);
  EXPECT_EQ(RaceText(r.Top()->UIText_CountDown), "");
  ASSERT_TRUE(r.Auction()->UIButton_Close->Click());
  EXPECT_EQ(r.Auction(), nullptr);

  // A newer reply replaces the data; a missing one closes the window and tells nothing.
  r.ReceiveTop({RaceCategory<TopRankingConfig>(1, "Cấp độ", 1, 0, 9, {})});
  ASSERT_NE(r.Top(), nullptr);
  EXPECT_EQ(r.Top()->Tabs().size(), 1u);
  r.Receive(CMD_RB_TOPRANKING_INFO, "");
  r.w.Step();
  EXPECT_EQ(r.Top(), nullptr);
  // Still the two notices from the start: with the window open, the missing list closes it and
  // adds no third.
  EXPECT_EQ(r.Notifications().size(), 2u);
}

TEST(UITopRankingTest, AClaimReplyGoesToTheWindowThatSentIt) {
  RaceReplay r;
  r.ReceiveTop({RaceCategory<TopRankingConfig>(1, "Cấp độ", 7, 3, 60, kRaceBands),
                RaceCategory<TopRankingConfig>(3, "Vinh dự", 7, 3, 60, kRaceBands)});
  // The auction gets rank type 3 and band index 2 as well, so the answer "3:2" fits both windows
  // and just the noted claims can tell them apart.
  r.ReceiveAuction({RaceCategory<DauGiaConfig>(3, "Đấu giá", 7, 3, 60, kRaceBands)});
  UITopRanking& top = *r.Top();
  UITopDauGia& auction = *r.Auction();
  ASSERT_TRUE(top.Tabs()[1]->UIToggle->Click());
  // A box subscribes to its button in Start, so a click before these frames would not reach Get.
  r.w.Step(2);  // the new boxes start
  ASSERT_EQ(top.AwardBoxes().size(), 2u);
  ASSERT_EQ(auction.AwardBoxes().size(), 2u);
  // Clears what opening the windows may have sent, leaving the claims alone to be compared and
  // counted.
  r.w.sent.clear();

  ASSERT_TRUE(auction.AwardBoxes()[1]->UIButton_Get->Click());
  EXPECT_EQ(r.w.SentPairs(), (std::vector<std::pair<int, std::string>>{{50176, "3:2"}}));
  // The auction's claim is answered under the top-ranking command too, so the command does not say
  // which window is meant.
  r.Receive(CMD_RB_TOPRANKING_GETAWARD, "3:2");
  EXPECT_FALSE(auction.AwardBoxes()[1]->EnableGet());
  EXPECT_EQ((*auction.Data())[0].state(), 2);
  EXPECT_TRUE(top.AwardBoxes()[1]->EnableGet()) << "the top ranking did not send it";
  EXPECT_EQ((*top.Data())[1].state(), 3);

  ASSERT_TRUE(top.AwardBoxes()[1]->UIButton_Get->Click());
  r.Receive(CMD_RB_TOPRANKING_GETAWARD, "3:2");
  // The second "3:2" reaches the top ranking because its own click noted the claim, while the
  // auction's was used up by the first answer.
  EXPECT_FALSE(top.AwardBoxes()[1]->EnableGet());
  EXPECT_EQ((*top.Data())[1].state(), 2);
  EXPECT_TRUE(top.claims.empty());
  EXPECT_EQ(RaceText(top.UIText_SelfRank), "7 ") << "kept until the tab is filled again";

  // A reply nobody sent goes to the top ranking; on a category not shown it keeps the state only.
  r.Receive(CMD_RB_TOPRANKING_GETAWARD, "1:2");
  EXPECT_EQ((*top.Data())[0].state(), 2);
  // Both answers find no match and return before a state is set, so the checks below still see the
  // result of "1:2".
  r.Receive(CMD_RB_TOPRANKING_GETAWARD, "1:9");  // no such band
  r.Receive(CMD_RB_TOPRANKING_GETAWARD, "8:1");  // no such category
  // Going back to the first tab fills it anew from the stored record, which is where the state
  // changed out of view becomes visible.
  ASSERT_TRUE(top.Tabs()[0]->UIToggle->Click());
  EXPECT_EQ(RaceText(top.UIText_SelfRank), "7 (Đã nhận)");
  EXPECT_FALSE(top.AwardBoxes()[1]->EnableGet());
  // One message for each of the two clicks; the answers and the tab changes send no claim.
  EXPECT_EQ(r.w.SentOf(CMD_RB_TOPRANKING_GETAWARD).size(), 2u);
}

}  // namespace
}  // namespace game

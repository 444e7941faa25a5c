/*
 * Runs the hint queue, the hint window and the bottom-text queue in a stepped test loop. The
 * fixture registers the item templates and adds the manager to the scene; the tests then add
 * pieces, advance time by fixed steps and compare the texts of the windows on screen. Because time
 * moves only with the steps, the checks can fall on either side of a delay.
 */
#include "ui/core/UIHintItemManager.h"

#include <gtest/gtest.h>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "net/proto/RoleRecords.pb.h"
#include "ui/core/PopupTestSupport.h"
#include "ui/core/UIBottomTextManager.h"
#include "ui/core/UIFlyingText.h"
#include "ui/core/UIHintItemText.h"
#include "ui/core/WidgetTemplates.h"

namespace game {
namespace {

// A record with nothing but its item id set.
std::shared_ptr<GoodsData> Goods(int id) {
  auto goods = std::make_shared<GoodsData>();
  goods->set_goodsid(id);
  return goods;
}

// Registers templates for ids 1 and 2 only, so any other id stands for an unknown item unless a
// test adds it.
struct HintTest : PopupTest {
  HintTest() {
    RegisterWidgetTemplates();
    for (auto [id, name] : {std::pair{1, "Kim Sang Dược"}, std::pair{2, "Bạch Vân Tán"}}) {
      ItemData item;
      item.ItemID = id;
      item.Name = name;
      Loader::Items.Set(id, item);
    }
    loop.scene().CreateObject("UIHintItemManager")->AddComponent<UIHintItemManager>();
  }
  // "coloured name|SL: n" of each hint window on screen, oldest first.
  std::vector<std::string> Hints() const {
    std::vector<std::string> shown;
    for (UIHintItemText* hint : OnTop<UIHintItemText>())
      shown.push_back(hint->UIText_Name->text() + "|" + hint->UIText_Quantity->text());
    return shown;
  }
};

TEST_F(HintTest, PiecesOfOneItemMergeAndHintsComeHalfASecondApartInOrder) {
  using S = std::vector<std::string>;
  // Held in a variable so that the check below can tell this record from the equal one of the
  // second piece.
  auto first = Goods(1);
  UIHintItemManager::AddHint(first, 1);
  UIHintItemManager::AddHint(Goods(1), 2);
  UIHintItemManager::AddHint(Goods(2), 4);
  UIHintItemManager::AddHint(Goods(1), 5);
  UIHintItemManager::AddHint(nullptr, 9);
  UIHintItemManager::AddHint(Goods(77), 3);  // an unknown template: an empty window
  ASSERT_EQ(UIHintItemManager::Instance()->elements.size(), 3u);
  EXPECT_EQ(UIHintItemManager::Instance()->elements.front()->ItemGD, first) << "the first piece's record";

  // The first step shows the front hint without waiting: 1 + 2 + 5 pieces of item 1 make 8.
  loop.Step(0.01f);
  EXPECT_EQ(Hints(), (S{"<color=#FFFFFF>Kim Sang Dược</color>|SL: 8"}));
  UIHintItemManager::AddHint(Goods(1), 3);  // shown already: a new hint
  // 0.3 s after the first hint the 0.5 s delay still runs; the next step brings it to 0.6 s and
  // the second hint appears.
  loop.Step(0.3f);
  EXPECT_EQ(Hints().size(), 1u);
  loop.Step(0.3f);
  EXPECT_EQ(Hints(), (S{"<color=#FFFFFF>Kim Sang Dược</color>|SL: 8", "<color=#FFFFFF>Bạch Vân Tán</color>|SL: 4"}));
  // Each pair of 0.3 s steps outlasts one delay, so one more hint comes per pair: item 77 first,
  // with no name, then the 3 late pieces of item 1.
  loop.Steps(2, 0.3f);
  EXPECT_EQ(Hints().back(), "|SL: 3");
  loop.Steps(2, 0.3f);
  EXPECT_EQ(Hints().back(), "<color=#FFFFFF>Kim Sang Dược</color>|SL: 3");
  loop.Steps(12, 0.25f);
  EXPECT_TRUE(Hints().empty()) << "each hint animates away and destroys itself";

  UIHintItemManager::AddHint(Goods(1), 1);
  UIHintItemManager::AddHint(Goods(2), 1);
  // Cleared before a frame could show either hint, so the following second, two delays long, must
  // stay empty.
  UIHintItemManager::Clear();
  loop.Steps(4, 0.25f);
  EXPECT_TRUE(Hints().empty());
  EXPECT_TRUE(UIHintItemManager::Instance()->hintByItemID.empty());
}

TEST_F(HintTest, AnEquipmentIsNamedWithItsEnhancementInItsQualityColour) {
  ItemData sword;
  sword.ItemID = 3;
  sword.Name = "Kiếm";
  sword.Genre = 1;
  sword.DetailType = 1;
  Loader::Items.Set(3, sword);
  auto forged = Goods(3);
  forged->set_forge_level(2);
  UIHintItemManager::AddHint(forged, 1);
  loop.Step(0.01f);
  EXPECT_EQ(Hints(), (std::vector<std::string>{"<color=#78FF1F>Kiếm +2</color>|SL: 1"})) << "green without a band";
}

TEST_F(HintTest, BottomTextsComeEveryThreeQuartersOfASecondSkippingOnesGone) {
  loop.scene().CreateObject("UIBottomTextManager")->AddComponent<UIBottomTextManager>();
  std::vector<UIFlyingText*> texts;
  for (int i = 0; i < 3; ++i) {
    texts.push_back(loop.scene().CreateObject("Gain")->AddComponent<UIFlyingText>());
    UIBottomTextManager::AddText(texts.back());
    EXPECT_FALSE(texts.back()->gameObject().activeSelf()) << "hidden while queued";
  }
  engine::Handle<UIFlyingText> last(texts[2]);
  // The middle text goes while it is still queued. The last one is hidden 0.5 s after the first
  // appeared and visible at 0.8 s, past a single 0.75 s turn; had the destroyed text used a turn,
  // it would be due only after 1.5 s.
  engine::Destroy(&texts[1]->gameObject());
  loop.Step(0.01f);
  EXPECT_TRUE(texts[0]->gameObject().activeSelf());
  loop.Step(0.5f);
  EXPECT_FALSE(last->gameObject().activeSelf());
  loop.Step(0.3f);
  EXPECT_TRUE(last->gameObject().activeSelf()) << "the destroyed one took no turn";
  // Queueing hides the text again, and Clear drops it from the queue, so nothing turns it back on
  // during the next second.
  UIBottomTextManager::AddText(texts[0]);
  UIBottomTextManager::Clear();
  loop.Steps(4, 0.25f);
  EXPECT_FALSE(texts[0]->gameObject().activeSelf());
}

}  // namespace
}  // namespace game

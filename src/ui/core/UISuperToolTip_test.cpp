/*
 * Tests the tooltip first as a single panel, with its stars, buttons and content text, and then as
 * the window that RBGlobal fills for items and skills. The ToolTipTest fixture loads the window
 * from its template and keeps a pointer to the main panel. The table tests run their cases on that
 * one panel without a reset, so each case also checks that the parts of the build before it are
 * gone. The RBGlobal tests look at UISuperToolTip::Current and expect it to stay the same window
 * when it is refilled.
 */
#include "ui/core/UISuperToolTip.h"

#include <gtest/gtest.h>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "engine/Templates.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/core/PopupTestSupport.h"
#include "ui/core/UIButtonSprite.h"
#include "ui/core/UIEquipStarIcon.h"
#include "ui/core/UISuperToolTip_Component.h"
#include "ui/core/WidgetTemplates.h"

namespace game {
namespace {

struct ToolTipTest : PopupTest {
  ToolTipTest() {
    RegisterWidgetTemplates();
    window = CanvasManager::LoadUITemplate<UISuperToolTip>(UISuperToolTip::kTemplate);
    canvas->AddUI(window);
    panel = window->MainToolTip();
  }
  std::vector<int> StarTypes() const {
    std::vector<int> types;
    // A dead handle is written as -1, so a star that was destroyed but is still listed fails the
    // comparison.
    for (const auto& star : panel->Stars()) types.push_back(star ? static_cast<int>(star->Type()) : -1);
    return types;
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    // A dead button shows up as "(gone)" and fails the comparison in the same way.
    for (const auto& button : panel->FunctionButtons()) captions.push_back(button ? button->Name() : "(gone)");
    return captions;
  }
  UISuperToolTip* window = nullptr;
  UISuperToolTip_Component* panel = nullptr;
};

TEST_F(ToolTipTest, StarsFollowTheRatingAndColourAndABuildReplacesThem) {
  using V = std::vector<int>;
  // Whole stars have type 2 * colour + 1 and the half star 2 * colour, so 3.5 in Purple is 5, 5,
  // 5, 4. The limit of 12 is for whole stars: 14 gives 12, while 12.5 gives 12 and a half one. 0.4
  // is too little for a half star, and zero, negative and NaN ratings give none. 1e30 checks that
  // a huge rating is held in range before it becomes an integer.
  struct Case {
    float total;
    SuperToolTipEquipStarColor color;
    V types;
  } cases[] = {
      {3.5f, SuperToolTipEquipStarColor::Purple, {5, 5, 5, 4}},
      {14, SuperToolTipEquipStarColor::Basic, V(12, 1)},
      {12.5f, SuperToolTipEquipStarColor::Yellow, [] { V v(12, 9); v.push_back(8); return v; }()},
      {0.5f, SuperToolTipEquipStarColor::Blue, {2}},
      {0.4f, SuperToolTipEquipStarColor::Blue, {}},
      {0, SuperToolTipEquipStarColor::Orange, {}},
      {-3, SuperToolTipEquipStarColor::Orange, {}},
      {std::numeric_limits<float>::quiet_NaN(), SuperToolTipEquipStarColor::Orange, {}},
      {1e30f, SuperToolTipEquipStarColor::Orange, V(12, 7)},
      {2, static_cast<SuperToolTipEquipStarColor>(7), {1, 1}},  // the template's own type
  };
  ASSERT_TRUE(panel);
  for (const Case& c : cases) {
    panel->TotalStar = c.total;
    panel->EquipStarColor = c.color;
    panel->Build();
    // A frame passes before the row's children are counted, so that stars destroyed by Build can
    // leave it.
    loop.Step();
    EXPECT_EQ(StarTypes(), c.types) << c.total;
    // Build empties its own list in each case, so only the row's child count shows that the old
    // stars were destroyed and not merely forgotten.
    EXPECT_EQ(panel->StarRow->transform().childCount(), c.types.size()) << "the previous build's stars are gone";
  }
}

TEST_F(ToolTipTest, ButtonsOnlyWhenShownAndOnlyTheLastBuildsList) {
  using S = std::vector<std::string>;
  std::vector<std::string> pressed;
  // Each action has its own copy of the name but writes to the shared list by reference, so one
  // list records the presses of the whole test.
  auto press = [&](std::string name) { return [&pressed, name] { pressed.push_back(name); }; };
  // The cases go from two buttons to one and then to none. The last one still has a button in its
  // list, so the flag alone must keep it away.
  struct Case {
    bool show;
    std::vector<UISuperToolTip_Component::Button> buttons;
    S captions;
  } cases[] = {
      {true, {{"Đặt lên", press("put")}, {"Bán", press("sell")}}, {"Đặt lên", "Bán"}},
      {true, {{"Tháo xuống", press("take")}}, {"Tháo xuống"}},
      {false, {{"Bán", press("sell")}}, {}},
  };
  for (const Case& c : cases) {
    panel->ShowFunctionButtons = c.show;
    panel->Buttons = c.buttons;
    panel->Build();
    loop.Step();
    EXPECT_EQ(Captions(), c.captions);
    EXPECT_EQ(panel->ButtonRow->activeSelf(), c.show);
    EXPECT_EQ(panel->ButtonRow->transform().childCount(), c.captions.size());
    // Only the first button of each build is pressed. That gives "put" and then "take"; the hidden
    // case has no button to press, so "sell" is not recorded.
    if (!panel->FunctionButtons().empty()) panel->FunctionButtons().front()->UIButton->Click();
  }
  EXPECT_EQ(pressed, (S{"put", "take"}));
}

TEST_F(ToolTipTest, ContentIsComposedAndTheItemTooltipIsRefilledWhileOpen) {
  panel->SetContent("Vie\xcc\xa3t");  // e + combining dot below
  // The letter and its mark become the single character U+1EB9, which takes three bytes in UTF-8.
  EXPECT_EQ(panel->UIText_Content->text(), "Vi\xe1\xba\xb9t");

  ItemData item;
  item.ItemID = 7;
  item.Name = "Kim Sang Dược";
  Loader::Items.Set(7, item);
  ItemData other = item;
  other.Name = "Bạch Vân Tán";
  Loader::Items.Set(8, other);
  auto goods = std::make_shared<GoodsData>();
  goods->set_goodsid(7);
  RBGlobal::ShowItemInfo(goods, {{"Đặt lên", [] {}}});
  UISuperToolTip* shown = UISuperToolTip::Current.get();
  ASSERT_TRUE(shown);
  // The second record comes without buttons, so the refill must also remove the button given with
  // the first.
  goods = std::make_shared<GoodsData>();
  goods->set_goodsid(8);
  RBGlobal::ShowItemInfo(goods);
  EXPECT_EQ(UISuperToolTip::Current.get(), shown) << "refilled, not a second window";
  EXPECT_EQ(shown->MainToolTip()->UIText_Title->text(), "Bạch Vân Tán");
  loop.Step();
  EXPECT_TRUE(shown->MainToolTip()->FunctionButtons().empty());
  EXPECT_FALSE(shown->ShowSubToolTip());
  goods->set_goodsid(9);
  RBGlobal::ShowItemInfo(goods);
  EXPECT_EQ(shown->MainToolTip()->UIText_Title->text(), "Bạch Vân Tán") << "an unknown template changes nothing";
  shown->UIButton_Close->Click();
  // Checked without a loop step: Current must already be empty when the click returns.
  EXPECT_FALSE(UISuperToolTip::Current);
}

TEST_F(ToolTipTest, TheSkillTooltipFillsTheSameWindowWithoutTheItemsParts) {
  ItemData item;
  item.ItemID = 7;
  item.Name = "Kim Sang Dược";
  Loader::Items.Set(7, item);
  auto goods = std::make_shared<GoodsData>();
  goods->set_goodsid(7);
  RBGlobal::ShowItemInfo(goods, {{"Đặt lên", [] {}}});
  UISuperToolTip* shown = UISuperToolTip::Current.get();
  ASSERT_TRUE(shown);
  // The comparison panel is switched on by hand, so that the skill tooltip has something to hide.
  // The button given with the item serves the same end for the button row.
  shown->SetShowSubToolTip(true);

  SkillDataEx skill;
  skill.ID = 301;
  skill.Name = "Thiết Quyền";
  skill.ShortDesc = "Quyền pháp";
  skill.FullDesc = "Một quyền phá núi.";
  skill.MaxSkillLevel = 10;
  RBGlobal::ShowSkillItemInfo(skill, -1, 0);
  EXPECT_EQ(UISuperToolTip::Current.get(), shown) << "refilled, not a second window";
  UISuperToolTip_Component* main = shown->MainToolTip();
  EXPECT_EQ(main->UIText_Title->text(), "Thiết Quyền");
  EXPECT_EQ(main->UIText_ShortDesc->text(), "Quyền pháp");
  // The full description goes into the content inside a colour tag, while the name and the short
  // text are shown plain.
  EXPECT_EQ(main->UIText_Content->text(), "<color=#b8f2ff>Một quyền phá núi.</color>");
  // A skill turns off the box background that belongs to items but keeps the bottom block on.
  EXPECT_FALSE(main->ShowItemBoxBackground());
  EXPECT_TRUE(main->BottomDesc->activeSelf());
  EXPECT_FALSE(shown->ShowSubToolTip());
  loop.Step();
  EXPECT_TRUE(main->FunctionButtons().empty()) << "the item's buttons are gone";
  shown->UIButton_Close->Click();
  EXPECT_FALSE(UISuperToolTip::Current);
}

}  // namespace
}  // namespace game

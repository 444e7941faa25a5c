/*
 * Tests the strip alone, then the item roll box that drives it, and last the item list box opened
 * through RBGlobal. The SlotStripTest fixture builds an empty strip and steps the loop until a
 * spin has ended. Where a spin runs, the expected step count is rounds times items plus the place
 * of the stop item, and the child on top is checked as well, so a wrong stop shows up in both.
 */
#include "ui/core/UISlotSimulation.h"

#include <gtest/gtest.h>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/LayoutGroup.h"
#include "engine/TestSupport.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/core/PopupTestSupport.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UIItemSlotBox.h"
#include "ui/core/UIListItemBox.h"
#include "ui/core/WidgetTemplates.h"

namespace game {
namespace {

struct SlotStripTest : PopupTest {
  SlotStripTest() { RegisterWidgetTemplates(); }
  // The root holds the component and its child holds the items, so the offset that Spin moves
  // belongs to the child and the root stays still.
  UISlotSimulation* Strip() {
    engine::SceneObject* root = loop.scene().CreateObject("roll");
    root->AddComponent<engine::RectTransform>()->sizeDelta = {80, 80};
    engine::SceneObject* strip = loop.scene().CreateObject("strip", root);
    strip->AddComponent<engine::RectTransform>();
    strip->AddComponent<engine::VerticalLayoutGroup>();
    auto* simulation = root->AddComponent<UISlotSimulation>();
    simulation->_SlotTransform = strip;
    return simulation;
  }
  // Steps the loop until the spin ends and returns the number of frames. The limit of 1000 makes a
  // spin that does not end return 1000 instead of hanging the test.
  int Spin(UISlotSimulation& s) {
    int frames = 0;
    while (s.Spinning() && frames < 1000) {
      loop.Step(0.05f);
      ++frames;
    }
    return frames;
  }
};

TEST_F(SlotStripTest, SixItemsTwoRoundsStopOnTheFourth) {
  UISlotSimulation* strip = Strip();
  std::vector<engine::Handle<engine::RectTransform>> items;
  for (int i = 0; i < 6; ++i) {
    auto* rect = loop.scene().CreateObject("item" + std::to_string(i))->AddComponent<engine::RectTransform>();
    // The height matters, because Spin compares its offset with it. At the default velocity of 100
    // a frame of 0.05 moves the strip 5 units, half an item.
    rect->sizeDelta = {80, 10};
    items.emplace_back(rect);
  }
  strip->SetItems(items);
  strip->_StopIndex = 3;
  strip->Play();
  EXPECT_LT(Spin(*strip), 1000);
  // Two rounds of 6 and stop index 3 make 2 * 6 + 3 = 15 steps, which bring the fourth item to the
  // top.
  EXPECT_EQ(strip->StepsTaken(), 15);
  EXPECT_EQ(strip->_SlotTransform->transform().GetChild(0), &items[3]->transform());
  EXPECT_EQ(strip->_SlotTransform->GetComponent<engine::RectTransform>()->anchoredPosition.y, 0);
  // The spin has reordered the children but not ItemIndexes, so the last item is still found at 5
  // and RearrangeItems can bring item 0 back to the top.
  EXPECT_EQ(strip->FindNodeIndex(items[5].get()), 5);
  strip->RearrangeItems();
  EXPECT_EQ(strip->_SlotTransform->transform().GetChild(0), &items[0]->transform());
}

TEST_F(SlotStripTest, TheItemRollStopsOnTheVeryRecordAndRefusesOthers) {
  for (int id : {1, 2, 3}) {
    ItemData item;
    item.ItemID = id;
    Loader::Items.Set(id, item);
  }
  UISlotSimulation* strip = Strip();
  auto* roll = strip->gameObject().AddComponent<UIItemSlotBox>();
  roll->Slot = strip;
  roll->ItemTemplate = std::string(CanvasManager::kTemplateFolder) + UIItemBox::kTemplate;
  roll->UIButton = strip->gameObject().AddComponent<engine::Button>();
  std::vector<std::shared_ptr<GoodsData>> items;
  // Goods id 2 appears at places 1 and 3, so the roll has to tell records apart by identity and
  // not by id.
  for (int id : {1, 2, 3, 2}) {
    items.push_back(std::make_shared<GoodsData>());
    items.back()->set_goodsid(id);
  }
  roll->SetItems(items);
  loop.Step();

  engine::CapturedLog log("roll");
  auto stranger = std::make_shared<GoodsData>(*items[1]);  // equal, but not one of the box's records
  roll->Play(stranger, false);
  EXPECT_FALSE(strip->Spinning());
  roll->Play(nullptr, false);
  EXPECT_FALSE(strip->Spinning());
  // The copied record carries id 2, which the first message names; the null record leads to the
  // second message.
  EXPECT_NE(log.Text("Error").find("Can not find item inside slot => 2"), std::string::npos);
  EXPECT_NE(log.Text("Error").find("Must declare item inside list to stop"), std::string::npos);

  roll->Play(items[3], true);
  EXPECT_TRUE(strip->Spinning());
  Spin(*strip);
  auto* first = strip->_SlotTransform->transform().GetChild(0)->gameObject().GetComponent<UIItemBox>();
  EXPECT_EQ(first->Data(), items[3]);
  // Stopping at place 3 takes 11 steps. The other record with id 2, at place 1, would have given 2
  // * 4 + 1 = 9.
  EXPECT_EQ(strip->StepsTaken(), 2 * 4 + 3);

  roll->UIButton->Click();
  loop.Step();
  // One press must open exactly one list under the dynamic root, with 4 entries, so the repeated
  // id is not merged.
  std::vector<UIListItemBox*> lists;
  for (engine::Transform* child : canvas->DynamicUIRoot->transform().children())
    if (auto* box = child->gameObject().GetComponent<UIListItemBox>()) lists.push_back(box);
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0]->UIText_Description->text(), "Danh sách vật phẩm ngẫu nhiên nhận được.");
  EXPECT_EQ(lists[0]->Entries().size(), 4u);
}

TEST_F(SlotStripTest, TheItemListReportsTheClickedItemAndClosesItself) {
  ItemData item;
  item.ItemID = 5;
  Loader::Items.Set(5, item);
  std::vector<std::shared_ptr<GoodsData>> items;
  // Both records have the same goods id, so only comparing the pointers shows which entry was
  // clicked.
  for (int i = 0; i < 2; ++i) {
    items.push_back(std::make_shared<GoodsData>());
    items.back()->set_goodsid(5);
  }
  std::shared_ptr<GoodsData> clicked;
  int closed = 0;
  UIListItemBox* box = RBGlobal::ShowItemListBox(items, [&](const std::shared_ptr<GoodsData>& g) { clicked = g; },
                                                 [&] { ++closed; });
  ASSERT_TRUE(box);
  EXPECT_EQ(box->UIText_Description->text(), "Danh sách vật phẩm");
  loop.Step();
  ASSERT_EQ(box->Entries().size(), 2u);
  loop.Step();
  box->Entries()[1]->UIButton->Click();
  EXPECT_EQ(clicked, items[1]);
  // The handle is taken before closing, since the raw pointer must not be used once the box is
  // destroyed; the handle then tests as empty.
  engine::Handle<UIListItemBox> held(box);
  box->UIButton_Close->Click();
  loop.Step();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(held);
}

}  // namespace
}  // namespace game

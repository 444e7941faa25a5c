/*
 * Drives both item boxes the way a player would: a bag item is clicked, the tooltip's button is
 * pressed, and the slots, notifications and confirmed lists are checked. One test opens the box
 * through RBGlobal and follows it until it is destroyed, the other loads the equipment box
 * directly and sets its callbacks itself. In both a loop step has to run before items are placed,
 * because the slots are made in Start.
 */
#include "ui/core/UIInputItems.h"

#include <gtest/gtest.h>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/core/PopupTestSupport.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UISuperToolTip.h"
#include "ui/core/UISuperToolTip_Component.h"
#include "ui/core/WidgetTemplates.h"

namespace game {
namespace {

using ItemPtr = std::shared_ptr<GoodsData>;

// Registers two templates that differ in genre: the equipment box takes id 2 as equipment and id 1
// as material.
struct InputItemsTest : PopupTest {
  InputItemsTest() {
    RegisterWidgetTemplates();
    for (auto [id, genre] : {std::pair{1, 17}, std::pair{2, 1}}) {
      ItemData item;
      item.ItemID = id;
      item.Genre = static_cast<std::int8_t>(genre);
      Loader::Items.Set(id, item);
    }
  }
  static ItemPtr Item(int id) {
    auto goods = std::make_shared<GoodsData>();
    goods->set_goodsid(id);
    return goods;
  }
  template <class Box>
  Box* Dynamic() const {
    // Skips objects already marked destroyed, which can still be listed among the children.
    for (engine::Transform* child : canvas->DynamicUIRoot->transform().children())
      if (auto* box = child->gameObject().GetComponent<Box>(); box && !child->gameObject().destroyed()) return box;
    return nullptr;
  }
  // Presses the open tooltip's only button; false without one.
  bool Press(const char* caption) {
    UISuperToolTip* tip = UISuperToolTip::Current.get();
    if (!tip || tip->MainToolTip()->Buttons.size() != 1 || tip->MainToolTip()->Buttons[0].first != caption) return false;
    // Copied out first, because the action may close the tooltip that owns it.
    auto action = tip->MainToolTip()->Buttons[0].second;
    action();
    return true;
  }
  void Place(UIInputItems& box, const ItemPtr& item) {
    box.OnBagItemClick(item);
    // Checks only that the button was there to press, not that the item was placed, so it also
    // serves for the refused sixteenth item.
    EXPECT_TRUE(Press("Đặt lên"));
  }
};

TEST_F(InputItemsTest, FifteenSlotsFillInOrderTheEmptiedFirstAndASixteenthIsRefused) {
  std::vector<ItemPtr> confirmed;
  RBGlobal::ShowInputItems("Tiêu đề", "Mô tả", "Gợi ý", nullptr, [&](const std::vector<ItemPtr>& l) { confirmed = l; });
  UIInputItems* box = Dynamic<UIInputItems>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->UIText_Title->text(), "Tiêu đề");
  loop.Step();
  ASSERT_EQ(box->MaterialSlots().size(), 15u);

  // Confirming an empty box gives a notice and leaves it open for the rest of the test.
  box->DoOK();
  EXPECT_EQ(Notifications().back(), "Chưa đặt vào vật phẩm!");

  std::vector<ItemPtr> items;
  // Separate records with the same id, so the comparisons below tell by pointer which one sits in
  // which slot.
  for (int i = 0; i < 16; ++i) items.push_back(Item(1));
  for (int i = 0; i < 15; ++i) Place(*box, items[static_cast<std::size_t>(i)]);
  EXPECT_FALSE(UISuperToolTip::Current) << "each placing closes the tooltip";
  for (int i = 0; i < 15; ++i) EXPECT_EQ(box->MaterialSlots()[static_cast<std::size_t>(i)]->Data(), items[static_cast<std::size_t>(i)]);
  Place(*box, items[15]);
  EXPECT_EQ(Notifications().back(), "Số lượng vật phẩm đặt vào đã tối đa, không thể đặt thêm!");
  EXPECT_TRUE(UISuperToolTip::Current) << "a refusal keeps the tooltip";

  // Empties a slot in the middle, to show that the next item fills the gap.
  box->MaterialSlots()[3]->Click();
  EXPECT_TRUE(Press("Tháo xuống"));
  EXPECT_FALSE(box->MaterialSlots()[3]->Data());
  Place(*box, items[15]);
  EXPECT_EQ(box->MaterialSlots()[3]->Data(), items[15]) << "the emptied slot first";

  // A handle turns false once the box is gone, where a plain pointer could not be tested.
  engine::Handle<UIInputItems> held(box);
  box->UIButton_OK->Click();
  ASSERT_EQ(confirmed.size(), 15u);
  EXPECT_EQ(confirmed[3], items[15]);
  loop.Step();
  EXPECT_FALSE(held) << "the opener's Close destroys it";
}

TEST_F(InputItemsTest, TheEquipmentBoxTakesOneEquipmentAndItsMaterials) {
  auto* box = CanvasManager::LoadUITemplate<UIInputEquipAndMaterials>(UIInputEquipAndMaterials::kTemplate);
  canvas->AddUI(box);
  ItemPtr equip;
  // Starts at a count the test does not expect, so a handler that never ran is not mistaken for
  // one that got an empty list.
  std::size_t materials = 99;
  int closed = 0;
  box->OK = [&](const ItemPtr& e, const std::vector<ItemPtr>& m) {
    equip = e;
    materials = m.size();
  };
  box->Close = [&] { ++closed; };
  // Makes the confirmation with equipment but no material fail below.
  box->MustIncludeMaterials = true;
  loop.Step();
  box->DoOK();
  EXPECT_EQ(Notifications().back(), "Hãy đặt vào trang bị!");
  ItemPtr sword = Item(2);
  Place(*box, sword);
  EXPECT_EQ(box->EquipSlot()->Data(), sword);
  // A second piece of equipment is refused while the first sits in the slot.
  box->OnBagItemClick(Item(2));
  Press("Đặt lên");
  EXPECT_EQ(Notifications().back(), "Hãy gỡ trang bị hiện tại xuống trước!");
  // The refusal left the tooltip open, so it is closed by hand.
  RBGlobal::CloseItemInfo();
  box->DoOK();
  EXPECT_EQ(Notifications().back(), "Chưa đặt vào vật phẩm!");
  Place(*box, Item(1));
  // Now one equipment and one material are placed, so OK gets both and Close runs once.
  box->DoOK();
  EXPECT_EQ(equip, sword);
  EXPECT_EQ(materials, 1u);
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace game

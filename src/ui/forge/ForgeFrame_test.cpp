#include "ui/forge/ForgeFrame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "net/handlers/ReplayTestSupport.h"
#include "net/proto/CodecRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/NXBehaviour.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/UISuperToolTip.h"
#include "ui/core/UISuperToolTip_Component.h"
#include "ui/core/WidgetTemplates.h"
#include "ui/inventory/InventoryTemplates.h"
#include "ui/inventory/InventoryTestSupport.h"
#include "ui/inventory/UIBag_Grid.h"
#include "ui/screen/PlayZone.h"

namespace game {
namespace {

using namespace game::testing;
using enum TCPGameServerCmds;
using ForgeFrameIds = std::vector<int>;

GoodsData ForgeFrameRecord(int id, int bagIndex) {
  GoodsData g;
  g.set_id(id);
  g.set_goodsid(1);
  g.set_bagindex(bagIndex);
  g.set_gcount(1);
  g.set_using_(-1);
  return g;
}

// A game screen with the canvas and bag records 1..8 at bag places 0..7, a bag grid, and a frame
// with one named slot and a list of five slots cloned from its hidden template slot.
struct ForgeFrameHost {
  Replay r;
  ForgeFrame frame;
  UIBag_Grid* grid = nullptr;
  UIItemBox* templateSlot = nullptr;
  ForgeSlot* single = nullptr;
  ForgeFrame::Group group;
  int changes = 0;

  ForgeFrameHost() {
    r.WithCanvas();
    RegisterWidgetTemplates();
    RegisterInventoryTemplates();
    ItemData item;
    item.ItemID = 1;
    item.Name = "Huyền Tinh";
    Loader::Items.Set(1, item);
    r.w.role->set_bagnum(10);
    for (int id = 1; id <= 8; ++id) *r.w.role->add_goodsdatalist() = ForgeFrameRecord(id, id - 1);
    r.w.LoadMap();
    r.w.Step(2);
    grid = MakeBagGrid(r.w.loop.scene());
    const std::string slotTemplate = std::string(CanvasManager::kTemplateFolder) + UIItemBox::kTemplate;
    engine::SceneObject* list = r.w.loop.scene().CreateObject("List");
    list->AddComponent<engine::RectTransform>();
    engine::SceneObject* object = engine::Templates::Instantiate(slotTemplate, list);
    object->GetComponent<engine::RectTransform>()->sizeDelta = {64, 48};
    object->SetActive(false);
    templateSlot = object->GetComponent<UIItemBox>();
    frame.Attach(grid, [this] { ++changes; });
    single = &frame.AddSlot(engine::Templates::Instantiate(slotTemplate, nullptr)->GetComponent<UIItemBox>());
    frame.BindTakeDown(*single);
    group = frame.AddGroup(templateSlot, 5);
    r.w.Step();
  }
  const GoodsData& Role(int id) const {
    for (const GoodsData& g : r.w.role->goodsdatalist())
      if (g.id() == id) return g;
    throw std::out_of_range("no record");
  }
  ForgeFrameIds Shown() const {
    ForgeFrameIds ids;
    for (const ForgeSlot* slot : group.slots) ids.push_back(slot->Box()->Data() ? slot->Box()->Data()->id() : 0);
    return ids;
  }
  ForgeFrameIds Collected() const {
    ForgeFrameIds ids;
    for (const GoodsData* g : frame.Collect(group)) ids.push_back(g->id());
    return ids;
  }
  ForgeFrameIds Bag() const {
    ForgeFrameIds ids = SlotIds(*grid);
    ids.resize(8);
    return ids;
  }
  bool TipOpen() const { return r.w.zone->UISuperToolTip.IsOpen(); }
  UISuperToolTip_Component& Tip() const { return *r.w.zone->UISuperToolTip.Get()->MainToolTip(); }
  // The only button of the open item info.
  void Press(const std::string& caption) {
    ASSERT_TRUE(TipOpen());
    ASSERT_EQ(Tip().Buttons.size(), 1u);
    EXPECT_EQ(Tip().Buttons[0].first, caption);
    auto action = Tip().Buttons[0].second;
    action();
  }
  void PlaceInList(int id) { frame.Place(*frame.FindEmpty(group), Role(id)); }
};

TEST(ForgeFrameTest, ClonesKeepTheTemplatesLayoutAndSlotsAreFoundAndReadInChildOrder) {
  ForgeFrameHost f;
  ASSERT_EQ(f.group.slots.size(), 5u);
  const auto& children = f.group.list->transform().children();
  ASSERT_EQ(children.size(), 6u);
  EXPECT_EQ(&children[0]->gameObject(), f.group.templateSlot.get());
  EXPECT_FALSE(f.templateSlot->gameObject().activeSelf());
  for (const ForgeSlot* slot : f.group.slots) {
    EXPECT_TRUE(slot->Box()->gameObject().activeSelf());
    EXPECT_EQ(slot->Box()->gameObject().GetComponent<engine::RectTransform>()->sizeDelta, (engine::Vector2{64, 48}));
  }

  for (int id = 1; id <= 5; ++id) f.PlaceInList(id);
  EXPECT_EQ(f.Shown(), (ForgeFrameIds{1, 2, 3, 4, 5}));
  EXPECT_EQ(f.frame.FindEmpty(f.group), nullptr);
  EXPECT_EQ(f.Bag(), (ForgeFrameIds{0, 0, 0, 0, 0, 6, 7, 8})) << "placed records leave the bag grid";

  // The third taken down through its button goes back to the grid; the next record fills the gap.
  f.group.slots[2]->Box()->Click();
  f.Press(ForgeFrame::kTakeDown);
  EXPECT_FALSE(f.TipOpen());
  EXPECT_EQ(f.Bag(), (ForgeFrameIds{0, 0, 3, 0, 0, 6, 7, 8}));
  f.PlaceInList(6);
  EXPECT_EQ(f.Shown(), (ForgeFrameIds{1, 2, 6, 4, 5}));
  EXPECT_EQ(f.Collected(), (ForgeFrameIds{1, 2, 6, 4, 5})) << "slot order, not the order of placing";

  // The list's children decide the order, not the order the slots were made in.
  f.group.slots[4]->Box()->gameObject().transform().SetSiblingIndex(1);
  EXPECT_EQ(f.Collected(), (ForgeFrameIds{5, 1, 2, 6, 4}));
  f.group.slots[1]->Clear();
  f.group.slots[4]->Clear();
  EXPECT_EQ(f.frame.FindEmpty(f.group), f.group.slots[4]);

  // An empty slot opens nothing.
  f.single->Box()->Click();
  EXPECT_FALSE(f.TipOpen());
}

TEST(ForgeFrameTest, SlotsReadTheRolesRecordsByIdAcrossTheBagCommands) {
  ForgeFrameHost f;
  f.frame.ShowPlace(f.Role(7), [&](const GoodsData& record) { f.frame.Place(*f.single, record); });
  f.Press(ForgeFrame::kPlace);
  EXPECT_FALSE(f.TipOpen());
  EXPECT_EQ(f.single->Id(), 7);
  f.PlaceInList(1);
  f.PlaceInList(2);
  EXPECT_EQ(f.changes, 3);

  // A record already in the window is not placed twice.
  f.PlaceInList(7);
  EXPECT_EQ(f.Shown(), (ForgeFrameIds{1, 2, 0, 0, 0}));
  f.frame.ShowPlace(f.Role(1), [&](const GoodsData& record) { f.frame.Place(*f.single, record); });
  f.Press(ForgeFrame::kPlace);
  EXPECT_EQ(f.single->Id(), 7);

  // 163 writes a new level into record 7: a redraw shows it.
  f.r.Receive(CMD_SPR_FORGE, "1:" + std::to_string(f.r.w.role->roleid()) + ":7:3:1");
  EXPECT_EQ(f.single->Box()->Data()->forge_level(), 3);
  const int afterForge = f.changes;
  EXPECT_GT(afterForge, 3) << "a bag change reruns the window's preview";

  // 237 shows every record in the grid again, with record 2 rewritten and record 1 gone: the
  // placed ones are hidden again, the gone one's slot is empty.
  std::vector<GoodsData> reset;
  for (int id = 2; id <= 8; ++id) reset.push_back(ForgeFrameRecord(id, id - 1));
  reset[0].set_gcount(5);
  f.r.Receive(CMD_SPR_RESETBAG, ListPayload<GoodsData>(reset));
  EXPECT_EQ(f.Shown(), (ForgeFrameIds{0, 2, 0, 0, 0}));
  EXPECT_EQ(f.group.slots[1]->Box()->Data()->gcount(), 5);
  EXPECT_EQ(f.Bag(), (ForgeFrameIds{0, 0, 3, 4, 5, 6, 0, 8}));
  EXPECT_EQ(f.Collected(), (ForgeFrameIds{2}));

  // 131 with count 0 takes record 2 from the bag: its slot empties at once.
  f.group.slots[1]->Box()->Click();
  ASSERT_TRUE(f.TipOpen());
  auto takeDown = f.Tip().Buttons[0].second;
  SCModGoods mod;
  mod.set_id(2);
  mod.set_count(0);
  f.r.Receive(CMD_SPR_MOD_GOODS, mod.SerializeAsString());
  EXPECT_EQ(f.Shown(), (ForgeFrameIds{0, 0, 0, 0, 0}));
  EXPECT_EQ(f.group.slots[1]->Record(), nullptr);
  // The item info opened before does nothing now.
  takeDown();
  EXPECT_EQ(f.Bag(), (ForgeFrameIds{0, 0, 3, 4, 5, 6, 0, 8}));

  // The taken-down equipment shows in the grid as the role has it.
  f.single->Box()->Click();
  f.Press(ForgeFrame::kTakeDown);
  EXPECT_EQ(f.single->Id(), std::nullopt);
  EXPECT_EQ(f.Bag(), (ForgeFrameIds{0, 0, 3, 4, 5, 6, 7, 8}));
}

TEST(ForgeFrameTest, ChanceTextsMoneyKindsAndCostsIn64Bits) {
  struct Chance {
    double percent;
    const char* text;
  } chances[] = {{130.9, "130%"}, {0, "0%"}, {-0.0, "0%"}, {9.99, "9%"}, {1e12, "1000000000000%"}};
  for (const Chance& c : chances) EXPECT_EQ(ForgeFrame::ChanceText(c.percent), c.text) << c.percent;

  EXPECT_EQ(ForgeFrame::MoneyType(false), 1);
  EXPECT_EQ(ForgeFrame::MoneyType(true), 0);
  ForgeFrameHost f;
  f.r.w.role->set_money(std::numeric_limits<std::int32_t>::max());
  f.r.w.role->set_boundmoney(10);
  EXPECT_TRUE(ForgeFrame::CanPay(false, std::numeric_limits<std::int32_t>::max()));
  EXPECT_FALSE(ForgeFrame::CanPay(false, std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1));
  EXPECT_TRUE(ForgeFrame::CanPay(true, 10));
  EXPECT_FALSE(ForgeFrame::CanPay(true, 11));
}

}  // namespace
}  // namespace game

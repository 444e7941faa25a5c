/*
 * Checks the slot against a known clock and a known set of item tables. The fixture builds the
 * icon archive, templates, items and clock offset; each test then makes a slot from its template,
 * hands it goods and reads back which controls are active and what they say. One test covers the
 * marks and badges, the other the glow and the click action.
 */
#include "ui/core/UIItemBox.h"

#include <chrono>

#include <gtest/gtest.h>

#include "data/ItemData.h"
#include "data/ItemRules.h"
#include "data/Loader.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "engine/testdata/AssetTestSupport.h"
#include "net/MyDateTime.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "shell/ResetGameState.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/RBUIResourceManager.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/UIAnimatedImage.h"
#include "ui/core/WidgetTemplates.h"

namespace game {
namespace {

constexpr int kBagItem = 100;
constexpr int kEquip = 200;

// Milliseconds since 0001-01-01 of a civil date-time.
std::int64_t Millis(int y, unsigned m, unsigned d, int h, int mi, int s) {
  using namespace std::chrono;
  const std::int64_t days = sys_days(year{y} / month{m} / day{d}).time_since_epoch().count() + 719162;
  return ((days * 24 + h) * 60 + mi) * 60000LL + s * 1000LL;
}

// Slots from the built-in template, two item templates, the fallback icon archive, and the server
// clock fixed at 2030-06-15 12:00:00 while the device's clock reads 2020.
class ItemSlot : public ::testing::Test {
 protected:
  ItemSlot() {
    std::filesystem::path icons = dir.path() / "builtin/Data/Resources/UI/Icon/EquipIcon1.rpk";
    std::filesystem::create_directories(icons.parent_path());
    // The archive holds only the fallback sprite, so any other icon has to end up as that one.
    engine::testsupport::MakeZip(
        icons, nlohmann::json::array(
                   {{{"name", "equipicon1.png"}, {"png", {{"width", 2}, {"height", 2}, {"rgba", {1, 2, 3, 255}}}}},
                    {{"name", "equipicon1.sheet.xml"},
                     {"text", "<sheet><sprite name=\"hoicham\" x=\"0\" y=\"0\" width=\"2\" height=\"2\"/></sheet>"}}}));
    loop.scene().CreateObject("RBUIResourceManager")->AddComponent<RBUIResourceManager>();
    RegisterWidgetTemplates();
    ItemData bag;
    bag.ItemID = kBagItem;
    bag.Genre = 17;
    bag.IconBundleDir = "Icon/Missing.rpk";
    bag.IconAtlasName = "Missing";
    bag.Icon = "potion";
    Loader::Items.Set(kBagItem, bag);
    // A copy that differs only in ID and Genre, so any difference between the two items' marks
    // comes from being equipment.
    ItemData equip = bag;
    equip.ItemID = kEquip;
    equip.Genre = 1;
    Loader::Items.Set(kEquip, equip);
    MyDateTime::Init();
    // NowTicks counts 10000 to the millisecond; the offset added to the device's clock has to land
    // on the fixed date, so every badge below can be worked out by hand.
    RBGlobal::LastDiffTimeToServer = Millis(2030, 6, 15, 12, 0, 0) - MyDateTime::NowTicks() / 10000;
  }
  ~ItemSlot() override {
    // Templates and tables are static and would outlive the fixture, so what it registered is
    // reset here.
    engine::Templates::Reset();
    ResetGameState();
  }

  template <class Slot = UIItemBox>
  Slot* MakeSlot() {
    engine::SceneObject* object =
        engine::Templates::Instantiate(std::string(CanvasManager::kTemplateFolder) + Slot::kTemplate, nullptr);
    return object ? object->GetComponent<Slot>() : nullptr;
  }
  // A missing control counts as hidden, so only a true result proves that it exists.
  static bool Shown(const engine::Component* c) { return c && c->gameObject().activeSelf(); }

  // dir has to stay above loop: members are built in declaration order and loop's configuration
  // reads dir.path().
  engine::testsupport::TempFolder dir;
  engine::TestLoop loop{engine::ConfigUnder(dir.path()), engine::WallTime(std::chrono::hours(24 * 365 * 50))};
};

std::shared_ptr<GoodsData> Goods(int id, int count, int strong, int binding, const char* endtime) {
  auto goods = std::make_shared<GoodsData>();
  goods->set_goodsid(id);
  goods->set_gcount(count);
  goods->set_strong(strong);
  goods->set_binding(binding);
  goods->set_endtime(endtime);
  return goods;
}

TEST_F(ItemSlot, MarksFollowTheItemOnAFixedServerClock) {
  // Rows are measured from 2030-06-15 12:00:00. The last one is capped at 2147483647 seconds, and
  // 2147483647 / 86400 gives 24855 whole days; the one with trailing text ends one character after
  // the 19 that were parsed.
  struct Case {
    const char* name;
    int id, count, strong, binding;
    const char* endtime;
    const char* quantity;    // "" when hidden
    const char* durability;  // "" when hidden
    const char* badge;       // "" when hidden
    bool unbound, bound;
  } cases[] = {
      {"stack of 1", kBagItem, 1, 0, 0, "", "", "", "", true, false},
      {"stack of 2", kBagItem, 2, 0, 0, "", "2", "", "", true, false},
      {"bound bag item", kBagItem, 3, 0, 1, "", "3", "", "", false, true},
      {"equipment count 5", kEquip, 5, 30, 0, "", "", "", "", false, false},
      {"equipment worn to 29", kEquip, 1, 29, 0, "", "", "<color=#ff2929>29%</color>", "", false, false},
      {"equipment without durability", kEquip, 1, -1, 1, "", "", "", "", false, true},
      {"one hour", kBagItem, 1, 0, 0, "2030-06-15 13:00:00", "", "", "< 1h", true, false},
      {"an hour and a second", kBagItem, 1, 0, 0, "2030-06-15 13:00:01", "", "", "1h", true, false},
      {"a second short of a day", kBagItem, 1, 0, 0, "2030-06-16 11:59:59", "", "", "23h", true, false},
      {"a day", kBagItem, 1, 0, 0, "2030-06-16 12:00:00", "", "", "1d", true, false},
      {"past", kBagItem, 1, 0, 0, "2030-06-15 11:59:59", "", "", "", true, false},
      {"the no-limit stamp", kBagItem, 1, 0, 0, Global::ConstGoodsEndTime, "", "", "", true, false},
      {"garbage", kBagItem, 1, 0, 0, "2030-13-45 99:00:00", "", "", "", true, false},
      {"trailing text", kBagItem, 1, 0, 0, "2030-06-16 12:00:00x", "", "", "", true, false},
      {"beyond 2^31-1 seconds", kBagItem, 1, 0, 0, "2200-01-01 00:00:00", "", "", "24855d", true, false},
  };
  // One slot takes all rows in turn, so a mark left over from the row before, such as the 29%
  // warning, would fail the next one.
  UIItemBox* slot = MakeSlot();
  ASSERT_TRUE(slot);
  for (const Case& c : cases) {
    // The device's clock is about ten years behind, so a slot using it would show a badge of
    // thousands of days for the past row.
    slot->SetData(Goods(c.id, c.count, c.strong, c.binding, c.endtime));
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Shown(slot->UIText_Quantity.get()) ? slot->UIText_Quantity->text() : "", c.quantity);
    EXPECT_EQ(Shown(slot->UIText_Durability.get()) ? slot->UIText_Durability->text() : "", c.durability);
    EXPECT_EQ(Shown(slot->UIText_Duration.get()) ? slot->UIText_Duration->text() : "", c.badge);
    EXPECT_EQ(Shown(slot->UIImage_UnboundIcon.get()), c.unbound);
    EXPECT_EQ(Shown(slot->UIImage_BindIcon.get()), c.bound);
    EXPECT_TRUE(Shown(slot->UIImage_ItemIcon.get()));
    EXPECT_FALSE(Shown(slot->UIText_ItemType.get()));
    EXPECT_FALSE(Shown(slot->UIImage_LockIcon.get()));
  }
  EXPECT_EQ(slot->UIImage_ItemIcon->SpriteName, "hoicham") << "a missing icon archive falls back";
  EXPECT_TRUE(slot->UIImage_ItemIcon->gameObject().GetComponent<engine::Image>()->sprite);

  // No data and an id without a template must look the same; 999 comes with count 2 and binding 1,
  // which would show marks if they were read.
  for (auto empty : {std::shared_ptr<GoodsData>(), Goods(999, 2, 0, 1, "")}) {
    slot->SetData(empty);
    EXPECT_TRUE(Shown(slot->UIText_ItemType.get()));
    for (const engine::Component* c : std::initializer_list<const engine::Component*>{
             slot->UIImage_ItemIcon.get(), slot->UIText_Quantity.get(),
          slot->UIText_Duration.get(), slot->UIText_Durability.get(), slot->UIImage_UnboundIcon.get(),
          slot->UIImage_BindIcon.get(), slot->UIImage_LockIcon.get()})
      EXPECT_FALSE(Shown(c)) << c->gameObject().name();
  }

  ItemData demanding = *Loader::Items.Find(kEquip);
  demanding.ItemID = kEquip + 1;
  demanding.ListReqProp = std::vector<ReqProp>{ReqProp{5, 50}};
  Loader::Items.Set(kEquip + 1, demanding);
  slot->SetData(Goods(kEquip + 1, 1, 100, 0, ""));
  EXPECT_TRUE(Shown(slot->UIImage_LockIcon.get())) << "equipment the leader cannot wear is marked";

  UIItemBoxCN* cn = MakeSlot<UIItemBoxCN>();
  cn->SetData(Goods(kBagItem, 1, 0, 1, ""));
  EXPECT_FALSE(Shown(cn->UIImage_BindIcon.get())) << "the second slot kind has no bound mark";
  // Hidden because the item is bound, not because of the slot kind.
  EXPECT_FALSE(Shown(cn->UIImage_UnboundIcon.get()));
}

TEST_F(ItemSlot, ExactlyOneGlowAndTheClickIsTheCallersOrNone) {
  UIItemBox* slot = MakeSlot();
  const engine::Component* glows[] = {slot->UIAnimatedImage_EnhanceEffect_1.get(),
                                      slot->UIAnimatedImage_EnhanceEffect_2.get(),
                                      slot->UIAnimatedImage_EnhanceEffect_3.get(),
                                      slot->UIAnimatedImage_EnhanceEffect_4.get()};
  // 0 and 5 lie outside the four glows and must leave all of them hidden.
  for (int type : {0, 1, 2, 3, 4, 5}) {
    slot->SetEnhanceType(type);
    for (int level = 1; level <= 4; ++level) EXPECT_EQ(Shown(glows[level - 1]), level == type) << type;
  }

  // An equipment glows by its star band: 17 half stars are 8.5 stars.
  auto tables = std::make_shared<ItemValueCaculation>();
  Equip_StarLevel row;
  row.STAR_LEVEL = 17;
  tables->List_Equip_StarLevel.push_back(row);
  StarLevelStruct band;
  band.StarLevel = 17;
  tables->List_StarLevelStruct.push_back(band);
  Loader::ItemValues = tables;
  // Find gives a pointer into the table, so this changes the stored item that the slot looks up
  // next.
  Loader::Items.Find(kEquip)->Level = 1;
  slot->SetData(Goods(kEquip, 1, 100, 0, ""));
  EXPECT_EQ(slot->EnhanceType(), 3);
  EXPECT_TRUE(Shown(glows[2]));
  // The same slot goes from glowing equipment to a bag item, which checks that the refresh clears
  // the old glow.
  slot->SetData(Goods(kBagItem, 1, 100, 0, ""));
  EXPECT_EQ(slot->EnhanceType(), 0);

  EXPECT_TRUE(slot->Click) << "the tooltip by default";
  int clicks = 0;
  slot->Click = [&] { ++clicks; };
  // Start subscribes the button, so the loop has to run once before a click can reach Click.
  loop.Step();
  slot->UIButton->Click();
  // The default is filled in at Awake only, so an emptied Click stays empty and this click adds
  // nothing to the count.
  slot->Click = nullptr;
  slot->UIButton->Click();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace game

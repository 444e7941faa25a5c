/*
 * Tests the bag grid by building a small world, filling the leader's bag list, making a grid over
 * it and comparing the item Id in each slot, with 0 for an empty one. Changes reach the grid
 * either by direct calls or through UIBagManager, which the grid has joined. A change made to the
 * list alone leaves the slots as they were, so a test edits the list first and then asks for a
 * refresh or reload.
 */
#include "ui/inventory/UIBag_Grid.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "data/ItemData.h"
#include "data/Loader.h"
#include "ui/core/UIBagManager.h"
#include "ui/inventory/InventoryTestSupport.h"
#include "ui/inventory/UIBag_Item.h"
#include "ui/core/UIAnimatedImage.h"
#include "world/SceneTestSupport.h"

namespace game {
namespace {

using namespace game::testing;
using Ids = std::vector<int>;

// The defaults give a record the grid shows: not worn (using -1) and in site 0. Record 7 gets
// template 107, so a test that needs a known item registers 100 plus the Id in the catalogue.
GoodsData Item(int id, int bagIndex, int count = 1, int using_ = -1, int site = 0) {
  GoodsData g;
  g.set_id(id);
  g.set_goodsid(100 + id);
  g.set_bagindex(bagIndex);
  g.set_gcount(count);
  g.set_using_(using_);
  g.set_site(site);
  return g;
}

// Four bag places holding 7 at 0 and 8 at 2; a worn item, one in another site and one past the
// last place are not the grid's.
struct Bag {
  SceneWorld w;
  UIBag_Grid* grid = nullptr;

  // The place count and the records go in before the grid is made, because it takes its number of
  // places and its first contents then.
  Bag() {
    w.role->set_bagnum(4);
    for (const GoodsData& g : {Item(7, 0, 3), Item(9, 1, 1, 2), Item(8, 2), Item(10, 3, 1, -1, 2), Item(11, 9)})
      *w.role->add_goodsdatalist() = g;
    grid = MakeBagGrid(w.loop.scene());
  }
  // The index is a position in the bag list, not a slot: Held(1) is the worn 9, and Held(2) is 8,
  // shown by slot 2. Erasing a record shifts those after it.
  GoodsData& Held(int i) { return *w.role->mutable_goodsdatalist(i); }
  // Null for an empty slot. The pointer is borrowed from the slot's shared record, so use it
  // before the slot is given other data.
  const GoodsData* Shown(int slot) const { return grid->Slots()[slot]->Data().get(); }
};

TEST(UIBagGridTest, ShowsEachBagItemAtItsIndexWithEveryPlaceOpen) {
  Bag b;
  EXPECT_EQ(SlotIds(*b.grid), (Ids{7, 0, 8, 0}));
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_FALSE(b.grid->Locked(i)) << i;
    EXPECT_FALSE(b.grid->Items()[i]->LockIcon->gameObject().activeSelf()) << i;
  }
  ASSERT_EQ(UIBagManager::Instance()->elements.size(), 1u);

  b.grid->RemoveItem(&b.Held(0));
  EXPECT_EQ(SlotIds(*b.grid), (Ids{0, 0, 8, 0})) << "hidden, the bag untouched";
  // A refresh looks for a slot already showing that Id. Item 7 is still in the bag at index 0, but
  // no slot shows it, so nothing is redrawn.
  b.grid->RefreshItem(&b.Held(0));
  EXPECT_EQ(SlotIds(*b.grid), (Ids{0, 0, 8, 0})) << "a hidden item stays hidden";
  // With four places the valid indexes are 0 to 3, so these try one below, the first one above and
  // a huge one.
  for (const GoodsData& g : {Item(30, -1), Item(31, 4), Item(32, 1 << 30)}) b.grid->AddItem(&g);
  b.grid->AddItem(nullptr);
  EXPECT_EQ(SlotIds(*b.grid), (Ids{0, 0, 8, 0})) << "an index the grid lacks shows nothing";
  b.grid->AddItem(&b.Held(0));
  EXPECT_EQ(SlotIds(*b.grid), (Ids{7, 0, 8, 0}));

  b.w.role->mutable_goodsdatalist()->Clear();
  *b.w.role->add_goodsdatalist() = Item(40, 3);
  UIBagManager::Instance()->Reload();
  EXPECT_EQ(SlotIds(*b.grid), (Ids{0, 0, 0, 40}));
}

TEST(UIBagGridTest, ARefreshRedrawsItsSlotOrFreesItForTheItemNowAtThatIndex) {
  // Each change edits the bag and returns the record to announce. A countAt0 of -1 stands for an
  // empty slot 0.
  struct Case {
    const char* what;
    std::function<GoodsData(Bag&)> change;
    Ids shown;
    int countAt0;
  } cases[] = {
      {"a new count", [](Bag& b) { b.Held(0).set_gcount(5); return b.Held(0); }, {7, 0, 8, 0}, 5},
      {"a using below -1 redraws nothing",
       [](Bag& b) {
         // The bag record now says 5 while the slot is expected to keep 3, which also shows that
         // the slot holds its own copy.
         b.Held(0).set_gcount(5);
         b.Held(0).set_using_(-2);
         return b.Held(0);
       },
       {7, 0, 8, 0}, 3},
      {"an item new to the bag shows only when added", [](Bag&) { return Item(20, 1); }, {7, 0, 8, 0}, 3},
      {"used up",
       [](Bag& b) {
         // The copy must come before the erase, which destroys the bag's record.
         GoodsData g = b.Held(0);
         g.set_gcount(0);
         b.w.role->mutable_goodsdatalist()->erase(b.w.role->mutable_goodsdatalist()->begin());
         return g;
       },
       {0, 0, 8, 0}, -1},
      {"worn, the swapped piece takes its place",
       [](Bag& b) {
         // Item 7 goes on and 9 comes off into index 0. Announcing 7 alone must be enough for slot
         // 0 to show 9, with its count of 1.
         b.Held(0).set_using_(1);
         b.Held(1).set_using_(-1);
         b.Held(1).set_bagindex(0);
         return b.Held(0);
       },
       {9, 0, 8, 0}, 1},
      // Worn but keeping its index, it is still first in the bag list with that index.
      {"worn, nothing in its place", [](Bag& b) { b.Held(0).set_using_(1); return b.Held(0); }, {0, 0, 8, 0}, -1},
      {"moved to another site", [](Bag& b) { b.Held(2).set_site(2); return b.Held(2); }, {7, 0, 0, 0}, 3},
  };
  for (const auto& c : cases) {
    Bag b;
    const GoodsData changed = c.change(b);
    UIBagManager::Instance()->RefreshItem(changed);
    EXPECT_EQ(SlotIds(*b.grid), c.shown) << c.what;
    EXPECT_EQ(b.Shown(0) ? b.Shown(0)->gcount() : -1, c.countAt0) << c.what;
  }
}

TEST(UIBagGridTest, AClickReportsAnItemTheCatalogueKnowsAndADestroyedGridLeavesTheChain) {
  Bag b;
  ItemData known;
  // 107 is item 7's template. 108, the template of 8, stays unregistered so that a click on slot 2
  // reports nothing.
  known.ItemID = 107;
  Loader::Items.Set(107, known);
  std::vector<int> clicked;
  b.grid->BagItemClicked = [&](const GoodsData& g) { clicked.push_back(g.id()); };
  for (int slot : {0, 1, 2}) {
    // An empty slot may have no click, and calling an empty std::function throws, hence the test
    // before the call.
    auto click = b.grid->Slots()[slot]->Click;
    if (click) click();
  }
  EXPECT_EQ(clicked, (Ids{7})) << "8's template is unknown; slot 1 is empty";
  b.Held(0).set_gcount(5);
  b.grid->RefreshItem(&b.Held(0));
  int count = 0;
  // The callback is replaced after the slot was redrawn, so the slot's click has to read
  // BagItemClicked when clicked, not when bound.
  b.grid->BagItemClicked = [&](const GoodsData& g) { count = g.gcount(); };
  b.grid->Slots()[0]->Click();
  EXPECT_EQ(count, 5) << "the record as redrawn";

  b.w.role->mutable_goodsdatalist()->erase(b.w.role->mutable_goodsdatalist()->begin());
  UIBagManager::Instance()->Reload();
  count = 0;
  if (auto click = b.grid->Slots()[0]->Click) click();
  EXPECT_EQ(count, 0) << "a place emptied by a reload reports nothing";
  *b.w.role->add_goodsdatalist() = Item(7, 0, 3);
  UIBagManager::Instance()->Reload();

  UIBagManager::Instance()->AddItem(Item(50, 1));
  EXPECT_EQ(SlotIds(*b.grid), (Ids{7, 50, 8, 0}));
  engine::Destroy(&b.grid->gameObject());
  // The step lets the destruction take effect before the manager's list is checked.
  b.w.Step();
  EXPECT_TRUE(UIBagManager::Instance()->elements.empty());
  UIBagManager::Instance()->Reload();
}

TEST(UIBagGridTest, TheLaterOfTwoAtOneIndexShowsAndTheGridKeepsItsPlaces) {
  SceneWorld w;
  w.role->set_bagnum(3);
  // Records 1 and 3 both claim index 2. Drawing in list order puts 3 over 1, and index 1 stays
  // empty.
  for (const GoodsData& g : {Item(1, 2), Item(2, 0), Item(3, 2)}) *w.role->add_goodsdatalist() = g;
  UIBag_Grid* grid = MakeBagGrid(w.loop.scene());
  EXPECT_EQ(SlotIds(*grid), (Ids{2, 0, 3})) << "the later record in the list";
  // No slot lies below a count of 0, so the call has nothing to unlock and must leave the open
  // places open.
  grid->OpenSlot(0);
  EXPECT_FALSE(grid->Locked(2)) << "opening never locks";

  EXPECT_EQ(grid->GetEmptySlot(), grid->Items()[1].get());
  EXPECT_EQ(grid->FindItemByDbID(3), grid->Items()[2].get());
  // The search goes by what the places show, so a record still in the bag but covered by another
  // is not found.
  EXPECT_EQ(grid->FindItemByDbID(1), nullptr) << "shown nowhere";
  GoodsData filler = Item(4, 1);
  grid->AddItem(&filler);
  EXPECT_EQ(grid->GetEmptySlot(), nullptr) << "every place filled";

  // A grid made before the bag grew keeps its places.
  w.role->set_bagnum(5);
  UIBagManager::Instance()->OpenSlot(5);
  EXPECT_EQ(grid->Items().size(), 3u);
}

TEST(UIBagGridTest, ABagNumOutsideZeroToAThousandMakesAsManyPlacesAsItsBound) {
  for (auto [bagNum, places] : {std::pair{-5, 0}, std::pair{0, 0}, std::pair{1000, 1000}, std::pair{1'000'000, 1000}}) {
    SCOPED_TRACE(bagNum);
    SceneWorld w;
    w.role->set_bagnum(bagNum);
    UIBag_Grid* grid = MakeBagGrid(w.loop.scene());
    EXPECT_EQ(static_cast<int>(grid->Items().size()), places);
    // Places needs no grid, so its answer must agree with the number of places a grid really
    // makes.
    EXPECT_EQ(UIBag_Grid::Places(*w.role), places);
  }
}

TEST(UIBagGridTest, AStackThatShrankPlaysTheUseEffectOnlyForAMedicineOrScript) {
  struct Case {
    const char* what;
    int genre, script;
    std::function<void(GoodsData&)> change;
    bool effect;
  } cases[] = {
      {"a medicine used", 17, -1, [](GoodsData& g) { g.set_gcount(2); }, true},
      {"a script item used", 18, 4, [](GoodsData& g) { g.set_gcount(1); }, true},
      {"a stack that grew", 17, -1, [](GoodsData& g) { g.set_gcount(5); }, false},
      {"the same count", 17, -1, [](GoodsData&) {}, false},
      {"another template", 17, -1, [](GoodsData& g) { g.set_goodsid(300); g.set_gcount(1); }, false},
      {"a genre-18 item without a script", 18, -1, [](GoodsData& g) { g.set_gcount(2); }, false},
      {"equipment", 1, -1, [](GoodsData& g) { g.set_gcount(2); }, false},
      {"a using of -2 is not redrawn", 17, -1, [](GoodsData& g) { g.set_gcount(2); g.set_using_(-2); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bag b;  // a new world empties the catalogue
    // Both templates get the same genre and script, so the case that switches to 300 can fail to
    // play only because the template changed.
    for (int id : {107, 300}) {
      ItemData item;
      item.ItemID = id;
      item.Genre = static_cast<std::int8_t>(c.genre);
      item.ScriptID = c.script;
      Loader::Items.Set(id, item);
    }
    const UIBag_Item& slot = *b.grid->Items()[0];
    // The slot was filled before the catalogue had 107, so remembering the template and count does
    // not depend on a catalogue entry.
    EXPECT_EQ(slot.lastItemID, 107);
    EXPECT_EQ(slot.lastItemCount, 3);
    auto effect = [&] { return slot.UIItemBox->UIAnimatedImage_UseItemSuccessfully->gameObject().activeSelf(); };
    EXPECT_FALSE(effect());
    c.change(b.Held(0));
    // The slot remembers 3 of template 107. A medicine going to 2 plays the effect; going to 5 or
    // staying at 3 does not.
    b.grid->RefreshItem(&b.Held(0));
    EXPECT_EQ(effect(), c.effect);
  }
  Bag b;
  b.grid->RemoveItem(&b.Held(0));
  EXPECT_EQ(b.grid->Items()[0]->lastItemID, -1) << "an emptied slot forgets";
  EXPECT_EQ(b.grid->Items()[0]->lastItemCount, -1);
}

TEST(UIBagGridTest, AnItemAddedAsNewGoesToTheTemplateSlotWhateverItsIndex) {
  Bag b;
  ItemData known;
  known.ItemID = 160;
  Loader::Items.Set(160, known);
  int clicked = 0;
  b.grid->BagItemClicked = [&](const GoodsData& g) { clicked = g.id(); };
  // Index 2 is where 8 is shown, so a grid that went by the index would overwrite it.
  GoodsData stone = Item(60, 2);
  b.grid->AddItemNew(&stone);
  // Null is ignored and does not empty the template slot, which still holds 60 below.
  b.grid->AddItemNew(nullptr);
  EXPECT_EQ(SlotIds(*b.grid), (Ids{7, 0, 8, 0})) << "no visible slot changes";
  UIBag_Item* spare = b.grid->TemplateItem();
  ASSERT_TRUE(spare);
  EXPECT_FALSE(spare->gameObject().activeSelf());
  ASSERT_TRUE(spare->Data());
  EXPECT_EQ(spare->Data()->id(), 60);
  spare->UIItemBox->Click();
  EXPECT_EQ(clicked, 60);
  UIBagManager::Instance()->Reload();
  EXPECT_EQ(spare->Data()->id(), 60) << "a reload empties the places only";
}

}  // namespace
}  // namespace game

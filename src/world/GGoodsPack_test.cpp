/*
 * Drops piles into a test world through LoadGoodsPack and checks their throw, their removal after
 * 60 seconds, their alpha on cover, the name above them and a click that comes too late. PileWorld
 * loads the map and a catalogue entry, Drop builds the record a pile is made from, and Lies asks
 * the registry whether it still holds the pile. The tests read the results from the pile's Item
 * view, which goes back to a pool when the pile is destroyed.
 */
#include "world/GGoodsPack.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Label.h"
#include "shell/RBUIElementPoolManager.h"
#include "world/ClickableCollider2D.h"
#include "world/GMapData.h"
#include "world/GroupColor.h"
#include "world/Item.h"
#include "world/SceneTestSupport.h"
#include "world/objects/DropItemAnimation2D.h"
#include "world/objects/HeadWidgets.h"

namespace game {
namespace {

using testing::SceneWorld;
using enum TCPGameServerCmds;

struct PileWorld : SceneWorld {
  PileWorld() {
    // Item 77 is a blank entry, enough for piles whose name is not under test.
    Loader::Items.Set(77, ItemData{});
    LoadMap();
    Step();
  }
  std::shared_ptr<GGoodsPack> Drop(int autoID, int x, int y) {
    auto record = std::make_shared<NewGoodsPackData>();
    record->set_autoid(autoID);
    record->set_goodsid(77);
    record->set_posx(x);
    record->set_posy(y);
    return scene().LoadGoodsPack(record);
  }
  // Compares addresses, so another pile with the same ids would not count.
  bool Lies(const GGoodsPack& pack) const {
    for (const auto& o : registry->GetObjects(GSpriteTypes::GoodsPack)) {
      if (o.get() == &pack) return true;
    }
    return false;
  }
};

TEST(GGoodsPackTest, APileIsThrownAndTurnsAsItLandsOneStepAFrame) {
  PileWorld w;
  std::shared_ptr<GGoodsPack> pack = w.Drop(1, 300, 400);
  ASSERT_TRUE(pack && pack->ComponentItem());
  Item& view = *pack->ComponentItem();
  ASSERT_TRUE(view.animation);
  // A frame of 1/16 s: the throw's half second is 8 frames. Rise by 30 over the first third,
  // fall from 100 to 0 over the rest; the turn steps every 0.1 s.
  const float heights[] = {70, 81.25f, 92.5f, 93.75f, 75, 56.25f, 37.5f, 18.75f, 0, 0};
  // A wait of 0.1 s takes two frames of 0.0625 s, so the turn drops by 27 every second frame, from
  // 108 down to 0 at frame 8.
  const float angles[] = {108, 108, 81, 81, 54, 54, 27, 27, 0, 0};
  // Frame 3, at 0.1875 s, is just past the top at a sixth of a second: one sixteenth of the fall
  // is done, which leaves 93.75.
  for (int frame = 0; frame < 10; ++frame) {
    EXPECT_NEAR(view.Height(), heights[frame], 1e-3) << "frame " << frame;
    EXPECT_NEAR(view.animation->LocalAngle, angles[frame], 1e-3) << "frame " << frame;
    w.loop.Step(0.0625f);
  }
  EXPECT_EQ(view.transform().localPosition.x, 300) << "the pile's place is kept; its model rose";
  EXPECT_EQ(view.transform().localPosition.y, 400);

  // Given back while in the air, its model is down again.
  view.Play();
  w.loop.Step(0.0625f);
  // The throw starts at 70, so a greater height shows that it is running again.
  EXPECT_GT(view.Height(), 70);
  pack->Destroy();
  EXPECT_EQ(view.Height(), 0);
  w.loop.Step(0.0625f);
  EXPECT_EQ(view.Height(), 0) << "the throw stopped with it";
}

TEST(GGoodsPackTest, APileGoesByItselfSixtySecondsAfterItWasShownWhateverTheServersClock) {
  // Two minutes either way is twice the lifetime, so a server offset that entered only one end of
  // the subtraction would remove the pile at once or keep it too long.
  for (std::int64_t offset : {-120000, 0, 120000}) {
    SCOPED_TRACE(offset);
    PileWorld w;
    RBGlobal::LastDiffTimeToServer = offset;
    std::shared_ptr<GGoodsPack> pack = w.Drop(1, 300, 400);
    ASSERT_TRUE(pack && pack->ComponentItem());
    Item* view = pack->ComponentItem();
    EXPECT_NE(view->gameObject().GetComponent<engine::AudioSource>(), nullptr) << "the sound player's source";
    // The clocks move alone (no frame, no timer), the registry's call made by hand.
    EXPECT_TRUE(w.Lies(*pack));
    w.loop.clock().Advance(std::chrono::milliseconds(59990));
    pack->OnFrameRender();
    EXPECT_TRUE(w.Lies(*pack)) << "59.99 s";
    // Together with the 59990 ms before, this makes exactly 60000, the first age that is no longer
    // below AutoRemoveTick.
    w.loop.clock().Advance(std::chrono::milliseconds(10));
    pack->OnFrameRender();
    EXPECT_FALSE(w.Lies(*pack)) << "60 s";
    // The view is switched off and kept, not destroyed, so the pointer taken earlier can still be
    // read.
    EXPECT_FALSE(view->gameObject().activeSelf()) << "its view went back to the pool";
  }
}

TEST(GGoodsPackTest, APileOnAnOddCoverLabelIsHalfSeenAndElsewhereAsItIs) {
  PileWorld w;
  GMapData& map = *w.scene().CurrentMapData;
  // Integer division turns the drop point into its grid cell, the one whose label the cases
  // change.
  const int cx = 300 / map.GridSizeX, cy = 400 / map.GridSizeY;
  struct Case {
    const char* what;
    int x, y;
    std::optional<std::uint8_t> label;  // none: the map data is gone
    float maxAlpha;
    float alpha;  // from 0.3
  };
  // An odd label halves the view's greatest alpha, so label 3 with 0.8 gives 0.4, while the even
  // label 2 gives the full 0.8. Where no label can be read, alpha keeps the 0.3 it was given.
  const Case cases[] = {
      {"plain ground", 300, 400, 0, 1, 1},        {"cover", 300, 400, 1, 1, 0.5f},
      {"another cover label", 300, 400, 3, 0.8f, 0.4f}, {"an even label", 300, 400, 2, 0.8f, 0.8f},
      {"off the grid", -500, -500, 1, 1, 0.3f},   {"no map data", 300, 400, std::nullopt, 1, 0.3f},
  };
  int id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.label) {
      map.BlurPositions.Set(cx, cy, *c.label);
    } else {
      // This case has to stay last, since nothing in the loop puts the map data back.
      Global::CurrentMapData.reset();
    }
    std::shared_ptr<GGoodsPack> pack = w.Drop(++id, c.x, c.y);
    ASSERT_TRUE(pack && pack->ComponentItem());
    Item& view = *pack->ComponentItem();
    view.MaxAlpha = c.maxAlpha;
    // No label in the table leads to 0.3, so an alpha that was left alone can be told from one
    // that was set.
    view.groupColor->SetAlpha(0.3f);
    w.Step(5);
    EXPECT_FLOAT_EQ(view.groupColor->Alpha(), c.alpha);
    // Depth follows y even off the grid: 400 gives 0.04 and -500 gives -0.05.
    EXPECT_FLOAT_EQ(view.transform().localPosition.z, c.y / 10000.0f);
    pack->Destroy();
  }
}

TEST(GGoodsPackTest, APilesHeadShowsTheCatalogueNameOfItsItemAtItsEnhancement) {
  PileWorld w;
  RegisterHeadWidgetTemplates();
  auto* widgets = w.loop.scene().CreateObject("RBUIElementPoolManager")->AddComponent<RBUIElementPoolManager>();
  widgets->Models = HeadWidgetPoolModels();
  FirstScene::BuildMainCanvas(*w.loop.scene().CreateObject("Scene"));
  w.Step(4);  // the widget pool fills
  ItemData armour;
  armour.ItemID = 80;
  armour.Name = "A\u0301o Gia\u0301p";  // decomposed in the catalogue
  armour.Genre = 1;
  armour.DetailType = 3;
  Loader::Items.Set(80, armour);
  ItemData medicine;
  medicine.ItemID = 81;
  medicine.Name = "Kim Sang Dược";
  Loader::Items.Set(81, medicine);
  struct Case {
    int goodsID;
    int enhance;
    const char* name;
  };
  // The armour shows its enhancement, with words of its own for level 0. The medicine, whose genre
  // and detail type are left at their defaults, shows its bare name even at 3, and 999, which this
  // test puts in no catalogue, gives an empty name.
  const Case cases[] = {
      {80, 0, "Áo Giáp - Chưa cường hóa"}, {80, 7, "Áo Giáp +7"}, {81, 3, "Kim Sang Dược"}, {999, 4, ""},
  };
  int id = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto record = std::make_shared<NewGoodsPackData>();
    record->set_autoid(++id);
    record->set_goodsid(c.goodsID);
    record->set_enhancelevel(c.enhance);
    record->set_posx(300);
    record->set_posy(400);
    std::shared_ptr<GGoodsPack> pack = w.scene().LoadGoodsPack(record);
    ASSERT_TRUE(pack && pack->ComponentItem());
    w.Step(2);
    UIItemHeader* header = pack->ComponentItem()->UIHeader.get();
    ASSERT_TRUE(header && header->UIText_Name);
    EXPECT_EQ(header->UIText_Name->text(), c.name);
    pack->Destroy();  // its view and header go back for the next pile
  }
}

TEST(GGoodsPackTest, AClickOnAPileGivenBackAsksForNothing) {
  PileWorld w;
  // The pile lies at the leader's own place, so distance cannot be the reason why nothing is sent.
  const auto& at = w.scene().Leader->Coordinate();
  std::shared_ptr<GGoodsPack> pack = w.Drop(4, at.X, at.Y);
  ASSERT_TRUE(pack && pack->ComponentItem());
  w.Step(2);
  engine::Transform* model = pack->ComponentItem()->transform().Find("Model");
  ASSERT_NE(model, nullptr);
  auto* click = model->gameObject().GetComponent<ClickableCollider2D>();
  ASSERT_TRUE(click && click->OnClick);
  pack->Destroy();
  // Calling an empty std::function would throw, so the handler must stay set in the pooled view
  // and find out for itself that the pile is gone.
  click->OnClick();
  EXPECT_TRUE(w.SentOf(CMD_SPR_GETTHING).empty()) << "a view given back asks for nothing";
}

}  // namespace
}  // namespace game

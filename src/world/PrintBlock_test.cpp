/*
 * Drives a PrintBlock through a stepped test loop and checks which marks are shown and where they
 * stand. The fixture creates the leader and the component, while the tests choose the map and the
 * leader's position. Marks exist only after the first step, so the tests step the loop before they
 * look at any. Expected counts come from an 8 x 8 grid with two walkable cells, of which the
 * component considers 7 x 7.
 */
#include "world/PrintBlock.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/SortingLayers.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/ResetGameState.h"
#include "world/GMapData.h"

namespace game {
namespace {

constexpr int kHalf = PrintBlock::GridSize / 2;

struct PrintBlockTest : ::testing::Test {
  // The component's Start does not run until the loop steps, so the leader can still be assigned
  // after AddComponent.
  PrintBlockTest() {
    engine::SortingLayers::Set({"Default", "2D Object"});
    Global::Data = std::make_unique<GData>();
    leader = loop.scene().CreateObject("Leader");
    block = loop.scene().CreateObject("PrintBlock")->AddComponent<PrintBlock>();
    block->_Leader = leader;
  }
  // The sorting layers, templates and game globals outlive a fixture, so they are reset here to
  // keep one test's map out of the next.
  ~PrintBlockTest() override {
    engine::SortingLayers::Reset();
    engine::Templates::Reset();
    ResetGameState();
  }
  // An 8 x 8 grid of 20-unit cells, all blocked but the cells given.
  static std::shared_ptr<GMapData> Grid(int cell = 20) {
    auto map = std::make_shared<GMapData>();
    map->GridSizeX = map->GridSizeY = cell;
    map->GridSizeXNum = map->GridSizeYNum = 8;
    map->Obstructions = ByteGrid(8, 8);
    map->Obstructions.Set(1, 1, 1);
    map->Obstructions.Set(2, 2, 2);  // walkable at a higher cost
    return map;
  }
  engine::SceneObject* Mark(int c, int r) { return block->markObjects[c][r].get(); }
  // Dereferences every mark, so Start must have run on the current block.
  int Shown() {
    int n = 0;
    for (auto& column : block->markObjects) {
      for (auto& mark : column) n += mark->activeSelf() ? 1 : 0;
    }
    return n;
  }

  engine::TestLoop loop;
  engine::CapturedLog log{"print_block"};
  engine::SceneObject* leader = nullptr;
  PrintBlock* block = nullptr;
};

// No map is set, so Refresh returns false and the marks stay hidden as Start left them.
TEST_F(PrintBlockTest, MakesItsMarksOnceUnderTheLeader) {
  loop.Step();
  engine::SceneObject* root = leader->Find("DebugPosRoot");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->transform().childCount(), 31u * 31u);
  engine::SceneObject* mark = Mark(30, 30);
  ASSERT_NE(mark, nullptr);
  EXPECT_FALSE(mark->activeSelf());
  EXPECT_EQ(mark->layer(), 9);
  auto* renderer = mark->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(renderer->drawMode, engine::SpriteDrawMode::Sliced);
  EXPECT_EQ(renderer->sortingLayerName(), "2D Object");
  EXPECT_EQ(renderer->sortingOrder, 10000);
  EXPECT_TRUE(log.Text("Error").empty());
}

TEST_F(PrintBlockTest, AtTheCornerOnlyCellsInsideTheGridChange) {
  Global::CurrentMapData = Grid();
  leader->transform().localPosition = {10, 10, 0};  // cell (0.5, 0.5)
  loop.Step();
  // Cells off the grid and in its last column and row are left as they were.
  Mark(0, 0)->SetActive(true);                 // cell (-15, -15)
  Mark(kHalf + 7, kHalf)->SetActive(true);     // cell (7, 0)
  Mark(kHalf + 1, kHalf + 1)->SetActive(true);  // walkable (1, 1): hidden again
  loop.Step();
  // Of the 49 cells considered, two are walkable and hidden. The two marks switched on by hand
  // outside that range are added back.
  EXPECT_EQ(Shown(), 7 * 7 - 2 + 2);
  EXPECT_TRUE(Mark(0, 0)->activeSelf());
  // Never placed by Refresh, this mark still has a zero local position and so sits at the leader.
  EXPECT_EQ(Mark(0, 0)->transform().position(), (engine::Vector3{10, 10, 0}));
  EXPECT_TRUE(Mark(kHalf + 7, kHalf)->activeSelf());
  EXPECT_FALSE(Mark(kHalf + 1, kHalf + 1)->activeSelf());
  EXPECT_FALSE(Mark(kHalf + 2, kHalf + 2)->activeSelf());
  ASSERT_TRUE(Mark(kHalf + 3, kHalf + 4)->activeSelf());
  EXPECT_EQ(Mark(kHalf + 3, kHalf + 4)->transform().position(), (engine::Vector3{60, 80, 0}));
  EXPECT_EQ(Mark(kHalf + 3, kHalf + 4)->GetComponent<engine::SpriteRenderer>()->DrawnSize(),
            (engine::Vector2{20, 20}));

  // The next frame follows the leader: cell (3, 4) is now 3 columns and 3 rows nearer the start.
  leader->transform().localPosition = {70, 70, 0};
  loop.Step();
  // At 70 the leader is in cell 3, so the square starts at -12. Column 3 is then mark 15 and row 4
  // is mark 16.
  ASSERT_TRUE(Mark(kHalf, kHalf + 1)->activeSelf());
  EXPECT_EQ(Mark(kHalf, kHalf + 1)->transform().position(), (engine::Vector3{60, 80, 0}));
}

// Each case makes Refresh return false for a different reason, then supplies what was lacking
// during the wait.
TEST_F(PrintBlockTest, WaitsASecondWithoutWhatItDrawsAgainst) {
  struct Case {
    const char* what;
    std::shared_ptr<GMapData> map;
    bool leaderGone;
  } cases[] = {{"no map data", nullptr, false}, {"zero cell size", Grid(0), false}, {"no leader", Grid(), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new component per case gives each its own Start and a fresh wait. Shown reads the new
    // block's marks, so those of the destroyed one do not count.
    engine::Destroy(&block->gameObject());
    block = loop.scene().CreateObject("PrintBlock")->AddComponent<PrintBlock>();
    block->_Leader = c.leaderGone ? nullptr : leader;
    Global::CurrentMapData = c.map;
    loop.Steps(2);  // started, and a quarter second on
    EXPECT_EQ(Shown(), 0);
    Global::CurrentMapData = Grid();
    block->_Leader = leader;
    loop.Step();
    EXPECT_EQ(Shown(), 0);  // half a second into the wait
    // A step is a quarter of a second, so three more carry the loop past the end of its one-second
    // wait.
    loop.Steps(3);
    EXPECT_EQ(Shown(), 7 * 7 - 2);
  }
}

TEST_F(PrintBlockTest, ReenabledItRefreshesAgain) {
  Global::CurrentMapData = Grid();
  loop.Step();
  block->gameObject().SetActive(false);
  // With the leader at the origin this is the mark of cell (0, 0), which is blocked. Hiding it by
  // hand makes a refresh visible: it must stay hidden while the block is inactive and return after
  // it is enabled.
  Mark(kHalf, kHalf)->SetActive(false);
  loop.Step();
  EXPECT_FALSE(Mark(kHalf, kHalf)->activeSelf());
  block->gameObject().SetActive(true);
  loop.Step();
  EXPECT_TRUE(Mark(kHalf, kHalf)->activeSelf());
}

}  // namespace
}  // namespace game

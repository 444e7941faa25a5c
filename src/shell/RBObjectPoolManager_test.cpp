/*
 * Exercises the object pool on a real test loop: filling over frames, handing out, growing, taking
 * back, clearing and searching. Each test sets up its models through the fixture's Pool, steps the
 * loop so the pool starts and fills, and then compares the waiting lists with the handed-out list.
 * Small templates registered by the fixture stand in for game objects, and their recording views
 * note each tear-down in one shared list.
 */
#include "shell/RBObjectPoolManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "shell/IPoolTearDown.h"
#include "shell/RBResourceManager.h"
#include "shell/ResetGameState.h"

namespace game {
namespace {

using Model = RBPoolManager::Model;
using Order = IPoolTearDown::Order;

// At namespace scope because the template builders create the views without any link to the
// fixture; the fixture empties it before each test.
std::vector<std::string> tornDown;

// A view that records its tear-down and, unless told to keep it, returns its object.
struct RecordingView : engine::Component, IPoolTearDown {
  RecordingView(Order o, bool r) : order(o), returns(r) {}
  Order order;
  bool returns;
  Order PoolTearDownOrder() const override { return order; }
  void PoolTearDown() override {
    // Writes object name and order number, so a Hero torn down through its Character view reads
    // Hero/0.
    tornDown.push_back(gameObject().name() + "/" + std::to_string(static_cast<int>(order)));
    // With returns false the object stays handed out after its tear-down, which leaves the return
    // to ClearPool.
    if (returns) RBObjectPoolManager::Instance()->ReturnToPool(&gameObject());
  }
};

struct PoolTest : ::testing::Test {
  PoolTest() {
    RBDebug::EnableDebug = true;
    tornDown.clear();
    engine::Templates::Register("Sprite",
                                [](engine::SceneObject& root) { root.AddComponent<engine::SpriteRenderer>(); });
    // Two views: the character's tear-down comes first whatever the order they were added in.
    engine::Templates::Register("Hero", [](engine::SceneObject& root) {
      root.AddComponent<RecordingView>(Order::Monster, true);
      root.AddComponent<RecordingView>(Order::Character, true);
    });
    engine::Templates::Register(
        "Arrow", [](engine::SceneObject& root) { root.AddComponent<RecordingView>(Order::Bullet, false); });
  }
  // The body runs before the members are destroyed, so the loop is still alive while templates and
  // game state are reset.
  ~PoolTest() override {
    engine::Templates::Reset();
    ResetGameState();
  }
  // The models are set after the component is added but before the caller's first Step, when the
  // pool starts to fill.
  RBObjectPoolManager* Pool(std::vector<Model> models, int perFrame = 10) {
    auto* pool = loop.scene().CreateObject("RBObjectPoolManager")->AddComponent<RBObjectPoolManager>();
    pool->Models = std::move(models);
    pool->MaxSpawnEachFrame = perFrame;
    return pool;
  }
  // Looks the name up with find, since indexing would add an empty list for a name the pool does
  // not know.
  std::size_t Waiting(const RBPoolManager& pool, const std::string& name) const {
    auto it = pool.listSpawns.find(name);
    return it == pool.listSpawns.end() ? 0 : it->second.size();
  }
  std::string Errors() const { return log.Text("Error"); }

  engine::TestLoop loop;
  // Comes after the loop, which sets the log folder.
  engine::CapturedLog log{"object_pool"};
};

TEST_F(PoolTest, FillsAFewObjectsAFrame) {
  struct Case {
    std::vector<Model> models;
    int perFrame;
    std::vector<std::vector<std::size_t>> framesWaiting;  // per frame, the objects waiting per model
  } cases[] = {
      {{{"Sprite", "Sprite", 25}}, 10, {{10}, {20}, {25}}},
      {{{"Sprite", "Sprite", 25}}, -1, {{25}, {25}}},
      // The count runs on across models.
      {{{"Sprite", "A", 7}, {"Sprite", "B", 5}}, 10, {{7, 3}, {7, 5}}},
  };
  // With 10 a frame, 25 objects take three frames, and -1 lifts the limit so that all come in the
  // first. In the two-model case the first frame builds 7 of A and has 3 left for B, and the
  // second adds B's last 2.
  for (const Case& c : cases) {
    RBObjectPoolManager* pool = Pool(c.models, c.perFrame);
    // Before the first Step there is no list under this name, so the call gives null and logs the
    // error checked at the end of the test.
    EXPECT_EQ(pool->Instantiate(c.models[0].Name), nullptr) << "not started";
    for (std::size_t f = 0; f < c.framesWaiting.size(); ++f) {
      loop.Step();
      for (std::size_t m = 0; m < c.models.size(); ++m)
        EXPECT_EQ(Waiting(*pool, c.models[m].Name), c.framesWaiting[f][m]) << "frame " << f << " model " << m;
    }
    // The step lets the destruction finish before the next case creates its own pool.
    engine::Destroy(&pool->gameObject());
    loop.Step();
  }
  EXPECT_NE(Errors().find("No object named 'Sprite' inside Pool!"), std::string::npos);
}

TEST_F(PoolTest, HandsOutActivatedObjectsBuiltUnderThePool) {
  RBObjectPoolManager* pool = Pool({{"Sprite", "SpriteRenderer", 2}});
  loop.Step();
  // Objects are handed out from the front of the list, so this is the one Instantiate must return.
  engine::SceneObject* waiting = pool->listSpawns["SpriteRenderer"].front().Object.get();
  EXPECT_FALSE(waiting->activeSelf());
  // The object carries the template's name, while the list is keyed by the model's name, here
  // SpriteRenderer.
  EXPECT_EQ(waiting->name(), "Sprite");
  EXPECT_EQ(waiting->transform().parent(), &pool->transform());
  auto* renderer = pool->Instantiate<engine::SpriteRenderer>("SpriteRenderer");
  ASSERT_NE(renderer, nullptr);
  EXPECT_EQ(&renderer->gameObject(), waiting);
  EXPECT_TRUE(waiting->activeInHierarchy());
  EXPECT_TRUE(pool->listUnavailableSpawns.Contains(waiting));
  EXPECT_EQ(Waiting(*pool, "SpriteRenderer"), 1u);
}

TEST_F(PoolTest, AnExhaustedModelGivesNothing) {
  // Grow starts with 1 object and may reach 2, Fixed has 1 and may not grow, and Ghost asks for a
  // template that was never registered.
  RBObjectPoolManager* pool =
      Pool({{"Sprite", "Grow", 1, true, 2}, {"Sprite", "Fixed", 1, false}, {"Nothing", "Ghost", 3}});
  loop.Step();
  ASSERT_NE(pool->Instantiate("Grow"), nullptr);
  ASSERT_NE(pool->Instantiate("Grow"), nullptr) << "built on demand";
  EXPECT_EQ(pool->Models[0].SpawnCount, 2);
  EXPECT_EQ(pool->listUnavailableSpawns.size(), 2u);
  EXPECT_EQ(pool->Instantiate("Grow"), nullptr) << "at MaxSpawn";
  // A model that cannot grow gives nothing rather than an object it could never take back.
  ASSERT_NE(pool->Instantiate("Fixed"), nullptr);
  // The count is compared around the refused call to show that no object was built and then
  // dropped.
  std::size_t objects = loop.scene().objectCount();
  EXPECT_EQ(pool->Instantiate("Fixed"), nullptr);
  EXPECT_EQ(loop.scene().objectCount(), objects);
  // Two from Grow and one from Fixed.
  EXPECT_EQ(pool->listUnavailableSpawns.size(), 3u);
  // An unknown template, an unknown name, and a list whose model is gone.
  EXPECT_EQ(pool->Instantiate("Ghost"), nullptr);
  EXPECT_EQ(pool->Instantiate("Nobody"), nullptr);
  // The list is still keyed Fixed but no model has that name any more, which gives a different
  // error from a name without a list.
  pool->Models[1].Name = "Renamed";
  EXPECT_EQ(pool->Instantiate("Fixed"), nullptr);
  std::string errors = Errors();
  EXPECT_NE(errors.find("No template named 'Nothing'"), std::string::npos) << errors;
  EXPECT_NE(errors.find("No object named 'Nobody' inside Pool!"), std::string::npos);
  EXPECT_NE(errors.find("No model named 'Fixed' inside Pool!"), std::string::npos);
}

TEST_F(PoolTest, ASecondReturnAndAStrangerAreLeftAlone) {
  RBObjectPoolManager* pool = Pool({{"Sprite", "Sprite", 2}});
  loop.Step();
  engine::SceneObject* o = pool->Instantiate("Sprite");
  // Moved away from the origin so that the reset on return can be seen.
  o->transform().localPosition = {40, 50, 0};
  pool->ReturnToPool(o);
  EXPECT_FALSE(o->activeSelf());
  EXPECT_EQ(o->transform().localPosition, (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(Waiting(*pool, "Sprite"), 2u);
  EXPECT_EQ(pool->listSpawns["Sprite"].back().Object.get(), o) << "appended at the end";
  // If a second return were accepted, the object would be listed twice and could be handed to two
  // users at once.
  pool->ReturnToPool(o);
  EXPECT_EQ(Waiting(*pool, "Sprite"), 2u);
  engine::SceneObject* stranger = loop.scene().CreateObject("stranger");
  stranger->transform().localPosition = {1, 2, 0};
  pool->ReturnToPool(stranger);
  pool->ReturnToPool(nullptr);
  loop.Step();
  EXPECT_EQ(loop.scene().Find("stranger"), stranger);
  EXPECT_EQ(stranger->transform().localPosition, (engine::Vector3{1, 2, 0}));
  EXPECT_EQ(Waiting(*pool, "Sprite"), 2u);
}

TEST_F(PoolTest, ClearPoolGivesBackEveryHandedOutObject) {
  RBObjectPoolManager* pool = Pool({{"Hero", "Hero", 1}, {"Sprite", "Sprite", 2}, {"Arrow", "Arrow", 1}});
  loop.Step();
  engine::SceneObject* hero = pool->Instantiate("Hero");
  engine::SceneObject* plain = pool->Instantiate("Sprite");
  engine::SceneObject* doomed = pool->Instantiate("Sprite");
  engine::SceneObject* arrow = pool->Instantiate("Arrow");
  // Destroyed while handed out, so ClearPool has to drop it without a tear-down or a return.
  engine::Destroy(doomed);  // outright, not through the pool
  loop.Step();
  pool->ClearPool();
  // Hero's Character view returns the object, so its Monster view is not run. Plain sprites carry
  // no view and leave no record. Arrow's view keeps its object, yet the object is back in its list
  // below.
  EXPECT_EQ(tornDown, (std::vector<std::string>{"Hero/0", "Arrow/4"}));
  EXPECT_TRUE(pool->listUnavailableSpawns.empty());
  for (engine::SceneObject* o : {hero, plain, arrow}) EXPECT_FALSE(o->activeSelf()) << o->name();
  EXPECT_EQ(Waiting(*pool, "Hero"), 1u);
  EXPECT_EQ(Waiting(*pool, "Sprite"), 1u) << "the destroyed one is forgotten";
  EXPECT_EQ(Waiting(*pool, "Arrow"), 1u);
  // A waiting object destroyed outright is passed over too.
  engine::Destroy(plain);
  loop.Step();
  engine::SceneObject* next = pool->Instantiate("Sprite");
  ASSERT_NE(next, nullptr);
  // Two were built at the start and both have been destroyed, so this one is built on demand.
  // SpawnCount counts objects built, not objects alive, and goes from 2 to 3.
  EXPECT_EQ(pool->Models[1].SpawnCount, 3);
  EXPECT_EQ(Waiting(*pool, "Sprite"), 0u);
}

TEST_F(PoolTest, AMapChangeClearsThePool) {
  RBObjectPoolManager* pool = Pool({{"Sprite", "Sprite", 1}});
  auto* cache = loop.scene().CreateObject("RBResourceManager")->AddComponent<RBResourceManager>();
  loop.Step();
  engine::SceneObject* o = pool->Instantiate("Sprite");
  // Nothing here calls ClearPool directly: the resource manager's scene change has to reach the
  // pool.
  cache->OnSceneChanged();
  EXPECT_FALSE(o->activeSelf());
  EXPECT_TRUE(pool->listUnavailableSpawns.empty());
}

TEST_F(PoolTest, FindSpawnLooksAtHandedOutObjectsInHandOutOrder) {
  RBObjectPoolManager* pool = Pool({{"Sprite", "Sprite", 3}});
  loop.Step();
  engine::SceneObject* a = pool->Instantiate("Sprite");
  engine::SceneObject* b = pool->Instantiate("Sprite");
  engine::SceneObject* c = pool->Instantiate("Sprite");
  a->SetName("a");
  b->SetName("mark");
  c->SetName("mark");
  // Two objects match, so the result shows which comes first; once b is returned it is no longer
  // searched, and c is found.
  auto marked = [](engine::SceneObject& o) { return o.name() == "mark"; };
  EXPECT_EQ(pool->FindSpawn(marked), b);
  pool->ReturnToPool(b);
  EXPECT_EQ(pool->FindSpawn(marked), c);
  pool->ReturnToPool(c);
  EXPECT_EQ(pool->FindSpawn(marked), nullptr);
}

}  // namespace
}  // namespace game

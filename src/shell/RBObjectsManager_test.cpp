/*
 * Checks the world object registry: the per-frame budget, update order, refusal, replacement,
 * lookups and removal during an update. Counted objects record how often they were updated, and
 * the Registry helper owns a loop with one manager on it. Tests add objects, step the loop where
 * updates matter, and compare counts or returned lists. Lookup tests need no step, since adding,
 * removing and finding take effect at once.
 */
#include "shell/RBObjectsManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/TestLoop.h"
#include "engine/TestSupport.h"

namespace game {
namespace {

// A registered object that only counts its updates.
class Counted : public IObject {
 public:
  Counted(GSpriteTypes type, int id) : type_(type), id_(id) {}

  int updates = 0;
  // Lets a test act from inside an update, for instance to remove the very object being updated.
  std::function<void(Counted&)> onFrame;

  int BaseID() const override { return id_; }
  void SetBaseID(int id) override { id_ = id; }
  const std::string& Name() const override { return name_; }
  void SetName(std::string name) override { name_ = std::move(name); }
  bool InitStatus() const override { return true; }
  engine::SceneObject* Role2D() const override { return nullptr; }
  void SetRole2D(engine::SceneObject*) override {}
  void SetCoordinate(Point) override {}
  Point Coordinate() const override { return {}; }
  int PosX() const override { return 0; }
  void SetPosX(int) override {}
  int PosY() const override { return 0; }
  void SetPosY(int) override {}
  void Start() override {}
  void Destroy() override {}
  void OnFrameRender() override {
    ++updates;
    if (onFrame) onFrame(*this);
  }
  GSpriteTypes SpriteType() const override { return type_; }
  void SetSpriteType(GSpriteTypes type) override { type_ = type; }
  Enum::KE_NPC_DOING CurrentAction() const override { return Enum::KE_NPC_DOING::do_none; }
  Enum::Direction Direction() const override { return Enum::Direction::DOWN; }
  void SetDirection(Enum::Direction) override {}

 private:
  GSpriteTypes type_;
  int id_;
  std::string name_;
};

// Behaves like Counted and differs only in type, which is what the typed lookups need to tell
// objects apart.
class Other : public Counted {
  using Counted::Counted;
};

struct Registry {
  explicit Registry(std::vector<ObjectRender> renders) {
    manager = loop.scene().CreateObject("registry")->AddComponent<RBObjectsManager>();
    // Set before the first Step, because the manager reads Renders when it starts.
    manager->Renders = std::move(renders);
  }
  // Returns the object even when the registry refused it. The caller's pointer also keeps it alive
  // after a removal.
  std::shared_ptr<Counted> Add(GSpriteTypes type, int id) {
    auto object = std::make_shared<Counted>(type, id);
    manager->AddObject(object);
    return object;
  }
  engine::TestLoop loop;
  RBObjectsManager* manager = nullptr;
};

int Sum(const std::vector<std::shared_ptr<Counted>>& objects) {
  int total = 0;
  for (const auto& o : objects) total += o->updates;
  return total;
}

TEST(RBObjectsManagerTest, BudgetSpreadsAKindOverFramesAndCarriesOverIntoTheNextPass) {
  struct Case {
    int budget;
    int count;
    std::vector<int> perFrame;
  };
  const Case cases[] = {
      // Up to budget + 1 a frame; the counter is not reset at the end of a pass, so the second
      // pass starts with 2 and a later one with a spent budget.
      {3, 10, {4, 4, 2, 2, 4, 4, 0, 4}},
      {20, 10, {10, 10, 1, 9, 10, 2, 8, 10}},
      {INT_MAX, 5, {5, 5, 5}},
  };
  // Budget 20 with 10 objects: two passes bring the counter to 20, which is not yet over, so the
  // third frame updates 1 more and stops at 21. The fourth resets the counter and does the other
  // 9. Budget 3 shows a frame with no update: a pass ends with the counter at 4, and the next one
  // begins by waiting again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.budget);
    Registry r({{GSpriteTypes::Monster, c.budget, true}});
    std::vector<std::shared_ptr<Counted>> objects;
    // Added from the highest id down, so insertion order is not the order of the walk.
    for (int id = c.count; id >= 1; --id) objects.push_back(r.Add(GSpriteTypes::Monster, id));
    std::vector<int> perFrame;
    int before = 0;
    for (std::size_t f = 0; f < c.perFrame.size(); ++f) {
      r.loop.Step();
      // Updates are only ever added up, so one frame's share is the new total less the one before.
      perFrame.push_back(Sum(objects) - before);
      before = Sum(objects);
    }
    EXPECT_EQ(perFrame, c.perFrame);
  }
}

TEST(RBObjectsManagerTest, FirstFrameGoesByAscendingIdAndKindsWithoutFrameRenderAreLeftAlone) {
  Registry r({{GSpriteTypes::Monster, 1, true}, {GSpriteTypes::NPC, 100, false}});
  std::vector<int> order;
  std::vector<std::shared_ptr<Counted>> monsters;
  for (int id : {30, 10, 20}) {
    monsters.push_back(r.Add(GSpriteTypes::Monster, id));
    monsters.back()->onFrame = [&order](Counted& o) { order.push_back(o.BaseID()); };
  }
  auto npc = r.Add(GSpriteTypes::NPC, 1);
  r.loop.Steps(3);
  // A budget of 1 allows 2 updates a frame: 10 and 20, then 30 alone as the pass ends, then 10
  // again. The counter carried over from 30 leaves no room for 20 in the third frame.
  EXPECT_EQ(order, (std::vector<int>{10, 20, 30, 10}));
  EXPECT_EQ(npc->updates, 0);
}

TEST(RBObjectsManagerTest, AKindWithoutRenderEntryIsRefusedNamingKindAndId) {
  Registry r({{GSpriteTypes::Monster, 10, true}});
  engine::CapturedLog log("objects_manager");  // after the loop, which sets the log folder
  // The refusal happens inside AddObject, so the error is there without a step.
  r.Add(GSpriteTypes::Pet, 77);
  EXPECT_TRUE(r.manager->GetObjects().empty());
  std::string errors = log.Text("Error");
  // The message gives the kind's name and its number together.
  EXPECT_NE(errors.find("Pet (10)"), std::string::npos) << errors;
  EXPECT_NE(errors.find("77"), std::string::npos) << errors;
}

TEST(RBObjectsManagerTest, SameKindAndIdReplacesAndRemovalLeavesTheReplacement) {
  Registry r({{GSpriteTypes::Monster, 10, true}, {GSpriteTypes::NPC, 10, true}});
  // All three share id 5: the second monster replaces the first, while the NPC lives in its own
  // kind's map.
  auto first = r.Add(GSpriteTypes::Monster, 5);
  auto second = r.Add(GSpriteTypes::Monster, 5);
  auto npc = r.Add(GSpriteTypes::NPC, 5);
  EXPECT_EQ(r.manager->GetObjects(GSpriteTypes::Monster), (std::vector<std::shared_ptr<IObject>>{second}));
  // The replaced object's removal must not take its successor with it.
  r.manager->RemoveObject(*first);
  EXPECT_EQ(r.manager->FindObject(5), second);
  r.manager->RemoveObject(*second);
  EXPECT_EQ(r.manager->FindObject(5), npc) << "kinds in Renders order";
  // The first object with the id is found and then cast. It is the NPC, a plain Counted, so the
  // result is null.
  EXPECT_EQ(r.manager->FindObject<Other>(5), nullptr);
  r.manager->Clear();
  EXPECT_EQ(r.manager->FindObject(5), nullptr);
}

TEST(RBObjectsManagerTest, GetAndFindFollowRendersOrderAndTheFirstObjectsType) {
  Registry r({{GSpriteTypes::NPC, 10, true}, {GSpriteTypes::Monster, 10, true}, {GSpriteTypes::Pet, 10, true}});
  auto monster = r.Add(GSpriteTypes::Monster, 1);
  auto npc = r.Add(GSpriteTypes::NPC, 2);
  auto otherFirst = std::make_shared<Other>(GSpriteTypes::Pet, 1);
  auto otherSecond = std::make_shared<Other>(GSpriteTypes::Monster, 9);
  r.manager->AddObject(otherFirst);
  r.manager->AddObject(otherSecond);
  // NPC is first in Renders although its object has the higher id, and Monster gives 1 before 9.
  EXPECT_EQ(r.manager->GetObjects(),
            (std::vector<std::shared_ptr<IObject>>{npc, monster, otherSecond, otherFirst}));
  EXPECT_TRUE(r.manager->GetObjects(GSpriteTypes::Bot).empty());
  // Monster's first object is not an Other, so that kind is not searched for Others.
  auto others = r.manager->FindObjects<Other>({});
  // An empty predicate accepts every object of the type. otherSecond is still missing, because
  // Monster's search is decided by its first object, id 1.
  EXPECT_EQ(others, (std::vector<std::shared_ptr<Other>>{otherFirst}));
  // Other derives from Counted, so here all three kinds are searched and the predicate alone picks
  // the result.
  auto twos = r.manager->FindObjects<Counted>([](const Counted& c) { return c.BaseID() == 2; });
  EXPECT_EQ(twos, (std::vector<std::shared_ptr<Counted>>{npc}));
}

TEST(RBObjectsManagerTest, AnObjectRemovedInItsOwnUpdateLivesUntilItReturnsAndTheWalkGoesOn) {
  Registry r({{GSpriteTypes::Monster, 10, true}});
  // Weak pointers watch the two objects without keeping them alive.
  std::weak_ptr<Counted> gone;
  std::weak_ptr<Counted> later;
  int thirdUpdates = 0;
  {
    // These strong pointers end with the block, leaving the registry as the only owner when the
    // loop steps.
    auto self = r.Add(GSpriteTypes::Monster, 1);
    auto third = r.Add(GSpriteTypes::Monster, 3);
    gone = self;
    later = third;
    third->onFrame = [&thirdUpdates](Counted&) { ++thirdUpdates; };
    // Runs as the first update of the pass, whose copy already lists ids 1, 2 and 3. Afterwards 2
    // is looked up again and updated, and 3 is no longer found.
    self->onFrame = [&r](Counted& o) {
      r.manager->RemoveObject(o);
      // The pointer FindObject returns lasts until the end of the statement, so the reference
      // stays valid during the removal.
      r.manager->RemoveObject(*r.manager->FindObject(3));  // one the pass has yet to reach
      r.Add(GSpriteTypes::Monster, 1);                     // and something else under the same id
      o.SetName("still here");  // a freed object would show under the sanitizer
    };
  }
  auto next = r.Add(GSpriteTypes::Monster, 2);
  r.loop.Step();
  // Both were held back during the update and let go as soon as it returned, within the same step.
  EXPECT_TRUE(gone.expired());
  EXPECT_TRUE(later.expired());
  EXPECT_EQ(thirdUpdates, 0) << "removed before its turn";
  EXPECT_EQ(next->updates, 1);
  r.loop.Step();
  // The replacement under id 1 came after the pass had gone by that id, so its first update is in
  // the second step.
  EXPECT_EQ(r.manager->FindObject<Counted>(1)->updates, 1);
  EXPECT_EQ(next->updates, 2);
}

}  // namespace
}  // namespace game

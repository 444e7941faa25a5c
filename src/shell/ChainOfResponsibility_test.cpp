/*
 * Checks the observer list first alone, with strings, and then as the base of the two preview
 * managers. In the second part previews enter a manager's list when their component is created and
 * leave it when their object is destroyed, so the tests create objects, step a frame and compare
 * the lists. The managers are global instances: the fixture makes new ones before each test and
 * resets the game state after it.
 */
#include "shell/ChainOfResponsibility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/TestLoop.h"
#include "shell/RBMonsterPreviewManager.h"
#include "shell/RBRolePreviewManager.h"
#include "shell/ResetGameState.h"
#include "world/objects/CharacterPreview.h"
#include "world/objects/MonsterPreview.h"

namespace game {
namespace {

TEST(ChainOfResponsibilityTest, NotifiesInInsertionOrderAndRemovesTheFirstOccurrence) {
  ChainOfResponsibility<std::string> chain;
  for (const char* e : {"bag", "money", "bag", "portrait"}) chain.AddElement(e);
  // Of bag, money, bag, portrait the first bag goes, which leaves money, bag, portrait; removing
  // an element that is not listed changes nothing.
  chain.RemoveElement("bag");
  chain.RemoveElement("absent");
  std::vector<std::string> seen;
  chain.NotifyAllElements([&](const std::string& e) { seen.push_back(e); });
  EXPECT_EQ(seen, (std::vector<std::string>{"money", "bag", "portrait"}));
  chain.NotifyAllElements(nullptr);  // nothing to call
  // An action that changes the list: each element listed at the call is notified once.
  seen.clear();
  // During the call for money the list becomes bag, portrait, late, yet the walk goes over a copy:
  // portrait is still reached and late is not called.
  chain.NotifyAllElements([&](const std::string& e) {
    seen.push_back(e);
    if (e == "money") {
      chain.RemoveElement("money");
      chain.AddElement("late");
    }
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"money", "bag", "portrait"}));
  EXPECT_EQ(chain.elements, (std::vector<std::string>{"bag", "portrait", "late"}));
}

struct PreviewManagers : ::testing::Test {
  PreviewManagers() {
    RBRolePreviewManager::NewInstance();
    RBMonsterPreviewManager::NewInstance();
  }
  // The body runs before the loop member is destroyed, so the reset happens while the scene still
  // exists.
  ~PreviewManagers() override { ResetGameState(); }
  engine::TestLoop loop;
  template <class P>
  P* Make(const char* name) {
    return loop.scene().CreateObject(name)->AddComponent<P>();
  }
};

TEST_F(PreviewManagers, PreviewsListThemselvesForTheirLife) {
  auto* equip = Make<CharacterPreview>("equip");
  auto* shop = Make<CharacterPreview>("shop");
  auto* pet = Make<MonsterPreview>("pet");
  EXPECT_EQ(RBRolePreviewManager::Instance()->elements, (std::vector<CharacterPreview*>{equip, shop}));
  EXPECT_EQ(RBMonsterPreviewManager::Instance()->elements, (std::vector<MonsterPreview*>{pet}));
  engine::Destroy(&equip->gameObject());
  engine::Destroy(&pet->gameObject());
  // One frame runs before the lists are read, so the test does not depend on entries leaving at
  // the Destroy call itself.
  loop.Step();
  EXPECT_EQ(RBRolePreviewManager::Instance()->elements, (std::vector<CharacterPreview*>{shop}));
  EXPECT_TRUE(RBMonsterPreviewManager::Instance()->elements.empty());
  // A new game run starts with empty managers.
  RBRolePreviewManager::NewInstance();
  // The shop preview has not been destroyed, so the empty list comes from the new instance.
  EXPECT_TRUE(RBRolePreviewManager::Instance()->elements.empty());
}

TEST_F(PreviewManagers, RemoveAllInstancesDestroysEveryListedPreviewsObject) {
  Make<CharacterPreview>("equip");
  Make<CharacterPreview>("shop");
  engine::SceneObject* other = loop.scene().CreateObject("other");
  RBRolePreviewManager::Instance()->RemoveAllInstances();
  // The list is empty at once, while the objects are looked up after a frame; the one without a
  // preview must remain.
  EXPECT_TRUE(RBRolePreviewManager::Instance()->elements.empty());
  loop.Step();
  EXPECT_EQ(loop.scene().Find("equip"), nullptr);
  EXPECT_EQ(loop.scene().Find("shop"), nullptr);
  EXPECT_EQ(loop.scene().Find("other"), other);
}

}  // namespace
}  // namespace game

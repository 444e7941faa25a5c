/*
 * Checks that templates build whole trees under the right parent, that unknown or failing ones
 * give null and leave nothing in the scene, and that a taken name keeps its first builder. The
 * fixture supplies a frame loop and a captured log, whose error lines the tests search.
 */
#include "engine/Templates.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Scene.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"

namespace engine {
namespace {

// Counts its object's children when it awakes.
struct ChildCounter : Component {
  // A count no tree here reaches, so an Awake that never ran shows up.
  std::size_t childrenAtAwake = 99;
  void Awake() override { childrenAtAwake = transform().childCount(); }
};

struct TemplatesTest : ::testing::Test {
  TestLoop loop;
  CapturedLog log{"templates"};
  // The registry outlives each test, so it is emptied here; a name left in it would be refused
  // when registered again.
  ~TemplatesTest() override { Templates::Reset(); }
};

TEST_F(TemplatesTest, ChildrenAndComponentsAreBuiltUnderTheParent) {
  ASSERT_TRUE(Templates::Register("Templates/Object/Hero", [](SceneObject& root) {
    root.AddComponent<ChildCounter>();
    SceneObject* body = root.scene().CreateObject("Body", &root);
    // A grandchild of the root, so the root's own child count stays 1.
    root.scene().CreateObject("Shadow", body);
  }));
  SceneObject* holder = loop.scene().CreateObject("holder");
  SceneObject* hero = Templates::Instantiate("Templates/Object/Hero", holder);
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->name(), "Hero");
  EXPECT_EQ(hero->transform().parent(), &holder->transform());
  EXPECT_TRUE(hero->activeInHierarchy());
  ASSERT_NE(hero->Find("Body/Shadow"), nullptr);
  // Awake came after the whole tree was there.
  EXPECT_EQ(hero->GetComponent<ChildCounter>()->childrenAtAwake, 1u);
  // Each call builds a new instance; without a parent it sits at the top of the scene.
  SceneObject* second = Templates::Instantiate("Templates/Object/Hero", nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, hero);
  EXPECT_EQ(second->transform().parent(), nullptr);
}

TEST_F(TemplatesTest, UnknownNamesAndFailedBuildsGiveNothing) {
  ASSERT_TRUE(Templates::Register("Broken", [](SceneObject& root) {
    // A child made before the throw, so the test covers a partly built tree.
    root.scene().CreateObject("half", &root);
    throw std::runtime_error("no body");
  }));
  std::size_t before = loop.scene().objectCount();
  EXPECT_EQ(Templates::Instantiate("Nobody", nullptr), nullptr);
  EXPECT_EQ(Templates::Instantiate("Broken", nullptr), nullptr);
  // The count is compared after a frame, by which time the destroyed partial tree must be gone.
  loop.Step();
  EXPECT_EQ(loop.scene().objectCount(), before);
  std::string errors = log.Text("Error");
  EXPECT_NE(errors.find("No template named 'Nobody'"), std::string::npos) << errors;
  EXPECT_NE(errors.find("no body"), std::string::npos) << errors;
}

TEST_F(TemplatesTest, ASecondRegistrationOfANameIsRefused) {
  int first = 0, second = 0;
  ASSERT_TRUE(Templates::Register("Effect", [&](SceneObject&) { ++first; }));
  EXPECT_FALSE(Templates::Register("Effect", [&](SceneObject&) { ++second; }));
  EXPECT_NE(Templates::Instantiate("Effect", nullptr), nullptr);
  EXPECT_EQ(first, 1);
  // The refused builder did not replace the first one, and it never ran.
  EXPECT_EQ(second, 0);
  EXPECT_NE(log.Text("Error").find("Template 'Effect' is already registered"), std::string::npos);
}

}  // namespace
}  // namespace engine

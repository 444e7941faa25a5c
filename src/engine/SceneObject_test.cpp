/*
 * Checks the layer range of a scene object and the lookup of its components by type or by
 * interface.
 */
#include "engine/SceneObject.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"

namespace engine {
namespace {

TEST(SceneObjectTest, LayersOutsideZeroToThirtyOneAreRefused) {
  TestLoop loop;
  CapturedLog log{"scene_object_layer"};
  SceneObject* o = loop.scene().CreateObject("hero");
  EXPECT_EQ(o->layer(), 0);
  struct Case {
    int layer;
    bool taken;
    int after;
  };
  // The cases share one object, so their order matters: 31 is taken first, and the refused 32 and
  // -1 must then leave 31 in place.
  for (const Case& c : {Case{31, true, 31}, Case{32, false, 31}, Case{-1, false, 31}, Case{0, true, 0}}) {
    EXPECT_EQ(o->SetLayer(c.layer), c.taken) << c.layer;
    EXPECT_EQ(o->layer(), c.after) << c.layer;
  }
  EXPECT_NE(log.Text("Error").find("Layer 32 refused for 'hero'"), std::string::npos);
}

// Not related to Component, so GetComponents reaches it only through the dynamic_cast on each
// component's real type.
struct Marked {
  virtual ~Marked() = default;
};
struct Plain : Component {};
struct MarkedA : Component, Marked {};
struct MarkedB : Component, Marked {};

TEST(SceneObjectTest, GetComponentsFindsEveryLiveOneOfATypeOrInterfaceInOrder) {
  TestLoop loop;
  SceneObject* o = loop.scene().CreateObject("hero");
  auto* b = o->AddComponent<MarkedB>();
  o->AddComponent<Plain>();
  auto* a = o->AddComponent<MarkedA>();
  auto* b2 = o->AddComponent<MarkedB>();
  // Plain was added between b and a and must be skipped without disturbing the order of the rest.
  EXPECT_EQ(o->GetComponents<Marked>(), (std::vector<Marked*>{b, a, b2}));
  EXPECT_EQ(o->GetComponents<MarkedB>(), (std::vector<MarkedB*>{b, b2}));
  Destroy(a);  // gone at once for lookups, freed at the frame's end
  EXPECT_EQ(o->GetComponents<Marked>(), (std::vector<Marked*>{b, b2}));
}

}  // namespace
}  // namespace engine

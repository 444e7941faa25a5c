/*
 * Checks that offset and scale shape the box and that a disabled collider is no longer found.
 */
#include "engine/BoxCollider2D.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/TestLoop.h"

namespace engine {
namespace {

TEST(BoxCollider2DTest, TheBoxFollowsOffsetAndScale) {
  TestLoop loop;
  SceneObject* o = loop.scene().CreateObject("box");
  o->transform().localPosition = {10, 20, 0};
  o->transform().localScale = {2, 2, 1};
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = {4, 2};
  // Scale 2 doubles both: the centre x is 10 + 1 * 2 = 12, and the half size is 4 * 2 / 2 by 2 * 2
  // / 2.
  box->offset = {1, 0};
  // (16, 22) and (8, 18) are opposite corners: points on the edge count as inside.
  struct Case {
    Vector2 p;
    bool in;
  };
  // Centre (12, 20), half size (4, 2).
  for (Case c : {Case{{12, 20}, true}, Case{{16, 22}, true}, Case{{8, 18}, true}, Case{{7.9f, 20}, false},
                 Case{{12, 22.1f}, false}}) {
    EXPECT_EQ(box->OverlapPoint(c.p), c.in) << c.p.x << "," << c.p.y;
  }
  EXPECT_EQ(BoxCollider2D::FrontMostAt(loop.scene(), {12, 20}), box);
  box->SetEnabled(false);
  EXPECT_EQ(BoxCollider2D::FrontMostAt(loop.scene(), {12, 20}), nullptr);
}

}  // namespace
}  // namespace engine

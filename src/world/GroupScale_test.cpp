/*
 * Checks that a group scale reaches parent and child alike and passes over a destroyed member.
 */
#include "world/GroupScale.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/TestLoop.h"

namespace game {
namespace {

TEST(GroupScaleTest, EveryMemberStillThereTakesTheScale) {
  engine::TestLoop loop;
  auto* group = loop.scene().CreateObject("model")->AddComponent<GroupScale>();
  engine::SceneObject* body = loop.scene().CreateObject("body");
  // A child of body: both get the same local scale, so the group does not compensate for the
  // parent's, and their y factors compound to 4.
  engine::SceneObject* head = loop.scene().CreateObject("head", body);
  engine::SceneObject* gone = loop.scene().CreateObject("gone");
  group->_Members = {body, head, gone};
  engine::Destroy(gone);
  loop.Step();
  group->SetScale({-1, 2, 1});
  EXPECT_EQ(group->Scale(), (engine::Vector3{-1, 2, 1}));
  for (engine::SceneObject* o : {body, head}) EXPECT_EQ(o->transform().localScale, (engine::Vector3{-1, 2, 1}));
}

}  // namespace
}  // namespace game

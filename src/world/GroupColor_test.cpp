/*
 * Checks which component of each target is tinted, whose alpha is drawn, and that near-equal
 * values write nothing. One scene holds a sprite, an image with a label, a lone label, a bare
 * object and a destroyed one.
 */
#include "world/GroupColor.h"

#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/TestLoop.h"

namespace game {
namespace {

TEST(GroupColorTest, TintsAndFadesEveryPartWithTheGroupsAlpha) {
  engine::TestLoop loop;
  engine::Scene& scene = loop.scene();
  auto* group = scene.CreateObject("model")->AddComponent<GroupColor>();
  auto* body = scene.CreateObject("body")->AddComponent<engine::SpriteRenderer>();
  engine::SceneObject* both = scene.CreateObject("both");
  auto* picture = both->AddComponent<engine::Image>();
  auto* text = both->AddComponent<engine::Label>();  // the image comes first
  auto* name = scene.CreateObject("name")->AddComponent<engine::Label>();
  engine::SceneObject* bare = scene.CreateObject("bare");
  engine::SceneObject* gone = scene.CreateObject("gone");
  gone->AddComponent<engine::SpriteRenderer>();
  group->TargetObjects = {&body->gameObject(), both, bare, &name->gameObject(), gone};
  engine::Destroy(gone);
  // Lets the destruction take effect, so the group meets an empty handle beside the bare object.
  loop.Step();
  body->color = {0.2f, 0.4f, 0.6f, 1};

  group->SetAlpha(0.5f);
  EXPECT_EQ(body->color, (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));  // its own tint kept
  EXPECT_EQ(picture->color.a, 0.5f);
  EXPECT_EQ(text->color.a, 1);
  EXPECT_EQ(name->color.a, 0.5f);

  // Back to full alpha, so the 1 expected below can come only from the group and not from the
  // colour's 0.3.
  group->SetAlpha(1);
  // The colour's own alpha is never drawn.
  group->SetColor({1, 0, 0, 0.3f});
  for (engine::Color c : {body->color, picture->color, name->color}) EXPECT_EQ(c, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(group->Color().a, 0.3f);

  // Equal values apply nothing.
  body->color = {0, 0, 1, 0.7f};
  // An alpha step of 0.000001 squares to about 1e-12, below the threshold, so the blue set by hand
  // survives.
  group->SetColor({1, 0, 0, 0.3f + 1e-6f});
  group->SetAlpha(1);
  EXPECT_EQ(body->color, (engine::Color{0, 0, 1, 0.7f}));
}

}  // namespace
}  // namespace game

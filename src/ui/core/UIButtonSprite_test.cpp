/*
 * Checks that a button's sprite, its label colour and its click callback follow the usable state.
 * One button is built with a picture, an engine button and a label, then taken through four state
 * changes with a loop step after each, while two callbacks record what was reported.
 */
#include "ui/core/UIButtonSprite.h"

#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/TestLoop.h"
#include "ui/core/SpriteFromArchive.h"

namespace game {
namespace {

TEST(UIButtonSpriteTest, TheFaceFollowsTheUsableStateOnceAtStartAndOnEachChange) {
  engine::TestLoop loop;
  engine::SceneObject* object = loop.scene().CreateObject("button");
  object->AddComponent<engine::Image>();
  auto* picture = object->AddComponent<SpriteFromArchive>();
  object->AddComponent<engine::Button>();
  auto* button = object->AddComponent<UIButtonSprite>();
  button->UIText = loop.scene().CreateObject("Text", object)->AddComponent<engine::Label>();
  button->BundleDir = "MainGame/Buttons.rpk";
  button->AtlasName = "Buttons";
  button->_NormalSpriteName = "normal";
  button->_DisabledSpriteName = "disabled";
  button->UseOriginColor = false;
  button->_TextColor = {1, 0, 0, 1};
  std::vector<bool> seen;
  button->OnInteractionChanged = [&](bool usable) { seen.push_back(usable); };
  int clicks = 0;
  button->Click = [&] { ++clicks; };

  // The repeated false is the point: four settings leave three entries in seen, as setting the
  // state the button already has reports nothing.
  struct Step {
    bool set;
    const char* sprite;
  } steps[] = {{true, "normal"}, {false, "disabled"}, {false, "disabled"}, {true, "normal"}};
  for (const Step& s : steps) {
    button->SetEnable(s.set);
    loop.Step();
    EXPECT_EQ(picture->SpriteName, s.sprite);
  }
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true})) << "once at start, then on each change";
  // With UseOriginColor false the label takes _TextColor, whose green is 0.
  EXPECT_EQ(button->UIText->color.g, 0) << "its own colour";
  button->SetName("Bán");
  EXPECT_EQ(button->Name(), "Bán");
  // The click while usable counts; the one after SetEnable(false) does not, so clicks stays at 1.
  button->UIButton->Click();
  button->SetEnable(false);
  button->UIButton->Click();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace game

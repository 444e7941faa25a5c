/*
 * Steps a preview made by the factory frame by frame and reads the result from its animator. The
 * fixture registers the templates, makes the preview and runs one frame before each test, then
 * resets the shared state. The tests cover the delayed costume reload, the first facing, the part
 * bindings and the fallback for a bad facing.
 */
#include "world/objects/CharacterPreview.h"

#include <gtest/gtest.h>

#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "shell/Object2DFactory.h"
#include "shell/ResetGameState.h"
#include "world/objects/CharacterAnimation2D.h"

namespace game {
namespace {

using Enum::Direction;
using Enum::PlayerActionType;

struct CharacterPreviewTest : ::testing::Test {
  engine::TestLoop loop;
  CharacterPreview* preview = nullptr;
  CharacterPreviewTest() {
    ResetGameState();
    Object2DFactory::RegisterTemplates();
    preview = Object2DFactory::MakeRolePreview();
    loop.Step(0.02f);
  }
  ~CharacterPreviewTest() override {
    engine::Templates::Reset();
    ResetGameState();
  }
};

TEST_F(CharacterPreviewTest, ThreeArmourChangesInThreeFramesReloadOnceThreeFramesAfterTheLast) {
  ASSERT_NE(preview, nullptr);
  CharacterAnimation2D* a = preview->animation.get();
  ASSERT_NE(a, nullptr);
  preview->Data.set_armorid(1);
  preview->UpdateRoleData();
  preview->SetDirection(Direction::DOWN);
  ASSERT_NE(a->Data(), nullptr);
  EXPECT_EQ(a->Data()->armorid(), 1);
  // Each change is followed by one frame, so the loop ends three frames after armour 2 but only
  // one after armour 4. Had the first wait survived, the animator would have reloaded by now; the
  // reload is due two frames later.
  for (int id : {2, 3, 4}) {
    preview->ChangeArmor(id);
    loop.Step(0.02f);
  }
  EXPECT_EQ(a->Data()->armorid(), 1) << "the first change's reload was dropped";
  loop.Step(0.02f);
  EXPECT_EQ(a->Data()->armorid(), 1);
  loop.Step(0.02f);
  EXPECT_EQ(a->Data()->armorid(), 4);
  EXPECT_EQ(a->LastAction, PlayerActionType::NormalStand) << "and stands again";
}

TEST_F(CharacterPreviewTest, TheFirstFacingStandsTheModelEvenFacingDown) {
  ASSERT_NE(preview, nullptr);
  CharacterAnimation2D* a = preview->animation.get();
  ASSERT_NE(a, nullptr);
  preview->Data.set_armorid(1);
  preview->UpdateRoleData();
  preview->SetDirection(Direction::DOWN);
  EXPECT_EQ(a->LastAction, PlayerActionType::NormalStand);
}

TEST_F(CharacterPreviewTest, BindsItsPartsWithoutTheHorseAndFallsBackToFacingDown) {
  ASSERT_NE(preview, nullptr);
  CharacterAnimation2D* a = preview->animation.get();
  ASSERT_NE(a, nullptr);
  ASSERT_TRUE(preview->Body && preview->Coat && preview->LeftGar);
  // Part and layer names differ here, so these three pairs would expose a table row bound to the
  // wrong layer.
  EXPECT_EQ(a->Armor.get(), preview->Body->GetComponent<engine::SpriteRenderer>());
  EXPECT_EQ(a->Mantle.get(), preview->Coat->GetComponent<engine::SpriteRenderer>());
  EXPECT_EQ(a->LeftHandOut.get(), preview->LeftGar->GetComponent<engine::SpriteRenderer>());
  EXPECT_EQ(a->HorseBody.get(), nullptr);
  EXPECT_EQ(a->HorseHead.get(), nullptr);
  EXPECT_EQ(a->RightWeaponEnhanceEffects->Weapon.get(), a->RightWeapon.get());

  preview->SetDirection(Direction::UP);
  EXPECT_EQ(preview->Direction(), Direction::UP);
  EXPECT_EQ(a->LastAction, PlayerActionType::NormalStand) << "a new facing stands in it";
  // The model faces up beforehand, so reading down afterwards proves that 8 was replaced, not
  // ignored.
  preview->SetDirection(static_cast<Direction>(8));
  EXPECT_EQ(preview->Direction(), Direction::DOWN);
}

}  // namespace
}  // namespace game

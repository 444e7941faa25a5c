/*
 * Runs the on-map view of a character against a loaded sample map and checks what the player would
 * see, hear or click. The fixture prepares the widget pool, canvas and camera, loads the map, and
 * waits until a second player has a view beside the leader's. Tests then change the sprite's role
 * data, the settings or the map cells, step the world and read the view, its animator, its head
 * widgets or the captured draw list. Settings reach a view through ExecuteSetting, while name
 * colours, icons and cover are picked up by the view itself after a few steps.
 */
#include "world/objects/Character.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/AudioPlayer.h"
#include "autoplay/RBAutoFightManager.h"
#include "autoplay/RBSystemSetting.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/Label.h"
#include "engine/Picture.h"
#include "engine/Slider.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "shell/MainGame.h"
#include "shell/RBResourceManager.h"
#include "shell/RBUIElementPoolManager.h"
#include "world/GMapData.h"
#include "world/GroupColor.h"
#include "world/SceneTestSupport.h"
#include "world/SpriteTrailRenderer.h"
#include "world/combat/SkillManager.h"
#include "world/objects/CharacterAnimation2D.h"
#include "world/objects/CharacterAnimationTestSupport.h"
#include "world/objects/HeadWidgets.h"

namespace game {
namespace {

using testing::SceneWorld;
using Enum::Direction;
using Enum::PlayerActionType;

// The sample map with the leader at (100, 200) and player 7 at (600, 300), a main camera that shows
// screen pixels onto the same world point.
struct CharacterViewTest : ::testing::Test {
  SceneWorld w;
  std::shared_ptr<GSprite> other;
  Character* view = nullptr;
  Character* leader = nullptr;

  // The widget templates, pool and camera are set up before the map is loaded, because the views
  // created with the map take their head widgets and camera from them.
  CharacterViewTest() {
    RegisterHeadWidgetTemplates();
    auto* widgets = w.loop.scene().CreateObject("RBUIElementPoolManager")->AddComponent<RBUIElementPoolManager>();
    widgets->Models = HeadWidgetPoolModels();
    FirstScene::BuildMainCanvas(*w.loop.scene().CreateObject("Scene"));
    engine::SceneObject* eye = w.loop.scene().CreateObject("MainCamera");
    eye->transform().localPosition = {640, 360, -10};
    Global::MainCamera = eye->AddComponent<engine::Camera>();
    w.Step(4);  // the widget pool fills
    w.LoadMap();
    w.scene().ToLoadOtherRole(w.Other(7), 600, 300, 0, 1);
    // The other player appears some steps after the request, so this polls for at most 40 steps.
    // If it never arrives, `other` and `view` stay null and each test stops at its first assertion
    // instead of crashing.
    for (int i = 0; i < 40 && !other; ++i) {
      w.Step();
      other = w.scene().FindSprite(7);
    }
    if (other) view = dynamic_cast<Character*>(other->ComponentCharacter());
    if (auto l = w.scene().GetLeader()) leader = dynamic_cast<Character*>(l->ComponentCharacter());
    w.Step(30);  // both views started, both sprites in their endless stand
    eye->transform().localPosition = {640, 360, -10};  // the map turned it to the leader
  }
  // Pointer state is global, so it is reset here to keep a press from reaching the next test.
  ~CharacterViewTest() override { engine::Input::Reset(); }

  // Counts the draw items whose object path contains the given text: "Role_7/" takes in everything
  // under that player, "Role_7/Model/Body" just the body. A misspelt path also gives 0, so a check
  // for nothing drawn needs an earlier check that found something.
  static int Drawn(const std::string& object) {
    int n = 0;
    const engine::DrawList list = engine::DrawList::Capture(engine::Application::Current()->scene());
    for (const engine::DrawItem& item : list.items()) {
      if (item.object.find(object) != std::string::npos) ++n;
    }
    return n;
  }
  // Press and release fall in separate steps, so the game sees the pointer down in one frame and
  // up in the next.
  void Click(engine::Vector2 at) {
    engine::Input::PointerDown(at);
    w.Step();
    engine::Input::PointerUp();
    w.Step();
  }
};

// Part, layer and trail are compared as pointers because their names do not always agree: Body
// drives the Armor layer, LeftArm drives LeftHand, LeftGar drives LeftHandOut and Coat drives
// Mantle.
TEST_F(CharacterViewTest, TheTemplateBindsEveryPartToItsLayerAndTrail) {
  ASSERT_NE(view, nullptr);
  CharacterAnimation2D* a = view->animation.get();
  ASSERT_NE(a, nullptr);
  struct Bound {
    engine::SceneObject* part;
    engine::SpriteRenderer* layer;
    SpriteTrailRenderer* trail;
  } bound[] = {
      {view->Head.get(), a->Head.get(), view->Trail_Head.get()},
      {view->Hair.get(), a->Hair.get(), view->Trail_Hair.get()},
      {view->Body.get(), a->Armor.get(), view->Trail_Body.get()},
      {view->LeftArm.get(), a->LeftHand.get(), view->Trail_LeftArm.get()},
      {view->RightArm.get(), a->RightHand.get(), view->Trail_RightArm.get()},
      {view->HeadOut.get(), a->HeadOut.get(), view->Trail_HeadOut.get()},
      {view->HairOut.get(), a->HairOut.get(), view->Trail_HairOut.get()},
      {view->LeftGar.get(), a->LeftHandOut.get(), view->Trail_LeftGar.get()},
      {view->RightGar.get(), a->RightHandOut.get(), view->Trail_RightGar.get()},
      {view->LeftWeapon.get(), a->LeftWeapon.get(), view->Trail_LeftWeapon.get()},
      {view->RightWeapon.get(), a->RightWeapon.get(), view->Trail_RightWeapon.get()},
      {view->Coat.get(), a->Mantle.get(), view->Trail_Coat.get()},
      {view->HorseHead.get(), a->HorseHead.get(), view->Trail_HorseHead.get()},
      {view->HorseBody.get(), a->HorseBody.get(), view->Trail_HorseBody.get()},
      {view->HorseTail.get(), a->HorseTail.get(), view->Trail_HorseTail.get()},
      {view->Wind.get(), a->Wind.get(), view->Trail_Wind.get()},
      {view->Garment.get(), a->Garment.get(), view->Trail_Garment.get()},
      {view->TrangSuc.get(), a->TrangSuc.get(), view->Trail_TrangSuc.get()},
  };
  for (const Bound& b : bound) {
    ASSERT_NE(b.part, nullptr);
    EXPECT_EQ(b.layer, b.part->GetComponent<engine::SpriteRenderer>()) << b.part->name();
    EXPECT_EQ(b.trail, b.part->GetComponent<SpriteTrailRenderer>()) << b.part->name();
    // The parts must hang directly under Model; the draw paths used by other tests, such as
    // "Role_7/Model/Body", depend on it.
    EXPECT_EQ(&b.part->transform().parent()->gameObject(), view->Model.get()) << b.part->name();
  }
  EXPECT_EQ(a->Outhat.get(), nullptr);
  ASSERT_NE(a->LeftWeaponEnhanceEffects.get(), nullptr);
  EXPECT_EQ(a->LeftWeaponEnhanceEffects->Weapon.get(), a->LeftWeapon.get());
  EXPECT_EQ(a->RightWeaponEnhanceEffects->Weapon.get(), a->RightWeapon.get());
  ASSERT_TRUE(view->Shadow && view->Shadow_Horse);
  EXPECT_TRUE(view->Shadow->activeSelf());
  EXPECT_FALSE(view->Shadow_Horse->activeSelf()) << "on foot";
  EXPECT_TRUE(view->UIHeader && view->UIMinimapReference && view->UIRoleShopName);
  EXPECT_FALSE(view->UIRoleShopName->gameObject().activeSelf());
  EXPECT_FALSE(view->UIHeader->IsLeader);
  ASSERT_NE(leader, nullptr);
  EXPECT_TRUE(leader->UIHeader && leader->UIHeader->IsLeader);
}

TEST_F(CharacterViewTest, AnotherPlayersNameAndIconFollowHowTheLeaderSeesItWithinAFifthOfASecond) {
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(Global::CurrentMapData);
  Global::CurrentMapData->Setting.AllowPK = true;
  RoleData& me = *GData::RoleData();
  RoleData& them = *other->RoleData;
  me.set_level(50);
  them.set_level(50);
  // Read before any mode changes, so the peaceful and teammate rows compare against the colour the
  // widget started with.
  const engine::Color own = view->UIHeader->UIText_Name->color;
  using Enum::PKMode;
  struct Case {
    const char* name;
    PKMode mine, theirs;
    bool teammate;
    engine::Color color;
    const char* icon;
  } cases[] = {
      {"peaceful", PKMode::Peace, PKMode::Peace, false, own, "Other Icon"},
      {"teammate", PKMode::Peace, PKMode::Peace, true, own, "Teammate Icon"},
      {"hostile", PKMode::All, PKMode::Peace, false, RBGlobal::EnemyPlayerNameColor(), "Enemy Icon"},
      {"may attack the leader: the icon stays", PKMode::Peace, PKMode::All, false,
       RBGlobal::DangerousPlayerNameColor(), "Enemy Icon"},
  };
  // The rows share one view and their order matters. The last row expects the enemy icon just
  // because the hostile row before it left that icon in place; moved to the front, it would find
  // another one.
  for (const Case& c : cases) {
    me.set_pkmode(static_cast<int>(c.mine));
    them.set_pkmode(static_cast<int>(c.theirs));
    // Emptied for each row, or the teammate of the second row would still count in the hostile
    // ones.
    Global::Data->Teammates.clear();
    if (c.teammate) Global::Data->Teammates.emplace_back().set_roleid(7);
    w.Step(5);
    EXPECT_EQ(view->UIHeader->UIText_Name->color, c.color) << c.name;
    EXPECT_EQ(view->UIMinimapReference->SpriteName(), c.icon) << c.name;
  }
}

TEST_F(CharacterViewTest, HidingOtherPlayersKeepsTheirLogicButDrawsNoModel) {
  ASSERT_NE(view, nullptr);
  // 64 by 64 pixels at four bytes each. The zeroed content does not matter, since the test counts
  // draw items and not pixels.
  auto picture = std::make_shared<engine::Picture>("body", 64, 64, std::vector<std::uint8_t>(64 * 64 * 4));
  picture->SetArchiveName("Resources/Character/body.rpk");
  auto body = std::make_shared<engine::Sprite>("BODY_0", picture, engine::PixelRect{0, 0, 40, 60}, 0.5f, 0.0f);
  // Both models get the same sprite, so a difference in what is drawn can come only from the
  // setting.
  view->animation->Armor->sprite = engine::AssetHandle<engine::Sprite>(body);
  leader->animation->Armor->sprite = engine::AssetHandle<engine::Sprite>(body);
  ASSERT_EQ(Drawn("Role_7/Model/Body"), 1);

  RBSystemSetting::SetHideOtherRole(true);
  view->ExecuteSetting();
  leader->ExecuteSetting();
  EXPECT_EQ(Drawn("Role_7/"), 0);
  EXPECT_EQ(Drawn("Leader/Model/Body"), 1) << "the leader is not another player";
  EXPECT_TRUE(view->animation->IsPausing);
  EXPECT_TRUE(view->UIHeader->gameObject().activeSelf()) << "the head widget stays";

  // The sprite goes on acting; the hidden view draws none of it.
  view->animation->LastAction = PlayerActionType::None;
  // LastAction was set to None just before, so it stays None only if the hidden view starts
  // nothing, while the sprite itself does change to do_hurt.
  other->DoHurt(0.4);
  w.Step();
  EXPECT_EQ(other->CurrentAction(), Enum::KE_NPC_DOING::do_hurt);
  EXPECT_EQ(view->animation->LastAction, PlayerActionType::None);

  RBSystemSetting::SetHideOtherRole(false);
  view->ExecuteSetting();
  EXPECT_TRUE(view->Body->activeSelf());
  EXPECT_FALSE(view->animation->IsPausing);
  // Nothing new was asked of the sprite since the hurt, so Wound and its 0.4 seconds can come only
  // from the view reading the sprite's current action again when shown.
  EXPECT_EQ(view->animation->LastAction, PlayerActionType::Wound) << "the current action is replayed";
  EXPECT_FLOAT_EQ(view->currentActionFrameSpeed, 0.4f);
}

TEST_F(CharacterViewTest, AnOddCoverCellHalvesTheModelAndLeavingItRestoresItWithinAFifthOfASecond) {
  ASSERT_NE(view, nullptr);
  GMapData* map = Global::CurrentMapData.get();
  ASSERT_NE(map, nullptr);
  // A ceiling other than 1 shows that the cover halves MaxAlpha itself: 0.8 becomes 0.4, not 0.5.
  view->MaxAlpha = 0.8f;
  auto cellOf = [](float x, float y) {
    engine::Vector2 c = RBGlobal::WorldPositionToGridPosition(x, y);
    return std::pair<int, int>(static_cast<int>(c.x), static_cast<int>(c.y));
  };
  auto [x, y] = cellOf(600, 300);
  // The cell to the right must lie on the grid too, because the sprite steps into it later.
  ASSERT_TRUE(map->BlurPositions.Contains(x + 1, y));
  // Both cells are non-zero, 3 here and 2 beside it, so the test tells an odd value from an even
  // one and not merely a marked cell from an empty one.
  map->BlurPositions.Set(x, y, 3);
  map->BlurPositions.Set(x + 1, y, 2);
  w.Step(5);
  EXPECT_FLOAT_EQ(view->CurrentAlpha(), 0.4f);
  // Depth is the map's y over 10000, here 0.03. A sprite at y 200 gets 0.02, which is nearer the
  // camera at z -10 and so in front.
  EXPECT_FLOAT_EQ(view->gameObject().transform().localPosition.z, 300.0f / 10000) << "lower draws in front";

  // One grid width to the right lands in the neighbouring cell, whose even value restores the full
  // 0.8.
  other->SetCoordinate({600 + map->GridSizeX, 300});
  w.Step(4);
  EXPECT_FLOAT_EQ(view->CurrentAlpha(), 0.8f);

  // Off the grid the alpha stays as it was.
  map->BlurPositions.Set(x, y, 1);
  // The sprite first returns to the odd cell, so the alpha is 0.4 before it leaves the grid.
  // Leaving from an uncovered cell would give 0.8 whether the alpha was kept or restored.
  other->SetCoordinate({600, 300});
  w.Step(5);
  other->SetCoordinate({-500, 300});
  w.Step(5);
  EXPECT_FLOAT_EQ(view->CurrentAlpha(), 0.4f);
}

TEST_F(CharacterViewTest, ClickingTheLeaderDoesNothingAndClickingAnotherPlayerSelectsIt) {
  ASSERT_NE(view, nullptr);
  Click({100, 250});  // the leader's own model
  EXPECT_EQ(SkillManager::SelectedTarget.lock(), nullptr);
  EXPECT_EQ(RBAutoFightManager::AutoFightLastTarget.lock(), nullptr);

  // The click lands 50 above the player's position at (600, 300), on the model's body and not at
  // its feet.
  Click({600, 350});
  // The same sprite must be both the selected target and the auto-fight's last target, as one
  // click sets the two.
  EXPECT_EQ(SkillManager::SelectedTarget.lock(), other);
  EXPECT_EQ(RBAutoFightManager::AutoFightLastTarget.lock(), other);
}

TEST_F(CharacterViewTest, WalkAndRunGoOnFromTheFrameShownWhenTheSpeedChanges) {
  ASSERT_NE(view, nullptr);
  CharacterAnimation2D* a = view->animation.get();
  // Walk and Run go through the same steps by member pointer; the Stand at the end of each pass
  // clears the frame counter before the next move.
  for (auto move : {&Character::Walk, &Character::Run}) {
    other->RoleData->set_movespeed(10);
    (view->*move)();
    w.Step(2);
    a->CurrentFrameID = 5;  // mid-cycle
    other->RoleData->set_movespeed(20);
    (view->*move)();
    w.Step(2);
    // The second call changes the speed but not the action, so frame 5 must survive it. A restart
    // would have put the counter back, as Stand does below.
    EXPECT_EQ(a->CurrentFrameID, 5);
    EXPECT_FLOAT_EQ(view->currentActionFrameSpeed, 0);
    view->Stand();
    w.Step(2);
    EXPECT_EQ(a->CurrentFrameID, -1) << "a stance starts from its first frame";
  }
}

TEST_F(CharacterViewTest, RepeatedAttacksPlayTheirCountAndFewerThanOnePlayOne) {
  ASSERT_NE(view, nullptr);
  CharacterAnimation2D* a = view->animation.get();
  // Without pictures each attack shows nothing for a frame and ends: the frames played count them.
  auto framesPlayed = [&](int times, bool special) {
    if (special) {
      view->SpecialAttackMultipleTimes(0.2f, times);
    } else {
      view->AttackMultipleTimes(0.2f, times);
    }
    EXPECT_EQ(a->LastAction, special ? PlayerActionType::CritAttack : PlayerActionType::NormalAttack);
    int frames = 0;
    // The cap of 20 frames turns an attack that never ends into a failed expectation instead of a
    // hang.
    while (a->IsPlaying && frames < 20) {
      w.Step();
      ++frames;
    }
    return frames;
  };
  // The length of a single attack is measured, not assumed, and the others are compared with it:
  // three attacks add two frames and four add three.
  const int one = framesPlayed(1, false);
  EXPECT_GE(one, 1);
  EXPECT_EQ(framesPlayed(3, false), one + 2);
  EXPECT_EQ(view->otherParam, 3);
  EXPECT_EQ(framesPlayed(4, true), one + 3);
  // Counts of 0 and -5 must last exactly as long as one attack, for both kinds.
  EXPECT_EQ(framesPlayed(0, false), one);
  EXPECT_EQ(framesPlayed(-5, true), one);
}

TEST_F(CharacterViewTest, TrailsStayOffBelowHighQualityEvenDuringAJump) {
  ASSERT_NE(view, nullptr);
  auto* game = w.loop.scene().CreateObject("MainGame")->AddComponent<MainGame>();
  game->SetEnabled(false);  // its start-up chain is not under test
  auto trailsOn = [&] {
    int on = 0;
    // Five trails stand for the whole model. A missing trail counts as off, so a total of 5 also
    // proves that all five exist.
    for (SpriteTrailRenderer* t : {view->Trail_Body.get(), view->Trail_Head.get(), view->Trail_RightWeapon.get(),
                                   view->Trail_HorseTail.get(), view->Trail_TrangSuc.get()}) {
      if (t && t->Enable()) ++on;
    }
    return on;
  };
  struct Case {
    RenderQuality quality;
    bool disabled;
    int on;
  } cases[] = {{RenderQuality::Low, false, 0},
               {RenderQuality::Medium, false, 0},
               {RenderQuality::High, true, 0},
               {RenderQuality::High, false, 5}};
  // Trails need high quality and the setting left on; the third row has the quality but not the
  // setting and still expects 0. The closing Attack switches the trails off, so each row starts
  // without any left from the row before.
  for (const Case& c : cases) {
    game->mRenderQuality = c.quality;
    RBSystemSetting::SetDisableTrailEffect(c.disabled);
    view->Jump(0.5f);
    EXPECT_EQ(trailsOn(), c.on) << static_cast<int>(c.quality);
    view->RunAttack(0.3f);
    EXPECT_EQ(trailsOn(), c.on) << "a rush keeps the trail";
    view->Attack(0.3f);
    EXPECT_EQ(trailsOn(), 0);
  }
}

TEST_F(CharacterViewTest, AFacingOutsideTheEightIsDrawnFacingDown) {
  ASSERT_NE(view, nullptr);
  // Starting from left makes the fallback visible, since a view already facing down would pass
  // without any change.
  view->SetDirection(Direction::LEFT);
  EXPECT_EQ(view->Direction(), Direction::LEFT);
  view->SetDirection(static_cast<Direction>(11));
  EXPECT_EQ(view->Direction(), Direction::DOWN);
  EXPECT_NE(w.log.Text().find("direction 11"), std::string::npos) << w.log.Text();
  view->SetDirection(static_cast<Direction>(-7));
  EXPECT_EQ(view->Direction(), Direction::DOWN);
  // NONE is the one value outside the eight that is kept as given.
  view->SetDirection(Direction::NONE);
  EXPECT_EQ(view->Direction(), Direction::NONE);
}

TEST_F(CharacterViewTest, TheLifeBarTakesLargeLivesAndSkipsAMaximumOfZero) {
  ASSERT_NE(view, nullptr);
  // Both lives exceed the signed 32-bit maximum of 2,147,483,647, so a narrowing anywhere on the
  // way would spoil the 75 percent.
  other->RoleData->set_maxhp(4'000'000'000LL);
  other->RoleData->set_currenthp(3'000'000'000LL);
  view->UpdateHP();
  EXPECT_EQ(view->UIHeader->HPPercent(), 75);
  // 9 over 4 thousand million would be 225 percent; the bar stops at 100.
  other->RoleData->set_currenthp(9'000'000'000LL);
  view->UpdateHP();
  EXPECT_EQ(view->UIHeader->HPPercent(), 100);
  other->RoleData->set_maxhp(0);
  other->RoleData->set_currenthp(5);
  view->UpdateHP();
  EXPECT_EQ(view->UIHeader->HPPercent(), 100) << "kept";
  // -10 over -20 would work out as 50 percent, so a bar still at 100 shows that a negative maximum
  // is skipped like zero.
  other->RoleData->set_maxhp(-20);
  other->RoleData->set_currenthp(-10);
  view->UpdateHP();
  EXPECT_EQ(view->UIHeader->HPPercent(), 100) << "kept";
}

TEST_F(CharacterViewTest, AChangedPieceReloadsTheModelOnceAFrameLater) {
  ASSERT_NE(view, nullptr);
  CharacterAnimation2D* a = view->animation.get();
  // Two pieces change within one frame, and the single step below must deliver both to the
  // animator.
  view->ChangeArmor(11);
  view->ChangeHelm(12);
  ASSERT_NE(a->Data(), nullptr);
  EXPECT_NE(a->Data()->armorid(), 11) << "not before the next frame";
  w.Step();
  EXPECT_EQ(a->Data()->armorid(), 11);
  EXPECT_EQ(a->Data()->helmid(), 12);
}

TEST_F(CharacterViewTest, SettingsHideOtherPlayersNamesAndBarsSetTheVolumeAndStopTheGlow) {
  ASSERT_NE(view, nullptr);
  RBSystemSetting::SetHideOtherHPBar(true);
  RBSystemSetting::SetHideOtherName(true);
  RBSystemSetting::SetSkillVolume(40);
  auto* glow = view->RightWeaponEnhanceEffects->GetComponent<WeaponEnhanceEffect_Particle>();
  ASSERT_NE(glow, nullptr);
  // Started by hand so that stopping it, and playing it again once the setting is lifted, can be
  // observed.
  glow->Play();
  ASSERT_TRUE(glow->isPlaying);
  RBSystemSetting::SetHideWeaponEnhanceEffect(true);
  // The leader gets the same settings, which shows that hiding bars and names applies to other
  // players only.
  for (Character* c : {view, leader}) c->ExecuteSetting();
  EXPECT_FALSE(view->UIHeader->UISlider_HPBar->gameObject().activeSelf());
  EXPECT_FALSE(view->UIHeader->UIText_Name->gameObject().activeSelf());
  EXPECT_TRUE(leader->UIHeader->UISlider_HPBar->gameObject().activeSelf()) << "the leader's own stay";
  EXPECT_TRUE(leader->UIHeader->UIText_Name->gameObject().activeSelf());
  // The setting is a percentage and the player takes a fraction: 40 becomes 0.4.
  EXPECT_FLOAT_EQ(view->audioPlayer->Volume, 0.4f);
  EXPECT_NE(view->gameObject().GetComponent<engine::AudioSource>(), nullptr) << "the player's sound source";
  EXPECT_FALSE(glow->isPlaying);
  EXPECT_TRUE(glow->isEffectDisabled);

  RBSystemSetting::SetHideOtherHPBar(false);
  RBSystemSetting::SetHideWeaponEnhanceEffect(false);
  view->ExecuteSetting();
  EXPECT_TRUE(view->UIHeader->UISlider_HPBar->gameObject().activeSelf());
  EXPECT_FALSE(glow->isEffectDisabled);
  EXPECT_TRUE(glow->isPlaying) << "played again";
}

TEST_F(CharacterViewTest, DestroyGivesTheWidgetsBackAndGoesBackToThePoolCleared) {
  ASSERT_NE(view, nullptr);
  // Copies of the handles, because the view drops its own on destruction and the widgets still
  // have to be inspected afterwards.
  engine::Handle<UIRoleHeader> header = view->UIHeader;
  engine::Handle<UIRoleShopName> shop = view->UIRoleShopName;
  ASSERT_TRUE(header && shop);
  int destroyed = 0;
  view->Destroyed = [&destroyed] { ++destroyed; };
  // Alpha, ceiling and hidden parts are all moved off their defaults first; otherwise the checks
  // after Destroy would pass even if nothing were reset.
  view->groupColor->SetAlpha(0.3f);
  view->MaxAlpha = 0.6f;
  RBSystemSetting::SetHideOtherRole(true);
  view->ExecuteSetting();
  other->Destroy();
  EXPECT_EQ(destroyed, 1);
  // The callback is dropped after its one call, so whoever next takes this view from the pool does
  // not set off the old listener.
  EXPECT_FALSE(view->Destroyed);
  EXPECT_FALSE(header->gameObject().activeSelf());
  EXPECT_EQ(header->ReferenceObject(), nullptr);
  EXPECT_FALSE(shop->gameObject().activeSelf());
  EXPECT_FALSE(view->UIHeader || view->UIMinimapReference || view->UIRoleShopName);
  EXPECT_FALSE(view->gameObject().activeSelf()) << "back in the pool";
  EXPECT_TRUE(view->RefObject.expired());
  EXPECT_FLOAT_EQ(view->groupColor->Alpha(), 1);
  EXPECT_FLOAT_EQ(view->MaxAlpha, 1);
  EXPECT_TRUE(view->Body->activeSelf()) << "the parts are shown again";
  // The remembered hiding is cleared along with the parts. The setting itself is still on, so the
  // view must judge afresh for its next character.
  EXPECT_FALSE(view->lastHideRole);
  EXPECT_EQ(view->Direction(), Direction::DOWN);
}

TEST_F(CharacterViewTest, OnTheSampleSetsTheWalkGoesOnMidCycleAndAHiddenModelDrawsNothing) {
  ASSERT_NE(view, nullptr);
  // Unlike the other tests this one uses the real tables and a resource manager, so the animator
  // has actual frames to play and sprites to draw.
  testing::LoadCharacterTables(CLIENT_SAMPLE_DATA, testsupport::SampleResourceKey());
  w.loop.scene().CreateObject("RBResourceManager")->AddComponent<RBResourceManager>();
  CharacterAnimation2D* a = view->animation.get();
  view->UpdateRoleData(testing::Wearing(testing::kLeatherArmour, testing::kWarriorHelm, testing::kSword));
  other->RoleData->set_movespeed(10);
  view->Walk();
  // Sprites take some frames to load, so this steps until the walk is well past its first frame,
  // 60 steps at most.
  for (int i = 0; i < 60 && a->CurrentFrameID < 4; ++i) w.Step();
  ASSERT_GE(a->CurrentFrameID, 4) << "the walk plays";
  EXPECT_EQ(Drawn("Role_7/Model/Body"), 1);
  const int before = a->CurrentFrameID;
  other->RoleData->set_movespeed(25);
  view->Walk();
  w.Step(2);
  // `before` is at least 4, so a cycle restarted by the new speed would have fallen back below it
  // within these two steps.
  EXPECT_GE(a->CurrentFrameID, before) << "the cycle did not restart";

  RBSystemSetting::SetHideOtherRole(true);
  view->ExecuteSetting();
  EXPECT_EQ(Drawn("Role_7/"), 0);
  // A few more steps make sure that neither the running walk nor a late load puts a sprite back on
  // the hidden model.
  w.Step(4);
  EXPECT_EQ(Drawn("Role_7/"), 0);
  RBSystemSetting::SetHideOtherRole(false);
  view->ExecuteSetting();
  // The model may need several steps before it is drawn again, so the loop waits for the first one
  // that shows the body, 20 at most.
  for (int i = 0; i < 20 && Drawn("Role_7/Model/Body") == 0; ++i) w.Step();
  EXPECT_EQ(Drawn("Role_7/Model/Body"), 1);
}

}  // namespace
}  // namespace game

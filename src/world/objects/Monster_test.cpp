/*
 * Checks the monster view against the wolf of the sample data, on a clock that moves only by Step.
 * Most cases start the view with a first step, change a setting, the sprite's data or the
 * position, and then read the header, the marker or the picture drawn. Settings and targets are
 * static state shared by the whole game, so cases set what they depend on, and MonsterWorld resets
 * the game state around each test.
 */
#include "world/objects/Monster.h"

#include <gtest/gtest.h>

#include <string>

#include "audio/AudioPlayer.h"
#include "autoplay/RBAutoFightManager.h"
#include "autoplay/RBSystemSetting.h"
#include "shell/GData.h"
#include "shell/MainGame.h"
#include "world/SpriteTrailRenderer.h"
#include "world/GMapData.h"
#include "world/GScene.h"
#include "shell/RBGlobal.h"
#include "engine/Label.h"
#include "engine/SpriteRenderer.h"
#include "ui/core/SpriteFromArchive.h"
#include "world/ClickableCollider2D.h"
#include "world/combat/SkillManager.h"
#include "world/objects/MonsterTestSupport.h"

namespace game {
namespace {

using engine::Vector2;

// Members are built in the order declared: the world has to stand before it can make the wolf, and
// the wolf before its sprite can be locked. The view refers to the sprite weakly; the world's list
// and this pointer keep it alive.
struct MonsterTest : ::testing::Test {
  testing::MonsterWorld world;
  Monster* wolf = world.View(GSpriteTypes::Monster, "monster_wolf");
  std::shared_ptr<GSprite> sprite = wolf->RefObject.lock();

  UIMonsterHeader* Header() const { return wolf->UIHeader.get(); }
  bool HeaderShown() const { return Header() && Header()->gameObject().activeSelf(); }
  std::string Drawn() { return world.Drawn(wolf->gameObject()); }
};

TEST_F(MonsterTest, TheHeaderWaitsHalfASecondAfterTheFirstFrameThenStandsAtTheModelsHeight) {
  world.Step();  // the view starts: header and marker from the pool
  ASSERT_NE(Header(), nullptr);
  ASSERT_NE(wolf->UIMinimapReference.get(), nullptr);
  EXPECT_FALSE(HeaderShown()) << "no picture yet";
  world.Step(0.1f, 3);
  EXPECT_FALSE(HeaderShown());
  wolf->Stand();  // the first frame is drawn now
  EXPECT_EQ(Drawn(), "Resources/Monster/monster_wolf/NormalStand1_0.rpk:NormalStand1_0");
  // These four steps make 0.4 s since the first picture, short of the half second; the two after
  // them make 0.6 s and the header shows.
  world.Step(0.1f, 4);
  EXPECT_FALSE(HeaderShown());
  world.Step(0.1f, 2);
  ASSERT_TRUE(HeaderShown());
  EXPECT_EQ(Header()->Offset(), (Vector2{0, 10})) << "five sixths of the 12-pixel picture";
  EXPECT_TRUE(wolf->uiHeaderOffsetChanged);
}

TEST_F(MonsterTest, HidingNPCsTakesTheModelAwayKeepsTheHeaderRaisedAndShowingReplaysTheAction) {
  world.Step();
  wolf->Stand();
  world.Step(0.1f, 7);
  ASSERT_TRUE(HeaderShown());

  RBSystemSetting::SetHideNPC(true);
  wolf->ExecuteSetting();
  EXPECT_EQ(Drawn(), "");
  EXPECT_TRUE(wolf->animation->IsPausing);
  world.Step();
  EXPECT_TRUE(HeaderShown());
  // With no model to stand above, the header goes to a fixed height of 100 instead of the
  // picture's 10.
  EXPECT_EQ(Header()->Offset(), (Vector2{0, 100}));
  wolf->Attack(0.5f);
  EXPECT_EQ(wolf->currentActionFrameSpeed, 0) << "no action while hidden";

  RBSystemSetting::SetHideNPC(false);
  wolf->ExecuteSetting();
  EXPECT_FALSE(wolf->animation->IsPausing);
  EXPECT_EQ(Drawn(), "Resources/Monster/monster_wolf/NormalStand1_0.rpk:NormalStand1_0") << "the stand again";
  // Showing the model clears the mark that the header has been placed, so its height is worked out
  // afresh after another wait. The ten steps below make one second, enough for the next frame
  // change and the half second after it.
  EXPECT_FALSE(wolf->uiHeaderOffsetChanged);
  world.Step(0.1f, 10);  // from the next frame change on, half a second
  EXPECT_EQ(Header()->Offset(), (Vector2{0, 10})) << "placed again";
}

TEST_F(MonsterTest, TheSettingsSetTheActionVolumeAndHideOtherObjectsBarsAndNames) {
  wolf->Settings.ShowHPBar = true;
  world.Step();
  ASSERT_TRUE(Header() && Header()->UIText_Name);
  EXPECT_TRUE(Header()->SystemSettingShowHPBar());
  RBSystemSetting::SetSkillVolume(40);
  RBSystemSetting::SetHideOtherHPBar(true);
  RBSystemSetting::SetHideOtherName(true);
  wolf->ExecuteSetting();
  // The setting counts in hundredths: 40 becomes a volume of 0.4.
  EXPECT_FLOAT_EQ(wolf->audioPlayer->Volume, 0.4f);
  EXPECT_FALSE(Header()->SystemSettingShowHPBar());
  EXPECT_FALSE(Header()->UIText_Name->gameObject().activeSelf());
  RBSystemSetting::SetHideOtherHPBar(false);
  RBSystemSetting::SetHideOtherName(false);
  wolf->ExecuteSetting();
  EXPECT_TRUE(Header()->SystemSettingShowHPBar());
  EXPECT_TRUE(Header()->UIText_Name->gameObject().activeSelf());
}

TEST_F(MonsterTest, TheTrailShowsOnlyAtHighQualityUnlessTurnedOff) {
  auto* game = world.loop.scene().CreateObject("MainGame")->AddComponent<MainGame>();
  game->SetEnabled(false);  // its start-up chain is not what is tested
  ASSERT_TRUE(wolf->Trail_Body);
  // The first row meets all three conditions and shows the trail; each other row breaks just one
  // of them, so a failure points at that condition.
  struct Case {
    RenderQuality quality;
    bool disabled, on, shown;
  } cases[] = {{RenderQuality::High, false, true, true},    {RenderQuality::High, true, true, false},
               {RenderQuality::Medium, false, true, false}, {RenderQuality::High, false, false, false}};
  for (const Case& c : cases) {
    game->mRenderQuality = c.quality;
    RBSystemSetting::SetDisableTrailEffect(c.disabled);
    wolf->ActivateTrailEffect(c.on);
    EXPECT_EQ(wolf->Trail_Body->Enable(), c.shown) << static_cast<int>(c.quality) << c.disabled << c.on;
  }
  wolf->ActivateTrailEffect(true);
  RBSystemSetting::SetDisableTrailEffect(false);
  game->mRenderQuality = RenderQuality::High;
  wolf->ActivateTrailEffect(true);
  // The trail is allowed and on at this point, so finding it off afterwards is the work of Stand
  // alone.
  wolf->Stand();
  EXPECT_FALSE(wolf->Trail_Body->Enable()) << "every action turns it off first";
}

TEST_F(MonsterTest, AResumedWalkReplaysTheRun) {
  wolf->SetDirection(Enum::Direction::LEFT);
  // Only the sprite's action changes here, not the view's. Facing left beforehand makes the turn
  // to DOWN a real change, and that turn has the view replay the sprite's walk, which is drawn
  // with the run pictures.
  sprite->ReplaceCurrentActionWith(Enum::KE_NPC_DOING::do_walk, -1, nullptr, nullptr, 1);
  wolf->SetDirection(Enum::Direction::DOWN);
  EXPECT_EQ(Drawn(), "Resources/Monster/monster_wolf/NormalRun_0.rpk:NormalRun_0");
}

TEST_F(MonsterTest, ClicksRouteByKindAndTheBossBarGoesToStrongMonstersOnly) {
  // The type matters for monsters alone, since View gives no other kind a MonsterData. A monster
  // of type 10 is neither selected nor reported by a click, and of the monster types listed only 3
  // counts as a boss. IsBoss also answers true for NPCs, grow points and dynamic areas.
  struct Case {
    GSpriteTypes kind;
    int monsterType;
    bool selected, fightTarget, reported, boss;
  } cases[] = {
      {GSpriteTypes::Monster, 0, true, true, true, false},        {GSpriteTypes::Monster, 5, true, true, true, false},
      {GSpriteTypes::Monster, 3, true, true, true, true},         {GSpriteTypes::Monster, 10, false, false, false, false},
      {GSpriteTypes::NPC, 0, false, false, false, true},          {GSpriteTypes::GrowPoint, 0, false, false, false, true},
      {GSpriteTypes::Pet, 0, true, false, true, false},           {GSpriteTypes::TraderCarriage, 0, true, false, true, false},
      {GSpriteTypes::DynamicArea, 0, false, false, false, true},
  };
  // A scene without a leader: a monster or companion click marks the target, an NPC or grow point
  // click waits for a leader to walk up.
  Global::Data = std::make_unique<GData>();
  Global::Data->GameScene = std::make_shared<GScene>();
  for (const Case& c : cases) {
    // These marks are static and would carry over from the row before, so each row clears them and
    // sees only what its own click did.
    RBGlobal::IsClickOnTarget = false;
    SkillManager::SelectedTarget.reset();
    RBAutoFightManager::AutoFightLastTarget.reset();
    Monster* view = world.View(c.kind, "monster_wolf", c.monsterType);
    std::shared_ptr<GSprite> s = view->RefObject.lock();
    // The click takes the base off again, so an NPC with this RoleID is marked as 5; the -1 below
    // shows that nothing was marked.
    s->RoleID = GScene::kNPCBaseID + 5;
    Global::Data->TargetNpcID = -1;
    // View fills in monster data only, so a pet and a carriage get their own records before the
    // click.
    if (c.kind == GSpriteTypes::Pet) s->PetData = std::make_shared<PetDataMini>();
    if (c.kind == GSpriteTypes::TraderCarriage) s->TraderCarriageData = std::make_shared<TraderCarriageData>();
    auto* click = view->transform().Find("Model")->gameObject().GetComponent<ClickableCollider2D>();
    ASSERT_TRUE(click && click->OnClick) << "the model root takes the clicks";
    click->OnClick();
    std::string what = std::string(NameOf(c.kind)) + " " + std::to_string(c.monsterType);
    EXPECT_EQ(SkillManager::SelectedTarget.lock() == s, c.selected) << what;
    EXPECT_EQ(RBAutoFightManager::AutoFightLastTarget.lock() == s, c.fightTarget) << what;
    EXPECT_EQ(RBGlobal::IsClickOnTarget, c.reported) << what;
    EXPECT_EQ(Monster::IsBoss(*s), c.boss) << what;
    // The NPC click sends the NPC marked here; other kinds leave the mark alone.
    EXPECT_EQ(Global::Data->TargetNpcID, c.kind == GSpriteTypes::NPC ? 5 : -1) << what;
  }
}

TEST_F(MonsterTest, MinimapIconsByKind) {
  // An empty name means the kind has no icon. Among the monsters listed, type 10 shares the NPC
  // icon while 0 and 3 have the monster one.
  struct Case {
    GSpriteTypes kind;
    int monsterType;
    const char* icon;
  } cases[] = {
      {GSpriteTypes::NPC, -1, "NPC Minimap"},         {GSpriteTypes::Monster, 10, "NPC Minimap"},
      {GSpriteTypes::Monster, 0, "Monster Icon"},     {GSpriteTypes::Monster, 3, "Monster Icon"},
      {GSpriteTypes::GrowPoint, -1, "GrowPoint Icon"}, {GSpriteTypes::TraderCarriage, -1, "GrowPoint Icon"},
      {GSpriteTypes::Pet, -1, ""},                     {GSpriteTypes::DynamicArea, -1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Monster::MinimapIcon(c.kind, c.monsterType), c.icon) << NameOf(c.kind);
  wolf->Settings.MinimapIconSize = 30;
  world.Step();
  game::UIMinimapReference* marker = wolf->UIMinimapReference.get();
  ASSERT_TRUE(marker && marker->UISprite_MinimapIcon);
  EXPECT_EQ(marker->UISprite_MinimapIcon->SpriteName, "Monster Icon");
  EXPECT_EQ(marker->UISprite_MinimapIcon->BundleDir, "MainGame/MainUI.rpk");
  EXPECT_EQ(marker->UISprite_MinimapIcon->AtlasName, "MainUI");
}

TEST_F(MonsterTest, TheLifeBarTakesA64BitShareClampedToTheMaximumAndSkipsNoMaximum) {
  world.Step();
  ASSERT_NE(Header(), nullptr);
  struct Case {
    // The order of the rows matters. 3,000,000,000 of 4,000,000,000 is past the 32-bit range and
    // gives 75; 40 of 0 is skipped, so the bar still reads that 75. Then 250 of 100 is held at
    // 100, and -5 of 100 at 0.
    std::int64_t hp, max, percent;
  } cases[] = {{3'000'000'000LL, 4'000'000'000LL, 75}, {40, 0, 75}, {250, 100, 100}, {40, -3, 100}, {-5, 100, 0}};
  for (const Case& c : cases) {
    sprite->MonsterData->set_hp(c.hp);
    sprite->MonsterData->set_maxhp(c.max);
    wolf->UpdateHP();
    EXPECT_EQ(Header()->HPPercent(), c.percent) << c.hp << "/" << c.max;
  }
}

TEST_F(MonsterTest, EveryFifthOfASecondACoverCellHalvesTheAlphaAndTheDepthFollowsY) {
  auto map = std::make_shared<GMapData>();
  std::string why;
  ASSERT_TRUE(map->SizeGrids(10 * GMapData::kCellSize, 10 * GMapData::kCellSize, 10, 10, why)) << why;
  // Two cells with different marks: the wolf is half transparent in the one holding 1 and fully
  // opaque in the one holding 2.
  map->BlurPositions.Set(2, 3, 1);
  map->BlurPositions.Set(4, 3, 2);
  Global::CurrentMapData = map;
  struct Case {
    // The last row relies on the one before it: off the grid the alpha is left alone, so it stays
    // at 0.5.
    float x, y, alpha;
  } cases[] = {{50, 70, 0.5f}, {90, 70, 1.0f}, {50, 75, 0.5f}, {-30, 70, 0.5f}};  // off the grid: unchanged
  for (const Case& c : cases) {
    wolf->transform().localPosition = {c.x, c.y, 0};
    // A step of 0.25 s is longer than the fifth of a second between checks, so every row gets one.
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(wolf->CurrentAlpha(), c.alpha) << c.x << "," << c.y;
    // At y 70 the depth is 0.007, so a view higher up lies slightly further along z.
    EXPECT_FLOAT_EQ(wolf->transform().localPosition.z, c.y / 10000) << c.x << "," << c.y;
  }
}

TEST_F(MonsterTest, DestroyGivesTheWidgetsBackAndRunsDestroyedOnce) {
  world.Step();
  // Kept as a plain pointer because the view's handle is empty after Destroy, while the header
  // lives on in the pool and can still be looked at.
  UIMonsterHeader* header = Header();
  ASSERT_NE(header, nullptr);
  int destroyed = 0;
  wolf->Destroyed = [&] { ++destroyed; };
  wolf->Destroy();  // without an object pool, the view's object goes at the frame's end
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(wolf->UIHeader);
  // The callback is dropped once it has run, so it cannot run a second time.
  EXPECT_FALSE(wolf->Destroyed);
  world.Step();
  EXPECT_FALSE(header->gameObject().activeSelf());
  EXPECT_EQ(header->ReferenceObject(), nullptr);
}

}  // namespace
}  // namespace game

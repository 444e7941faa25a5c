/*
 * Checks the widgets that stand over world objects, and the minimap marker, by driving them
 * through a pool, a canvas and a camera. The fixture builds those and a target object; a test then
 * takes a widget, gives it the target and steps the loop by chosen frame times. Placed stays at
 * kOffScreen until a widget's delay has run out, so the step sizes matter as much as the setters.
 * Widgets given back to the pool must be blank again.
 */
#include "world/objects/HeadWidgets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>
#include <limits>
#include <optional>

#include "engine/Camera.h"
#include "engine/DrawList.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "shell/FirstScene.h"
#include "shell/Global.h"
#include "shell/RBUIElementPoolManager.h"
#include "shell/ResetGameState.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/UIAnimatedSprite.h"

namespace game {
namespace {

using engine::Vector2;

// The widgets from the interface pool on the main canvas's under-layer, a main camera centred on
// (640, 360) so a world point (x, y) shows at canvas (x - 640, y) from the bottom centre.
struct HeadWidgetsTest : ::testing::Test {
  // Templates are registered first and Models is set before the loop steps, because the pool makes
  // its widgets during those steps and the tests take them straight after.
  HeadWidgetsTest() {
    RegisterHeadWidgetTemplates();
    pool = loop.scene().CreateObject("RBUIElementPoolManager")->AddComponent<RBUIElementPoolManager>();
    pool->Models = HeadWidgetPoolModels();
    engine::SceneObject* eye = loop.scene().CreateObject("MainCamera");
    eye->transform().localPosition = {640, 360, -10};
    Global::MainCamera = eye->AddComponent<engine::Camera>();
    canvas = FirstScene::BuildMainCanvas(*loop.scene().CreateObject("Scene"));
    target = loop.scene().CreateObject("Monster");
    target->transform().localPosition = {700, 400, 0};
    loop.Steps(4, 0.02f);  // the pool builds a few a frame
  }
  ~HeadWidgetsTest() override {
    engine::Templates::Reset();
    ResetGameState();
  }
  // Hands out a pooled widget already placed on the canvas. A failed take is recorded but the test
  // runs on, so callers check for null before using the result.
  template <class W>
  W* Take(const char* name) {
    auto* widget = pool->Instantiate<W>(name);
    EXPECT_NE(widget, nullptr) << name;
    if (widget) canvas->AddUnderLayerUI(widget);
    return widget;
  }
  engine::TestLoop loop;
  RBUIElementPoolManager* pool = nullptr;
  CanvasManager* canvas = nullptr;
  engine::SceneObject* target = nullptr;
};

// A result of nullopt means there is no percentage to show, which is not the same as 0: {0, 100}
// gives 0, {5, 0} gives nothing. 1 of 3 gives the whole number 33. The kMax rows would overflow 64
// bits if the value were simply multiplied by 100 before the division.
TEST(PercentOfTest, ClampsTheLifeAndSkipsAMaximumOfZeroOrLess) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  struct Case {
    std::int64_t value, max;
    std::optional<int> percent;
  } cases[] = {
      {50, 100, 50},   {0, 100, 0},        {-30, 100, 0},           {250, 100, 100},
      {1, 3, 33},      {3'000'000'000LL, 4'000'000'000LL, 75},     {kMax, kMax, 100},
      {-kMax, kMax, 0}, {5, 0, std::nullopt}, {5, -8, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(PercentOf(c.value, c.max), c.percent) << c.value << "/" << c.max;
}

TEST_F(HeadWidgetsTest, TheLifeBarStaysInRangeAndKeepsItsValueWithoutAMaximum) {
  auto* header = Take<UIRoleHeader>("UIRoleHeader");
  ASSERT_NE(header, nullptr);
  header->SetLife(3'000'000'000LL, 4'000'000'000LL);
  EXPECT_EQ(header->HPPercent(), 75);
  header->SetLife(-5, 4'000'000'000LL);
  EXPECT_EQ(header->HPPercent(), 0);
  header->SetLife(90, 60);
  EXPECT_EQ(header->HPPercent(), 100);
  // With no maximum there is nothing to divide by, so the bar keeps the 100 left by 90 of 60,
  // which was clamped down from 150.
  header->SetLife(10, 0);
  EXPECT_EQ(header->HPPercent(), 100);

  auto* monster = Take<UIMonsterHeader>("UIMonsterHeader");
  ASSERT_NE(monster, nullptr);
  monster->SetLife(7'000'000'000LL, 10'000'000'000LL);
  EXPECT_EQ(monster->HPPercent(), 70);
  // The slider works from 0 to 1 and the percentage from 0 to 100, so 70 percent reads 0.7. The
  // boss bar gets the value even though this header was not made a boss.
  EXPECT_FLOAT_EQ(monster->UISlider_BossHPBar->value(), 0.7f);
  monster->SetLife(1, -1);
  EXPECT_EQ(monster->HPPercent(), 70);
}

// The value picks an entry of the sprite list: 0 or less picks none (-1), and one past the end
// takes the last, so with three sprites 7 becomes entry 2.
TEST_F(HeadWidgetsTest, ThePKIconTakesTheLastSpriteBeyondTheListAndHidesWithoutOne) {
  auto* header = Take<UIRoleHeader>("UIRoleHeader");
  ASSERT_NE(header, nullptr);
  ASSERT_EQ(header->PKValueSprites.size(), 3u);
  engine::SceneObject& icon = header->UIImage_PKValueIcon->gameObject();
  struct Case {
    int value;
    int entry;
  } cases[] = {{0, -1}, {1, 1}, {7, 2}, {2, 2}, {-3, -1}, {std::numeric_limits<int>::max(), 2}};
  for (const Case& c : cases) {
    header->SetPKValue(c.value);
    EXPECT_EQ(header->PKIconEntry(), c.entry) << c.value;
    EXPECT_EQ(icon.activeSelf(), c.entry >= 0) << c.value;
    if (c.entry >= 0) {
      EXPECT_EQ(header->UIImage_PKValueIcon->SpriteName, header->PKValueSprites[c.entry].SpriteName);
    }
  }
  header->PKValueSprites.clear();
  header->SetPKValue(5);
  EXPECT_EQ(header->PKIconEntry(), -1);
  EXPECT_FALSE(icon.activeSelf());
}

TEST_F(HeadWidgetsTest, ARoleTitleMissingFromTheTableShowsNone) {
  Loader::RoleTitles.Set(4, KTitleXML{4, "Đại hiệp", "", 0});
  auto* header = Take<UIRoleHeader>("UIRoleHeader");
  ASSERT_NE(header, nullptr);
  header->SetCurrentRoleTitle(4);
  EXPECT_EQ(header->UIText_RoleTitle->text(), "Đại hiệp");
  EXPECT_TRUE(header->UIText_RoleTitle->gameObject().activeSelf());
  // An id without a record is not kept: the current title becomes -1 rather than -77, and the
  // earlier text is cleared as well as hidden.
  header->SetCurrentRoleTitle(-77);
  EXPECT_EQ(header->CurrentRoleTitle(), -1);
  EXPECT_EQ(header->UIText_RoleTitle->text(), "");
  EXPECT_FALSE(header->UIText_RoleTitle->gameObject().activeSelf());
}

TEST_F(HeadWidgetsTest, HeadersWaitOffScreenThenFollowThroughTheMainCameraAndGoBackCleared) {
  auto* role = Take<UIRoleHeader>("UIRoleHeader");
  auto* monster = Take<UIMonsterHeader>("UIMonsterHeader");
  auto* item = Take<UIItemHeader>("UIItemHeader");
  ASSERT_TRUE(role && monster && item);
  const Vector2 away{HeadWidget::kOffScreen, HeadWidget::kOffScreen};
  // With this offset the target at (700, 400) belongs at x = 700 - 640 = 60 and y = 400 + 80 =
  // 480.
  for (HeadWidget* w : std::initializer_list<HeadWidget*>{role, monster, item}) w->SetOffset({0, 80});
  role->SetReferenceObject(target);
  monster->SetReferenceObject(target);
  item->SetReferenceObject(target);
  role->SetName("Lão Tô");
  loop.Step(0.05f);
  EXPECT_EQ(role->Placed(), away);
  EXPECT_EQ(monster->Placed(), away);
  loop.Step(0.06f);  // past 0.1 s: the monster and item headers follow, the role header waits for 0.2 s
  loop.Step(0.02f);
  EXPECT_EQ(monster->Placed(), (Vector2{60, 480}));
  EXPECT_EQ(item->Placed(), (Vector2{60, 480}));
  EXPECT_EQ(role->Placed(), away);
  loop.Step(0.1f);
  loop.Step(0.02f);
  EXPECT_EQ(role->Placed(), (Vector2{60, 480}));
  std::vector<engine::DrawItem> items = engine::DrawList::Capture(loop.scene()).items();
  auto name = std::find_if(items.begin(), items.end(), [](const engine::DrawItem& i) { return i.text == "Lão Tô"; });
  ASSERT_NE(name, items.end());
  EXPECT_EQ(name->object, "Scene/MainCanvas/UnderLayUIRoot/UIRoleHeader/NameBox/UIText_Name");

  target->transform().localPosition = {500, 300, 0};
  loop.Step(0.02f);
  EXPECT_EQ(role->Placed(), (Vector2{-140, 380}));
  EXPECT_EQ(monster->Placed(), (Vector2{-140, 380}));

  role->SetPKValue(3);
  role->SetTitle("Võ Lâm");
  // Destroy gives the header back instead of freeing it: it is switched off and moved under the
  // pool's object, which is why role can still be read here.
  role->Destroy();
  EXPECT_FALSE(role->gameObject().activeSelf());
  EXPECT_EQ(&role->transform().parent()->gameObject(), &pool->gameObject());
  EXPECT_EQ(role->ReferenceObject(), nullptr);
  EXPECT_EQ(role->UIText_Name->text(), "");
  EXPECT_EQ(role->PKIconEntry(), -1);
  EXPECT_FALSE(role->IsShowMPBar());

  // Taken again for another object: off screen until its delay, whatever it showed before.
  auto* again = Take<UIRoleHeader>("UIRoleHeader");
  while (again && again != role) again = Take<UIRoleHeader>("UIRoleHeader");
  // The pool may hand out other headers first, so the loop above keeps taking until the very same
  // one returns; a null ends the loop and fails here.
  ASSERT_EQ(again, role);
  again->SetReferenceObject(target);
  // Just 0.02 s of the new delay has passed. A header that kept its old state would show (-140,
  // 380) at once.
  loop.Step(0.02f);
  EXPECT_EQ(again->Placed(), away);

  monster->Destroy();
  EXPECT_FALSE(monster->gameObject().activeSelf());
  EXPECT_EQ(monster->ReferenceObject(), nullptr);
  EXPECT_FALSE(monster->IsBoss());
  EXPECT_FALSE(monster->UIImage_Elemental->activeSelf());
}

TEST_F(HeadWidgetsTest, TheLeadersHeaderIsCentredAndPlacedOnce) {
  auto* role = Take<UIRoleHeader>("UIRoleHeader");
  ASSERT_NE(role, nullptr);
  role->IsLeader = true;
  role->SetOffset({0, 80});
  role->SetReferenceObject(target);
  // 0.21 s passes the role header's delay, yet nine more frames leave x off screen and eleven
  // place it, so a leader's header waits some frames beyond the delay.
  loop.Step(0.21f);
  loop.Steps(9, 0.02f);
  EXPECT_EQ(role->Placed().x, HeadWidget::kOffScreen);
  loop.Steps(2, 0.02f);
  EXPECT_EQ(role->Placed(), (Vector2{0, 480}));
  target->transform().localPosition = {700, 200, 0};
  loop.Steps(3, 0.02f);
  EXPECT_EQ(role->Placed(), (Vector2{0, 480}));
  // Steps no longer move this header after the target changes, so the forced call is what brings y
  // to 200 + 80 = 280, without another frame.
  role->ForceSynsPositionImmediately();
  EXPECT_EQ(role->Placed(), (Vector2{0, 280}));
}

TEST_F(HeadWidgetsTest, AMonsterHeaderShowsTheBarOfItsKindOnlyWhileBarsAreOn) {
  auto* header = Take<UIMonsterHeader>("UIMonsterHeader");
  ASSERT_NE(header, nullptr);
  auto shown = [&] {
    return std::pair{header->UISlider_HPBar->gameObject().activeSelf(),
                     header->UISlider_BossHPBar->gameObject().activeSelf()};
  };
  header->SetShowHPBar(true);
  EXPECT_EQ(shown(), (std::pair{true, false}));
  header->SetIsBoss(true);
  EXPECT_EQ(shown(), (std::pair{false, true}));
  header->SetSystemSettingShowHPBar(false);
  EXPECT_EQ(shown(), (std::pair{false, false}));
  EXPECT_FALSE(header->SystemSettingShowHPBar());
  // The header's own flag goes off before the setting comes back on, which shows that the setting
  // alone does not bring a bar back: both have to be on.
  header->SetShowHPBar(false);
  header->SetSystemSettingShowHPBar(true);
  header->SetIsBoss(false);
  EXPECT_EQ(shown(), (std::pair{false, false}));
}

TEST_F(HeadWidgetsTest, AMinimapMarkerStandsAtItsObjectInWorldCoordinatesAfterItsDelay) {
  // Taken directly from the pool and not put on the canvas. Its place is the target's world
  // position (700, 400), with no shift of 640 and no offset.
  auto* marker = pool->Instantiate<UIMinimapReference>("UIMinimapReference");
  ASSERT_NE(marker, nullptr);
  marker->SetReferenceObject(target);
  loop.Step(0.05f);
  EXPECT_EQ(marker->Placed(), (Vector2{HeadWidget::kOffScreen, HeadWidget::kOffScreen}));
  loop.Steps(2, 0.06f);
  EXPECT_EQ(marker->Placed(), (Vector2{700, 400}));
  // State 2 lights entry 1 and leaves entry 0 dark; state 9 then has to switch entry 1 off.
  marker->SetNPCTaskState(2);
  EXPECT_FALSE(marker->QuestStateIconTemplates[0].UIAnimatedSprite->activeSelf());
  EXPECT_TRUE(marker->QuestStateIconTemplates[1].UIAnimatedSprite->activeSelf());
  marker->SetNPCTaskState(9);
  EXPECT_FALSE(marker->QuestStateIconTemplates[1].UIAnimatedSprite->activeSelf());
  marker->SetSpriteName("npc");
  marker->Destroy();
  EXPECT_FALSE(marker->gameObject().activeSelf());
  EXPECT_EQ(marker->UISprite_MinimapIcon->SpriteName, "");
  EXPECT_EQ(marker->ReferenceObject(), nullptr);
}

TEST_F(HeadWidgetsTest, ABubbleShownAfterHidingFollowsAgain) {
  engine::SceneObject* object = engine::Templates::Instantiate("UIRoleHeaderChat", nullptr);
  auto* bubble = object->GetComponent<UIRoleHeaderChat>();
  canvas->AddUnderLayerUI(bubble);
  bubble->SetOffset({0, 80});
  bubble->SetReferenceObject(target);
  bubble->Hide();
  // The same 1.2 s is enough to place the bubble after Show, so a bubble still off screen here is
  // held back by Hide and not by its delay.
  loop.Steps(12, 0.1f);
  EXPECT_EQ(bubble->Placed().x, HeadWidget::kOffScreen);
  bubble->Show("Chào");
  EXPECT_EQ(bubble->UIText->text(), "Chào");
  loop.Steps(12, 0.1f);
  EXPECT_EQ(bubble->Placed(), (Vector2{60, 480}));
}

TEST_F(HeadWidgetsTest, TheMantleIsTheHighestThresholdNotAboveTheValueInTenThousands) {
  auto* header = Take<UIRoleHeader>("UIRoleHeader");
  ASSERT_NE(header, nullptr);
  auto mantle = [](std::int32_t threshold, const char* atlas) {
    MantleTitleXML m;
    m.RoleValue = threshold;
    m.AnimationSpeed = 0.2f;
    m.Scale = 1.5f;
    m.BundleDir = "Resources/UI/MantleTitle.rpk";
    m.AtlasName = atlas;
    m.SpriteNames = {std::string(atlas) + "_0", std::string(atlas) + "_1"};
    return m;
  };
  // Out of order on purpose of the check: stopping at the first match would give "one" for 25000,
  // and taking the last match would give "two" for 30000.
  Loader::MantleTitles = {mantle(3, "three"), mantle(1, "one"), mantle(2, "two")};
  UIAnimatedSprite* image = header->UIImage_MantleTitle;
  ASSERT_NE(image, nullptr);
  struct Case {
    std::int64_t value;
    const char* atlas;  // none: hidden
  } cases[] = {{25000, "two"},     {29999, "two"},   {30000, "three"}, {10000, "one"},
               {9999, nullptr},    {-40000, nullptr}, {std::numeric_limits<std::int64_t>::max(), "three"}};
  for (const Case& c : cases) {
    header->SetRoleValue(c.value);
    EXPECT_EQ(header->RoleValue(), c.value);
    EXPECT_EQ(image->gameObject().activeSelf(), c.atlas != nullptr) << c.value;
    if (!c.atlas) continue;
    EXPECT_EQ(image->AtlasName, c.atlas) << c.value;
    EXPECT_TRUE(image->Playing()) << c.value;
    EXPECT_FLOAT_EQ(image->_Scale, 1.5f);
  }

  KSpecialTitleXML special;
  special.ID = 4;
  special.AtlasName = "special";
  special.AnimationSpeed = 1;
  special.SpriteNames = {"s_0"};
  Loader::SpecialTitles = {special};
  header->SetSpecialTitleID(4);
  EXPECT_TRUE(header->UIImage_SpecialTitle->gameObject().activeSelf());
  header->SetSpecialTitleID(5);
  EXPECT_FALSE(header->UIImage_SpecialTitle->gameObject().activeSelf());
  header->SetRoleOfficeRank(2);
  EXPECT_FALSE(header->UIImage_OfficeTitle->gameObject().activeSelf()) << "no office table";

  header->SetRoleValue(25000);
  // Destroy must clear the stored value together with the image, or the next user of this pooled
  // header would start with the mantle of 25000.
  header->Destroy();
  EXPECT_EQ(header->RoleValue(), 0);
  EXPECT_FALSE(image->gameObject().activeSelf());
}

}  // namespace
}  // namespace game

/*
 * Runs flying texts through both pools, the main canvas and a camera, and checks their places step
 * by step, their callbacks and their state once given back. The fixture builds the scene; Take and
 * Damage hand out texts, At reads a text's place and Free tells whether it is back in its pool.
 * Loop steps are a quarter of a second, so the expected places can be worked out by hand.
 */
#include "ui/core/UIFlyingText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/Camera.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "shell/FirstScene.h"
#include "shell/Global.h"
#include "shell/RBObjectPoolManager.h"
#include "shell/RBUIElementPoolManager.h"
#include "shell/ResetGameState.h"
#include "ui/core/CanvasManager.h"

namespace game {
namespace {

using engine::Vector2;
using ::testing::FloatNear;
using ::testing::Pointwise;

// Both pools with the texts, the main canvas, and a main camera centred on (640, 360): a world
// point (x, y) shows at canvas point (x, y) from the lower-left corner.
struct FlyingTextTest : ::testing::Test {
  FlyingTextTest() {
    RegisterFlyingTextTemplates();
    engine::SceneObject* host = loop.scene().CreateObject("Pools");
    elements = host->AddComponent<RBUIElementPoolManager>();
    elements->Models = FlyingTextPoolModels();
    elements->MaxSpawnEachFrame = -1;
    objects = host->AddComponent<RBObjectPoolManager>();
    objects->Models = PetFlyingTextPoolModels();
    objects->MaxSpawnEachFrame = -1;
    engine::SceneObject* eye = loop.scene().CreateObject("MainCamera");
    eye->transform().localPosition = {640, 360, -10};
    Global::MainCamera = eye->AddComponent<engine::Camera>();
    canvas = FirstScene::BuildMainCanvas(*loop.scene().CreateObject("Scene"));
    reference = loop.scene().CreateObject("Monster");
    reference->transform().localPosition = {100, 200, 0};
    loop.Step(0.25f);
  }
  // Templates and Global::MainCamera outlive the fixture, so the next test must not find this
  // one's. The body runs before the members are destroyed, while the scene still exists.
  ~FlyingTextTest() override {
    engine::Templates::Reset();
    ResetGameState();
  }
  UIFlyingText* Take(const char* name, RBPoolManager& pool) {
    auto* text = pool.Instantiate<UIFlyingText>(name);
    // EXPECT and not ASSERT, which can only be used in a function that returns void.
    EXPECT_NE(text, nullptr) << name;
    if (text) canvas->AddUnderLayerUI(text);
    return text;
  }
  // The reference stands at (100, 200), so the offset starts the line at y 360 and the template's
  // fly vector of 60 ends it at 420.
  UIFlyingText* Damage(float seconds) {
    UIFlyingText* text = Take(UIFlyingText::kLeaderDamage, *elements);
    text->ReferenceObject = reference;
    text->SetOffset({0, 160});
    text->SetDuration(seconds);
    text->SetText("12");
    return text;
  }
  static Vector2 At(const UIFlyingText* text) { return text->rectTransform->anchoredPosition; }
  // Three things must hold together: the pool lists this very object, it is inactive, and it is no
  // longer recorded as handed out. An unknown name makes at() throw.
  bool Free(const UIFlyingText* text, const RBPoolManager& pool, const char* name) const {
    const auto& spawns = pool.listSpawns.at(name);
    bool listed = false;
    for (const auto& s : spawns) listed = listed || s.Object.get() == &text->gameObject();
    return listed && !text->gameObject().activeSelf() && !pool.listUnavailableSpawns.Contains(&text->gameObject());
  }

  engine::TestLoop loop;
  RBUIElementPoolManager* elements = nullptr;
  RBObjectPoolManager* objects = nullptr;
  CanvasManager* canvas = nullptr;
  engine::SceneObject* reference = nullptr;
};

TEST_F(FlyingTextTest, AFlightOfNoDurationStartsEndsAndIsGivenBackAFrameApart) {
  UIFlyingText* text = Damage(0);
  text->Play();
  EXPECT_EQ(At(text), (Vector2{100, 360}));  // the object plus the offset
  // Elapsed 0 is not below a duration of 0, so the first step goes straight to the end place.
  loop.Step(0.25f);
  EXPECT_EQ(At(text), (Vector2{100, 420})) << "plus the template's fly vector";
  EXPECT_TRUE(text->gameObject().activeSelf());
  loop.Step(0.25f);
  EXPECT_TRUE(Free(text, *elements, UIFlyingText::kLeaderDamage));
}

TEST_F(FlyingTextTest, TheTextKeepsItsLineWhenItsObjectMovesAndASecondPlayRestartsIt) {
  UIFlyingText* text = Damage(1);
  text->Play();
  // Moved after Play has read the start, so x must stay at 100.
  reference->transform().localPosition = {900, 600, 0};
  std::vector<float> ys;
  for (int i = 0; i < 3; ++i) {
    loop.Step(0.25f);
    EXPECT_EQ(At(text).x, 100);
    ys.push_back(At(text).y);
  }
  // The first step places the start again, as time counts only from there; then 60 units in a
  // second make 15 a step.
  EXPECT_THAT(ys, Pointwise(FloatNear(0.01f), std::vector<float>{360, 375, 390}));

  // From the object's new place; one flight only, so nothing ends at the first one's end.
  text->Play();
  EXPECT_EQ(At(text), (Vector2{900, 760}));
  ys.clear();
  // The fifth step brings the elapsed time to 1 and places the end, 760 + 60 = 820. The first
  // flight, had it gone on, would have given the text back on the third.
  for (int i = 0; i < 5; ++i) {
    loop.Step(0.25f);
    ys.push_back(At(text).y);
  }
  EXPECT_THAT(ys, Pointwise(FloatNear(0.01f), std::vector<float>{760, 775, 790, 805, 820}));
  EXPECT_TRUE(text->gameObject().activeSelf());
  loop.Step(0.25f);
  EXPECT_TRUE(Free(text, *elements, UIFlyingText::kLeaderDamage));
}

TEST_F(FlyingTextTest, AGivenBackTextShowsTheTemplateAgainAndItsCallbacksRunOnce) {
  UIFlyingText* text = Damage(0);
  const engine::Color templateColour = text->Color();
  int playing = 0, destroyed = 0;
  text->Delay = 0.5f;
  text->Playing = [&] { ++playing; };
  text->Destroyed = [&] { ++destroyed; };
  // Colour and fly vector are set away from the template's values so that their return to them can
  // be seen.
  text->SetColor({0.1f, 0.2f, 0.3f, 1});
  text->SetFlyVector({40, 0});
  text->Play();
  loop.Step(0.25f);
  EXPECT_EQ(playing, 0) << "waits its delay";
  // The delay is up on the second step overall; the start, the end and the return take one step
  // each from there, so four more are enough.
  loop.Steps(4, 0.25f);
  EXPECT_EQ(playing, 1);
  EXPECT_EQ(destroyed, 1);
  ASSERT_TRUE(Free(text, *elements, UIFlyingText::kLeaderDamage));
  EXPECT_EQ(text->Text(), "");
  EXPECT_EQ(text->Color(), templateColour);
  EXPECT_EQ(text->FlyVector(), (Vector2{0, 60}));
  EXPECT_EQ(text->Offset(), (Vector2{0, 0}));
  EXPECT_EQ(text->Duration(), 0);
  EXPECT_EQ(text->Delay, 0);
  EXPECT_FALSE(text->ReferenceObject);
  EXPECT_FALSE(text->Playing);
  EXPECT_FALSE(text->Destroyed);
  // The first return emptied Destroyed, so the count stays at 1, and the text must still be free
  // in its pool.
  text->Destroy();  // not flying: nothing more
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(Free(text, *elements, UIFlyingText::kLeaderDamage));
}

TEST_F(FlyingTextTest, APetTextGoesBackToTheObjectPoolItCameFrom) {
  UIFlyingText* text = Take(UIFlyingText::kPetDamage, *objects);
  // Unlike the bare pointer, the handle shows whether the text still exists, so one destroyed by
  // the wrong pool fails the check below before it is read.
  engine::Handle<UIFlyingText> kept(text);
  text->Play();
  // The duration is left at 0, so the flight is over within three steps.
  loop.Steps(3, 0.25f);
  ASSERT_TRUE(kept) << "not destroyed";
  EXPECT_TRUE(Free(text, *objects, UIFlyingText::kPetDamage));
  EXPECT_EQ(objects->listSpawns.at(UIFlyingText::kPetDamage).size(), 10u);
}

TEST_F(FlyingTextTest, WithoutAReferenceTheTextFliesFromItsTemplatePlace) {
  UIFlyingText* text = Take(UIFlyingText::kBottomText, *elements);
  text->SetDuration(0);
  text->SetOffset({10, 0});
  text->Play();
  // The template place (0, 160) plus the offset, with no camera involved; the fly vector of (0,
  // 120) then leads to (10, 280).
  EXPECT_EQ(At(text), (Vector2{10, 160}));
  loop.Step(0.25f);
  EXPECT_EQ(At(text), (Vector2{10, 280}));
}

}  // namespace
}  // namespace game

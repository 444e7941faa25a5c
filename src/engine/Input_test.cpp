/*
 * Drives the static pointer state and the stick through real frames and scenes. Pointer events are
 * fed between steps, and a probe component records what its Update read, so the first test checks
 * timing as components see it. The second builds a canvas with one window and changes one
 * condition at a time. The last needs no frame, since a stick changes at once.
 */
#include "engine/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/JoyStick.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/TestLoop.h"

namespace engine {
namespace {

// What a component saw of the pointer in each frame's Update.
struct PointerProbe : Component {
  // One entry for each Update, with a fixed place for each letter: "DH-" is pressed and held,
  // "--U" is released.
  std::vector<std::string> seen;
  void Update() override {
    std::string s = Input::GetPointerDown() ? "D" : "-";
    s += Input::GetPointer() ? "H" : "-";
    s += Input::GetPointerUp() ? "U" : "-";
    seen.push_back(s);
  }
};

TEST(InputTest, FedBetweenFramesAndReadByTheNextFrame) {
  TestLoop loop;
  auto* probe = loop.scene().CreateObject("probe")->AddComponent<PointerProbe>();
  loop.Step();                       // nothing
  Input::PointerDown({10, 20});
  loop.Step();                       // pressed: down for one frame
  Input::PointerMove({30, 40});
  loop.Step();                       // held
  EXPECT_EQ(Input::pointerPosition(), (Vector2{30, 40}));
  Input::PointerUp();
  loop.Step();                       // released
  loop.Step();                       // nothing
  Input::PointerDown({1, 1});
  Input::PointerUp();
  // The release has already cleared the pending hold, but BeginFrame also counts a pending press
  // as held, hence "DHU" and then "---".
  loop.Step();                       // a tap between two frames still shows
  loop.Step();
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"---", "DH-", "-H-", "--U", "---", "DHU", "---"}));
}

TEST(InputTest, OverUIOnlyOnActiveWidgetsOfActiveCanvases) {
  // A 640 x 360 screen: canvas points are twice the screen's.
  ApplicationConfig config;
  config.screenWidth = 640;
  config.screenHeight = 360;
  TestLoop loop(config);
  SceneObject* root = loop.scene().CreateObject("Canvas");
  root->AddComponent<Canvas>();
  SceneObject* window = loop.scene().CreateObject("Window", root);
  auto* rect = window->AddComponent<RectTransform>();
  rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
  rect->sizeDelta = {200, 100};  // canvas (0, 0) to (200, 100): screen (0, 0) to (100, 50)
  SceneObject* plain = loop.scene().CreateObject("Frame", root);  // no graphic: not a widget
  (void)plain;
  struct Case {
    Vector2 screen;
    bool over;
  };
  // Doubled to canvas points, (99, 49) becomes (198, 98), inside the window. (100, 20) becomes
  // (200, 40) and (20, 50) becomes (40, 100): both lie exactly on the right or top edge, which
  // counts as outside.
  const Case cases[] = {{{0, 0}, true}, {{99, 49}, true}, {{100, 20}, false}, {{20, 50}, false}, {{300, 300}, false}};
  EXPECT_FALSE(Input::IsPointerOverUI(loop.scene(), {10, 10})) << "no graphic yet";
  auto* image = window->AddComponent<Image>();
  for (const Case& c : cases) {
    EXPECT_EQ(Input::IsPointerOverUI(loop.scene(), c.screen), c.over) << c.screen.x << "," << c.screen.y;
  }
  image->SetEnabled(false);
  EXPECT_FALSE(Input::IsPointerOverUI(loop.scene(), {10, 10})) << "disabled graphic";
  // Each switch is turned back on before the next goes off, so each check has a single cause.
  image->SetEnabled(true);
  window->SetActive(false);
  EXPECT_FALSE(Input::IsPointerOverUI(loop.scene(), {10, 10})) << "hidden window";
  window->SetActive(true);
  root->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_FALSE(Input::IsPointerOverUI(loop.scene(), {10, 10})) << "disabled canvas";
}

TEST(InputTest, JoyStickHeldTurnedAndReleased) {
  TestLoop loop;
  auto* stick = loop.scene().CreateObject("JoyStick")->AddComponent<JoyStick>();
  EXPECT_FALSE(stick->held());
  stick->Hold({0.3f, 0.4f});
  EXPECT_TRUE(stick->held());
  // 0.5 long, so within the rim and kept as given.
  EXPECT_EQ(stick->direction(), (Vector2{0.3f, 0.4f}));
  stick->Hold({0, -5});
  EXPECT_EQ(stick->direction(), (Vector2{0, -1})) << "cut to the rim";
  stick->Release();
  EXPECT_FALSE(stick->held());
  EXPECT_EQ(stick->direction(), (Vector2{0, 0}));
}

}  // namespace
}  // namespace engine

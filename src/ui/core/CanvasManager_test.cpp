/*
 * Checks the layers of the main canvas by what is drawn: windows that draw their own name are
 * added, a frame is run, and the captured draw list is compared as object paths. This covers
 * drawing order, which destroy call reaches which layer, and removal of windows already gone.
 * Further tests cover loading from templates, the announcement of added windows, and the separate
 * minimap canvas. Destruction shows only after a step, which Drawn runs itself.
 */
#include "ui/core/CanvasManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "shell/FirstScene.h"
#include "shell/ResetGameState.h"
#include "ui/core/MessageBox/UIMessageBox.h"
#include "ui/core/MinimapCanvasManager.h"
#include "ui/core/UILoadingProgress.h"
#include "ui/core/UINotificationTip.h"

namespace game {
namespace {

// A bare component: the tests need only a type that can be looked up on a window's root object.
struct UIWindow : engine::Component {};

struct CanvasManagerTest : ::testing::Test {
  // Templates and game state are static and would leak into the next test. This body runs before
  // the members are destroyed, so the loop and its scene still exist during the reset.
  ~CanvasManagerTest() override {
    engine::Templates::Reset();
    ResetGameState();
  }

  // A window that draws its name, placed at a fixed spot of its parent.
  UIWindow* Window(const std::string& name) {
    engine::SceneObject* o = loop.scene().CreateObject(name);
    auto* rect = o->AddComponent<engine::RectTransform>();
    // With anchors and pivot all at zero, the position is a plain offset from the parent's corner
    // and does not depend on the parent's size.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
    rect->anchoredPosition = {10, 20};
    rect->sizeDelta = {100, 50};
    // The label is what puts the window into the draw list; without it the window would leave no
    // path to compare.
    o->AddComponent<engine::Label>()->SetText(name);
    return o->AddComponent<UIWindow>();
  }
  // The drawn objects' paths below the canvas, in drawing order.
  std::vector<std::string> Drawn() {
    // The frame lets earlier destroys take effect, so callers need no step of their own before
    // comparing.
    loop.Step();
    std::vector<std::string> paths;
    engine::DrawList list = engine::DrawList::Capture(loop.scene());
    for (const engine::DrawItem& item : list.items()) {
      // Cuts through "MainCanvas/", 11 characters long: "Scene/MainCanvas/DynamicUIRoot/UIBag"
      // becomes "DynamicUIRoot/UIBag". It relies on every drawn item being under the main canvas,
      // so the minimap test reads the draw list directly.
      paths.push_back(item.object.substr(item.object.find("MainCanvas/") + 11));
    }
    return paths;
  }

  // Members are initialised in the order declared: the scene object needs the loop, and the canvas
  // needs the scene object.
  engine::TestLoop loop;
  engine::SceneObject* scene = loop.scene().CreateObject("Scene");
  CanvasManager* canvas = FirstScene::BuildMainCanvas(*scene);
};

TEST_F(CanvasManagerTest, EveryLayerDrawsInItsPlaceWhateverTheOrderOfAdding) {
  EXPECT_EQ(CanvasManager::Instance(), canvas);
  EXPECT_EQ(canvas->gameObject().GetComponent<CanvasManager>(), CanvasManager::Instance());
  UIWindow* resident = Window("Resident");
  // Residents have no add method, so the test parents this one to their root by hand.
  resident->transform().SetParent(&canvas->ResidentUIRoot->transform());
  // The front layers are filled first, so a result that followed the order of adding would not
  // match the list below.
  canvas->AddUI(Window("OnTopBox"), true);
  canvas->AddUnderLayerUI(Window("HeadText"));
  canvas->AddUI(Window("UIBag"));
  canvas->AddUI(Window("UIShop"), false);  // on top = false is the dynamic layer
  canvas->AddMainUI(Window("BottomBar"));  // added last, still under every dynamic window
  Window("StaticLogo")->transform().SetParent(&canvas->StaticUIRoot->transform());
  EXPECT_EQ(Drawn(), (std::vector<std::string>{
                         "StaticUIRoot/StaticLogo",
                         "UnderLayUIRoot/HeadText",
                         "DynamicUIRoot/MainUIRoot/BottomBar",
                         "DynamicUIRoot/UIBag",
                         "DynamicUIRoot/UIShop",
                         "OnTopUIRoot/OnTopBox",
                         "ResidentUIRoot/Resident",
                     }));
  // The local layout is kept: the roots fill the screen, so the window sits where it said.
  engine::DrawItem bag = engine::DrawList::Capture(loop.scene()).items()[3];
  EXPECT_EQ(bag.position, (engine::Vector2{10, 20}));
  EXPECT_EQ(bag.size, (engine::Vector2{100, 50}));
}

TEST_F(CanvasManagerTest, DestroyingLayersKeepsTheMainRootAndTheResidents) {
  UIWindow* resident = Window("Resident");
  resident->transform().SetParent(&canvas->ResidentUIRoot->transform());
  canvas->AddMainUI(Window("BottomBar"));
  canvas->AddUI(Window("UIBag"));
  canvas->AddUI(Window("OnTopBox"), true);
  canvas->AddUnderLayerUI(Window("HeadText"));
  canvas->DestroyDynamicUI();
  // Both the bag and the bottom bar are gone: clearing the dynamic layer also empties the main
  // root inside it, while the layers on either side are untouched.
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"UnderLayUIRoot/HeadText", "OnTopUIRoot/OnTopBox",
                                               "ResidentUIRoot/Resident"}));
  ASSERT_TRUE(canvas->MainUIRoot);
  EXPECT_EQ(canvas->MainUIRoot->transform().parent(), &canvas->DynamicUIRoot->transform());
  // Counted after Drawn has run a frame, when the destroyed bar has left the list of children.
  EXPECT_EQ(canvas->MainUIRoot->transform().childCount(), 0u);

  // The main root takes windows again.
  canvas->AddMainUI(Window("Joystick"));
  canvas->DestroyOnTopUI();
  canvas->DestroyUnderLayerUI();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"DynamicUIRoot/MainUIRoot/Joystick", "ResidentUIRoot/Resident"}));
  canvas->DestroyMainUI();
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"ResidentUIRoot/Resident"}));
}

TEST_F(CanvasManagerTest, TheResidentsOutliveEveryDestroyOfTheLayers) {
  canvas->UIMessageBox->Title = "t";
  canvas->UIMessageBox->Content = "c";
  // Set before Show, which copies the two flags to the buttons; set later, they would not change
  // what is drawn.
  canvas->UIMessageBox->ShowButtonOK = canvas->UIMessageBox->ShowButtonCancel = true;
  canvas->UIMessageBox->Show();
  canvas->UINotificationTip->AddText("tip");
  canvas->UILoadingProgress->Show();
  canvas->AddUI(Window("UIBag"));
  canvas->AddUI(Window("OnTopBox"), true);
  canvas->DestroyDynamicUI();
  canvas->DestroyOnTopUI();
  canvas->DestroyUnderLayerUI();
  // The main root was already emptied by DestroyDynamicUI, so this also runs the call on an empty
  // layer.
  canvas->DestroyMainUI();
  std::vector<std::string> drawn = Drawn();
  // A handle tests false once its object is destroyed, so this one condition covers all four
  // residents.
  EXPECT_TRUE(canvas->UIMessageBox && canvas->UINotificationTip && canvas->UISystemNotification &&
              canvas->UILoadingProgress);
  EXPECT_TRUE(canvas->UIMessageBox->Visible());
  for (const char* part : {"UIBag", "OnTopBox"}) {
    // Searched as part of the path, so a leftover child such as a window's text would be caught as
    // well.
    for (const std::string& path : drawn) EXPECT_EQ(path.find(part), std::string::npos) << path;
  }
  // Residents only, back to front.
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.front(), "ResidentUIRoot/UINotificationTip/Line");
  EXPECT_EQ(drawn.back(), "ResidentUIRoot/UIMessageBox/ButtonCancel/Text") << "the pre-game box is drawn last";
}

TEST_F(CanvasManagerTest, RemovingAWindowThatDestroyedItselfDoesNothing) {
  UIWindow* bag = Window("UIBag");
  canvas->AddUI(bag);
  // Taken before the destroy: after the step the raw pointer must not be used, while the handle
  // can still be tested.
  engine::Handle<engine::Component> held(bag);
  engine::Destroy(&bag->gameObject());
  // The destruction is only pending here, so it is the destroyed() check in RemoveUI that stops a
  // second one.
  canvas->RemoveUI(held);  // in the same frame
  loop.Step();
  canvas->RemoveUI(held);  // and once it is gone
  canvas->AddUI(Window("UIShop"));
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"DynamicUIRoot/UIShop"}));

  // The shop's pointer was not kept, so the window is found again by name under its layer.
  engine::Handle<engine::Component> shop(canvas->DynamicUIRoot->transform().Find("UIShop")->gameObject().GetComponent<UIWindow>());
  canvas->RemoveUI(shop);
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(CanvasManagerTest, AddingWithoutAWindowOrARootThrows) {
  // A null pointer cannot bind to the RectTransform reference, so this call picks the overload
  // taking a component.
  EXPECT_THROW(canvas->AddUI(nullptr), std::invalid_argument);
  EXPECT_THROW(canvas->AddUI(nullptr, true), std::invalid_argument);
  EXPECT_THROW(canvas->AddMainUI(nullptr), std::invalid_argument);
  EXPECT_THROW(canvas->AddUnderLayerUI(nullptr), std::invalid_argument);
  // Emptying the handles stands for a canvas whose scene never set these roots.
  canvas->OnTopUIRoot.Reset();
  canvas->UnderLayUIRoot.Reset();
  // A real window is needed here: the window is checked before the root, so a null one would throw
  // invalid_argument instead.
  EXPECT_THROW(canvas->AddUI(Window("OnTopBox"), true), std::logic_error);
  EXPECT_THROW(canvas->AddUnderLayerUI(Window("HeadText")), std::logic_error);
  EXPECT_THROW(FirstScene::BuildMinimapCanvas(*scene)->AddUI(nullptr), std::invalid_argument);
}

TEST_F(CanvasManagerTest, AWindowTemplateLoadsFromTheWindowFolderAndAMissingOneNamesItsPath) {
  engine::Templates::Register("Talvor/Templates/UINew/MainGame/UIBag",
                              [](engine::SceneObject& root) { root.AddComponent<UIWindow>(); });
  // Registered, but its builder adds no window: loading finds the template and then fails on the
  // missing component.
  engine::Templates::Register("Talvor/Templates/UINew/MainGame/Plain", [](engine::SceneObject&) {});
  UIWindow* bag = CanvasManager::LoadUITemplate<UIWindow>("MainGame/UIBag");
  ASSERT_NE(bag, nullptr);
  // The object takes the last part of the template's path as its name.
  EXPECT_EQ(bag->gameObject().name(), "UIBag");
  EXPECT_EQ(bag->transform().parent(), nullptr);  // not on a layer yet
  // The minimap canvas loads from the same window folder, here making a second instance.
  EXPECT_EQ(MinimapCanvasManager::LoadUITemplate<UIWindow>("MainGame/UIBag")->gameObject().name(), "UIBag");

  // The two ways to fail: UIShop was never registered, and Plain has no UIWindow on its root. Both
  // must return null and log the full path.
  for (const char* name : {"MainGame/UIShop", "MainGame/Plain"}) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(CanvasManager::LoadUITemplate<UIWindow>(name), nullptr) << name;
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find(std::string("Talvor/Templates/UINew/") + name), std::string::npos) << log;
  }
  // The failed load only asked for the destruction of Plain, so a frame has to pass before the
  // search.
  loop.Step();
  EXPECT_EQ(loop.scene().Find("Plain"), nullptr);  // the half-made instance went
}

TEST_F(CanvasManagerTest, EachWindowAddedIsAnnouncedWithItsTemplateAndLayer) {
  engine::Templates::Register("Talvor/Templates/UINew/LoginGame/UILoginGame",
                              [](engine::SceneObject& root) { root.AddComponent<UIWindow>(); });
  using enum CanvasManager::Layer;
  // Owns its strings, because the event hands over a string_view that need not outlast the call.
  std::vector<std::pair<std::string, CanvasManager::Layer>> added;
  // Subscribed before the first add; Add announces nothing while there are no listeners, and past
  // windows are not repeated.
  canvas->WindowAdded.Subscribe([&](std::string_view name, CanvasManager::Layer layer) { added.emplace_back(name, layer); });

  canvas->AddUI(CanvasManager::LoadUITemplate<UIWindow>("LoginGame/UILoginGame"));
  canvas->AddUI(Window("UIBag"));  // not from a template: its object's name
  canvas->AddUI(Window("UIShop"), false);
  canvas->AddUI(Window("OnTopBox"), true);
  canvas->AddMainUI(Window("BottomBar"));
  canvas->AddUnderLayerUI(Window("HeadText"));
  // This and the failed add below throw before the event is raised, so neither may appear in the
  // list.
  EXPECT_THROW(canvas->AddUI(nullptr, true), std::invalid_argument);
  canvas->UnderLayUIRoot.Reset();
  EXPECT_THROW(canvas->AddUnderLayerUI(Window("Lost")), std::logic_error);
  // Compared as a whole, so an extra, missing or reordered announcement fails too. The loaded
  // window keeps its folder in the name, the others give their object's name.
  EXPECT_EQ(added, (std::vector<std::pair<std::string, CanvasManager::Layer>>{
                       {"LoginGame/UILoginGame", Dynamic},
                       {"UIBag", Dynamic},
                       {"UIShop", Dynamic},
                       {"OnTopBox", OnTop},
                       {"BottomBar", Main},
                       {"HeadText", UnderLayer},
                   }));
}

TEST_F(CanvasManagerTest, MinimapMarkersDrawOnTheirCanvasAboveTheMainOne) {
  MinimapCanvasManager* minimap = FirstScene::BuildMinimapCanvas(*scene);
  EXPECT_EQ(MinimapCanvasManager::Instance(), minimap);
  canvas->AddUI(Window("OnTopBox"), true);
  UIWindow* marker = Window("Marker");
  minimap->AddUI(marker);
  loop.Step();
  std::vector<engine::DrawItem> items = engine::DrawList::Capture(loop.scene()).items();
  ASSERT_EQ(items.size(), 2u);
  // The marker was parented after the box but also belongs to another canvas; its item carries
  // that canvas as its camera and comes later in the list.
  EXPECT_EQ(items[1].camera, "MinimapCanvas");
  EXPECT_EQ(items[1].object, "Scene/MinimapCanvas/Marker");
  EXPECT_EQ(items[1].position, (engine::Vector2{10, 20}));

  engine::Handle<engine::Component> held(marker);
  minimap->RemoveUI(held);
  // Removed three times over: while alive, while its destruction is pending, and once it is gone.
  // Only the first may have an effect.
  minimap->RemoveUI(held);
  loop.Step();
  minimap->RemoveUI(held);
  // The one item left is the main canvas's box, so the minimap's removal did not reach across.
  EXPECT_EQ(engine::DrawList::Capture(loop.scene()).items().size(), 1u);
}

}  // namespace
}  // namespace game

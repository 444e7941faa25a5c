// The screen chain's openers from the login window to the map-loading screen.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Templates.h"
#include "engine/TestLoop.h"
#include "engine/TestSupport.h"
#include "engine/testdata/AssetTestSupport.h"
#include "net/GameInstance.h"
#include "net/TCPGame.h"
#include "net/proto/LoginRecords.pb.h"
#include "shell/FirstScene.h"
#include "shell/Global.h"
#include "shell/RBResourceManager.h"
#include "shell/ResetGameState.h"
#include "shell/Super.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/MessageBox/UIMessageBox.h"
#include "ui/login/KuaFuLoginManager.h"
#include "ui/login/UILoginGame.h"
#include "ui/login/UIRoleManager.h"
#include "ui/login/UISelectServer.h"

namespace game {
namespace {

using UI::MessageBox::UIMessageBox;

// Runs the openers against a real main canvas in a test loop. The destructor's body runs before
// the members go, so the game state is reset while the loop and canvas still exist.
struct SuperScreensTest : ::testing::Test {
  SuperScreensTest() { Super::RegisterTemplates(); }
  ~SuperScreensTest() override {
    ResetGameState();
    engine::Templates::Reset();
  }

  // The live windows of that kind on the dynamic layer.
  template <class T>
  int Count() const {
    int n = 0;
    // A removed window stays a child until the frame ends, so destroyed ones are skipped; that
    // lets a test see a closing without stepping the loop. Each live match adds 1.
    for (engine::Transform* child : canvas->DynamicUIRoot->transform().children())
      n += !child->gameObject().destroyed() && child->gameObject().GetComponent<T>();
    return n;
  }
  template <class T>
  T* Shown() const {
    for (engine::Transform* child : canvas->DynamicUIRoot->transform().children()) {
      if (child->gameObject().destroyed()) continue;
      if (T* window = child->gameObject().GetComponent<T>()) return window;
    }
    return nullptr;
  }

  // Order matters: the root is created in the loop's scene and the canvas is built on that root,
  // so these three must stay declared in this sequence.
  engine::TestLoop loop;
  engine::SceneObject* root = loop.scene().CreateObject("Scene");
  CanvasManager* canvas = FirstScene::BuildMainCanvas(*root);
};

// Walks the chain by calling the windows' callbacks directly, as the windows would, and checks
// after each that its window is gone and the following one is there.
TEST_F(SuperScreensTest, EachStepOpensTheNextScreenAndClosesItsOwn) {
  GameInstance::Game = std::make_shared<TCPGame>();
  Super::ShowGameLogin();
  ASSERT_EQ(Count<UILoginGame>(), 1);
  ASSERT_TRUE(Super::LoginScene);
  Shown<UILoginGame>()->LoginSuccess();
  EXPECT_EQ(Count<UILoginGame>(), 0);
  UIMessageBox& box = *canvas->UIMessageBox;
  EXPECT_TRUE(box.Visible());
  EXPECT_EQ(box.Content, "Đang tải thông tin Server...");
  EXPECT_FALSE(box.ShowButtonOK);

  ASSERT_EQ(Count<UISelectServer>(), 1);
  UISelectServer* servers = Shown<UISelectServer>();
  servers->NextStep(servers, EventArgs{});
  EXPECT_EQ(Count<UISelectServer>(), 0);
  EXPECT_EQ(Global::LineDataList.size(), 1u);
  ASSERT_EQ(Count<UIRoleManager>(), 1);
  EXPECT_FALSE(Shown<UIRoleManager>()->DirectLogin);

  // Holding the old session keeps its memory in use, so the new one cannot land at the same
  // address and make the comparison below fail by chance.
  std::shared_ptr<TCPGame> before = GameInstance::Game;
  Shown<UIRoleManager>()->GoBack();
  EXPECT_EQ(Count<UIRoleManager>(), 0);
  EXPECT_NE(GameInstance::Game, before) << "a new, unconnected session";
  EXPECT_NE(GameInstance::Game, nullptr);

  // Going back closed the role screen, so it is opened again to try the other way out of it.
  Super::ShowRoleManager();
  Shown<UIRoleManager>()->StartGameByRole();
  EXPECT_EQ(Count<UIRoleManager>(), 0);
  EXPECT_EQ(Count<UILoadingMap>(), 1);
  EXPECT_TRUE(Super::CurrentLoadingMap);
}

TEST_F(SuperScreensTest, TheRoleScreenEntersDirectlyWithAKnownRole) {
  // The third row pins down that role 0 counts as a role, the last that a cross-server login
  // enters directly although the session's role is -1.
  struct Case {
    int sessionRole;
    int crossServerRole;  // 0: no cross-server login
    bool direct;
  } cases[] = {{-1, 0, false}, {7, 0, true}, {0, 0, true}, {-1, 9, true}};
  GameInstance::Init();
  for (const Case& c : cases) {
    GameInstance::Game->CurrentSession.RoleID = c.sessionRole;
    // Clears the record an earlier case may have left, so each row depends on its own values only.
    KuaFuLoginManager::Reset();
    if (c.crossServerRole) {
      auto record = std::make_shared<KuaFuLoginManager::Record>();
      record->set_roleid(c.crossServerRole);
      KuaFuLoginManager::KuaFuServerLoginData = record;
    }
    Super::ShowRoleManager();
    UIRoleManager* roles = Shown<UIRoleManager>();
    ASSERT_NE(roles, nullptr) << c.sessionRole;
    EXPECT_EQ(roles->DirectLogin, c.direct) << c.sessionRole << " " << c.crossServerRole;
    // Without this, Shown would find the previous case's window first.
    canvas->RemoveUI(roles);
  }
}

// First with no launch parameters, giving the fallback address and port, then with both set.
TEST_F(SuperScreensTest, TheLineServerIsTheLaunchValuesGameServer) {
  Super::FakeConnectToLineServer();
  ASSERT_EQ(Global::LineDataList.size(), 1u);
  EXPECT_EQ(Global::LineDataList[0].lineid(), 1);
  EXPECT_EQ(Global::LineDataList[0].gameserverip(), "127.0.0.1");
  EXPECT_EQ(Global::LineDataList[0].gameserverport(), 4503);
  Global::RootParams["serverip"] = "10.1.2.3";
  Global::RootParams["gameport"] = "4600";
  Super::FakeConnectToLineServer();
  // Still one entry after the second call: the list is replaced, not added to.
  ASSERT_EQ(Global::LineDataList.size(), 1u);
  EXPECT_EQ(Global::LineDataList[0].gameserverip(), "10.1.2.3");
  EXPECT_EQ(Global::LineDataList[0].gameserverport(), 4600);
  ASSERT_TRUE(Global::CurrentListData);
  // Protobuf messages have no equality operator, so their serialized bytes are compared.
  EXPECT_EQ(Global::CurrentListData->SerializeAsString(), Global::LineDataList[0].SerializeAsString());
}

// Closers are called before anything is open, and the login scene is loaded twice and destroyed
// twice, to show that repeats change nothing.
TEST_F(SuperScreensTest, TheLoginSceneIsMadeOnceAndEveryCloserIsSafeWithNothingShown) {
  Super::DestroyLoadingMap();
  Super::DestroyLoginScene();
  Super::CloseFirstScreen();
  EXPECT_FALSE(Super::CurrentLoadingMap || Super::LoginScene || Super::FirstScreen);

  Super::LoadLoginScene();
  engine::RectTransform* scene = Super::LoginScene.get();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->gameObject().name(), "Login Scene");
  Super::LoadLoginScene();
  EXPECT_EQ(Super::LoginScene.get(), scene);
  EXPECT_EQ(canvas->DynamicUIRoot->transform().children().size(), 2u) << "the main root and one login scene";
  Super::DestroyLoginScene();
  Super::DestroyLoginScene();
  // Destruction waits for the frame's end, so one step is needed before the object can no longer
  // be found by name.
  loop.Step();
  EXPECT_FALSE(Super::LoginScene);
  EXPECT_EQ(loop.scene().Find("Login Scene"), nullptr);
}

TEST_F(SuperScreensTest, AMissingTemplateOrMusicIsLoggedAndNothingIsShown) {
  engine::CapturedLog log("missing");
  root->AddComponent<RBResourceManager>();
  Super::LoadLoginScene();  // no music archive in this data folder
  // The music loads in the background, so the loop is stepped until the error arrives.
  ASSERT_TRUE(engine::testsupport::StepUntil(loop, [&] { return !log.Text("Error").empty(); }));
  EXPECT_NE(log.Text("Error").find("Resources/Sound/LoginMusic.rpk"), std::string::npos) << log.Text("Error");

  // With the templates dropped, the opener must log the full template name, folder included, and
  // leave the canvas without a window.
  engine::Templates::Reset();
  Super::ShowSelectServer();
  EXPECT_NE(log.Text("Error").find("Talvor/Templates/UINew/SelectServer/UISelectServer"), std::string::npos)
      << log.Text("Error");
  EXPECT_EQ(Count<UISelectServer>(), 0);
}

}  // namespace
}  // namespace game

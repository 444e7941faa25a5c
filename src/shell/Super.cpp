/*
 * Runs the screens before the game as a chain of windows on the main canvas, along with one
 * resident message box that the message and net-waiting calls share. From the game-data loading
 * screen to the role screen, an opener builds its window from a template and hangs callbacks on
 * it; when the window fires one, the callback removes that window by handle and moves the chain on
 * or back. The login scene stays up behind these windows until a map has finished loading.
 * Templates must be registered first, or an opener only logs an error and the chain stops there.
 */
#include "shell/Super.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "net/GameInstance.h"
#include "net/PreGameTCPCmdHandler.h"
#include "net/TCPGame.h"
#include "net/proto/LoginRecords.pb.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBResourceManager.h"
#include "shell/ResourceLoader.h"
#include "shell/UILoadingGame.h"
#include "shell/UILoadingResources.h"
#include "ui/core/CanvasManager.h"
#include "ui/core/MessageBox/UIMessageBox.h"
#include "ui/login/KuaFuLoginManager.h"
#include "ui/login/UILoginGame.h"
#include "ui/login/UIRoleManager.h"
#include "ui/login/UISelectServer.h"
#include "ui/screen/PlayZone.h"

namespace game {

using UI::MessageBox::UIMessageBox;

namespace {

// The main canvas's resident box; null, with an error line, before there is one.
UIMessageBox* PreGameBox(const char* caller) {
  CanvasManager* canvas = CanvasManager::Instance();
  UIMessageBox* box = canvas ? canvas->UIMessageBox.get() : nullptr;
  if (!box) engine::Log::Error(std::string("Super.") + caller + ": the main canvas has no message box");
  return box;
}

}  // namespace

// Overwrites every field the box takes from a show, so a text-only message after an OK/cancel one
// keeps neither its buttons nor its actions. With no box it returns 0 and leaves the counter
// alone.
Super::MessageBoxToken Super::ShowBox(std::string_view title, std::string_view text, Action ok, Action cancel,
                                      bool showOK, bool showCancel) {
  UIMessageBox* found = PreGameBox("ShowMessageBox");
  if (!found) return 0;
  UIMessageBox& box = *found;
  box.Title = std::string(title);
  box.Content = std::string(text);
  box.ShowButtonOK = showOK;
  box.ShowButtonCancel = showCancel;
  box.OnOK = std::move(ok);
  box.OnCancel = std::move(cancel);
  // Counted before Show: a listener of Shown may show the next box itself.
  MessageBoxToken token = ++lastShown_;
  box.Show();
  // The local copy, not lastShown_: if a listener showed another box during Show, say 6 inside 5,
  // the outer caller must still get 5, which no longer hides anything.
  return token;
}

Super::MessageBoxToken Super::ShowMessageBox(std::string_view text) {
  return ShowBox(kDefaultTitle, text, nullptr, nullptr, false, false);
}

Super::MessageBoxToken Super::ShowMessageBox(std::string_view title, std::string_view text) {
  return ShowBox(title, text, nullptr, nullptr, false, false);
}

Super::MessageBoxToken Super::ShowMessageBox(std::string_view text, Action ok) {
  return ShowBox(kDefaultTitle, text, std::move(ok), nullptr, true, false);
}

Super::MessageBoxToken Super::ShowMessageBox(std::string_view title, std::string_view text, Action ok) {
  return ShowBox(title, text, std::move(ok), nullptr, true, false);
}

Super::MessageBoxToken Super::ShowMessageBox(std::string_view text, Action ok, Action cancel) {
  return ShowBox(kDefaultTitle, text, std::move(ok), std::move(cancel), true, true);
}

Super::MessageBoxToken Super::ShowMessageBox(std::string_view title, std::string_view text, Action ok, Action cancel) {
  return ShowBox(title, text, std::move(ok), std::move(cancel), true, true);
}

void Super::HideMessageBox() {
  if (UIMessageBox* box = PreGameBox("HideMessageBox")) box->Hide();
}

// After shows 3 and 4, hiding 3 does nothing and hiding 4 closes the box. The test for 0 matters
// before the first show, when lastShown_ is 0 too and a failed show's token would match it.
void Super::HideMessageBox(MessageBoxToken shown) {
  if (shown == 0 || shown != lastShown_) return;
  HideMessageBox();
}

// Takes over the message box, so a message on screen is replaced together with its actions, and
// HideNetWaiting hides whatever the box shows by then.
void Super::ShowNetWaiting(std::string_view text) { ShowBox(kDefaultTitle, text, nullptr, nullptr, false, false); }


// The object itself goes at the frame's end; clearing the handle now lets ShowFirstScreen open a
// new one at once.
void Super::CloseFirstScreen() {
  if (UIFirstScreen* screen = FirstScreen.get()) engine::Destroy(&screen->gameObject());
  FirstScreen.Reset();
}

namespace {

// A window of the chain from its template, added to the main canvas; null, logged, when there is
// no canvas or no such template.
template <class T>
T* OpenWindow(std::string_view name) {
  CanvasManager* canvas = CanvasManager::Instance();
  if (!canvas) {
    engine::Log::Error("Super: no main canvas to show " + std::string(name));
    return nullptr;
  }
  // The name is relative to the canvas's template folder. A null result is passed on, so callers
  // test it before they set callbacks.
  T* window = CanvasManager::LoadUITemplate<T>(name);
  if (window) canvas->AddUI(window);
  return window;
}

void Remove(engine::Handle<engine::Component> window) {
  if (CanvasManager* canvas = CanvasManager::Instance()) canvas->RemoveUI(window);
}

}  // namespace

void Super::ShowFirstScreen() {
  if (FirstScreen) return;
  FirstScreen = OpenWindow<UIFirstScreen>(UIFirstScreen::kTemplate);
}

// If the window cannot be opened, neither action is ever called.
void Super::ShowLoadingResources(const UpdateFiles& files, Action nextStep, Action cancel) {
  auto* screen = OpenWindow<UILoadingResources>(UILoadingResources::kTemplateName);
  if (!screen) return;
  screen->ToDownloadFiles = files;
  screen->NextStep = std::move(nextStep);
  screen->Faild = std::move(cancel);
}


void Super::ShowLoadingGame() {
  auto* screen = OpenWindow<UILoadingGame>(UILoadingGame::kTemplate);
  if (!screen) return;
  // The callback holds a handle to its own window rather than the raw pointer, as the window may
  // be gone by the time something uses it.
  screen->NextStep = [window = engine::Handle<engine::Component>(screen)] {
    Remove(window);
    ShowGameLogin();
  };
}

void Super::ShowGameLogin() {
  // Loaded before the window, which is to lie over it. A scene already up is kept, so coming back
  // to the login does not stack a second one.
  LoadLoginScene();
  auto* login = OpenWindow<UILoginGame>("LoginGame/UILoginGame");
  if (!login) return;
  login->LoginSuccess = [window = engine::Handle<engine::Component>(login)] {
    // The bool selects the flag overload: no OK button, so the player cannot dismiss the box and
    // it stays until code hides it or shows another message.
    ShowMessageBox("Đang tải thông tin Server...", false);
    Remove(window);
    ShowSelectServer();
  };
}

void Super::ShowSelectServer() {
  auto* servers = OpenWindow<UISelectServer>("SelectServer/UISelectServer");
  if (!servers) return;
  servers->NextStep = [window = engine::Handle<engine::Component>(servers)](engine::Component*, const EventArgs&) {
    // Filled in before the role screen opens, so the current line is already there for it.
    FakeConnectToLineServer();
    ShowRoleManager();
    Remove(window);
  };
}

// Opens no connection: it only writes the launch values into Global as a line list of one. The
// list is replaced, so repeated calls never make it grow.
void Super::FakeConnectToLineServer() {
  LineData line;
  line.set_lineid(1);
  line.set_gameserverip(Global::GetXapParamByName("serverip", "127.0.0.1"));
  line.set_gameserverport(Global::GetGameServerPort());
  Global::LineDataList = {line};
  Global::CurrentListData = line;
}

void Super::ShowRoleManager() {
  auto* roles = OpenWindow<UIRoleManager>("RoleManager/UIRoleManager");
  if (!roles) return;
  // Only -1 means that the session has no role; role 0 counts as known. A cross-server login is
  // enough by itself, even without a session.
  roles->DirectLogin =
      (GameInstance::Game && GameInstance::Game->CurrentSession.RoleID != -1) || KuaFuLoginManager::DirectLogin();
  engine::Handle<engine::Component> window(roles);
  roles->StartGameByRole = [window] {
    Remove(window);
    ShowLoadingMap([](engine::Component*, const EventArgs&) {});
  };
  roles->GoBack = [window] {
    Remove(window);
    if (PreGameTCPCmdHandler* pregame = PreGameTCPCmdHandler::Instance()) pregame->CloseSocket(true);
    if (GameInstance::Game) GameInstance::Game->Disconnect();
    // A fresh session has role -1, so the next role screen does not enter directly with the role
    // just left, unless a cross-server login asks for it.
    GameInstance::Game = std::make_shared<TCPGame>();
  };
}

// Used for the first map and for later ones: the resource cache is told of the change and the old
// loading screen is removed before the new one opens. If it cannot open, `finished` is never
// called.
void Super::ShowLoadingMap(UILoadingMap::WorkFinishedHandler finished) {
  if (RBResourceManager* cache = RBResourceManager::Instance()) cache->OnSceneChanged();
  DestroyLoadingMap();
  auto* screen = OpenWindow<UILoadingMap>(UILoadingMap::kTemplate);
  if (!screen) return;
  // Destruction is deferred to the frame's end: by then a replaced screen must not clear the
  // reference to the one that replaced it.
  screen->DoDestroy = [screen] {
    if (CurrentLoadingMap.get() == screen) CurrentLoadingMap.Reset();
  };
  std::shared_ptr<RoleData> role = GData::RoleData();
  screen->MapCode = role ? role->mapcode() : 0;
  screen->WorkFinished = [finished = std::move(finished)](engine::Component* sender, const EventArgs& e) {
    // On the first map there is no play zone yet, so one is created; later maps are loaded into
    // the existing zone.
    if (PlayZone* zone = PlayZone::GlobalPlayZone()) {
      // Role data is read again here, since the position may have changed while the map loaded.
      // The map code comes from the screen that did the loading, and from the role only when the
      // sender is not such a screen.
      std::shared_ptr<RoleData> now = GData::RoleData();
      auto* loaded = dynamic_cast<UILoadingMap*>(sender);
      int mapCode = loaded ? loaded->MapCode : now ? now->mapcode() : 0;
      float x = now ? static_cast<float>(now->posx()) : 0.f;
      float y = now ? static_cast<float>(now->posy()) : 0.f;
      zone->LoadScene(mapCode, x, y, 0);
    } else {
      ShowGamePlayZone();
    }
    // The login scene goes only once the game screen has been asked for; on later maps there is
    // none left and the call does nothing. `finished` runs last, after both steps.
    DestroyLoginScene();
    if (finished) finished(sender, e);
  };
  screen->BeginLoad2DMapRes();
  CurrentLoadingMap = screen;
}

// Leaves CurrentLoadingMap set; the screen's DoDestroy clears it when the screen really goes.
void Super::DestroyLoadingMap() {
  if (UILoadingMap* screen = CurrentLoadingMap.get()) Remove(engine::Handle<engine::Component>(screen));
}

// Does not look for an existing zone; ShowLoadingMap calls it only after finding none.
void Super::ShowGamePlayZone() {
  auto* app = engine::Application::Current();
  if (!app) return;
  app->scene().CreateObject("PlayZone")->AddComponent<PlayZone>();
}

void Super::LoadLoginScene() {
  if (LoginScene) return;
  CanvasManager* canvas = CanvasManager::Instance();
  if (!canvas) {
    engine::Log::Error(std::string("Super: no main canvas to show ") + kLoginSceneTemplate);
    return;
  }
  engine::SceneObject* root = ResourceLoader::LoadTemplateFromResources(kLoginSceneTemplate, nullptr);
  if (!root) return;
  auto* rect = root->GetComponent<engine::RectTransform>();
  // The canvas takes the scene by its rectangle. A root without one is destroyed, or it would stay
  // in the scene with nothing holding it.
  if (!rect) {
    engine::Log::Error(std::string("template ") + kLoginSceneTemplate + " has no screen rectangle on its root");
    engine::Destroy(root);
    return;
  }
  LoginScene = rect;
  canvas->AddUI(*rect);
}

void Super::DestroyLoginScene() {
  if (engine::RectTransform* scene = LoginScene.get()) engine::Destroy(&scene->gameObject());
  // Cleared at once, so LoadLoginScene can build a new scene in the same frame while the old one
  // awaits destruction.
  LoginScene.Reset();
}

void Super::Reset() {
  FirstScreen.Reset();
  // The box lives with its canvas; a canvas still up gets it back empty.
  if (CanvasManager* canvas = CanvasManager::Instance(); canvas && canvas->UIMessageBox) canvas->UIMessageBox->Reset();
}

}  // namespace game

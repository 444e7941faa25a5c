#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/Handle.h"
#include "engine/RectTransform.h"
#include "shell/UIFirstScreen.h"
#include "shell/UILoadingMap.h"
#include "shell/UpdateFiles.h"

namespace game {

// Opens and closes the screens before the game screen, and drives the pre-game message box.
class Super {
 public:
  using Action = std::function<void()>;
  static constexpr const char* kDefaultTitle = "Thông báo";

  // Which showing of the message box a show made; 0 when nothing was shown (no canvas).
  using MessageBoxToken = std::uint64_t;

  // The message box; a box with neither button is closed only by HideMessageBox. The flag forms
  // take a real bool only, so that a text never passes for a flag. Each show returns its token.
  static MessageBoxToken ShowMessageBox(std::string_view text);
  template <std::same_as<bool> Flag>
  static MessageBoxToken ShowMessageBox(std::string_view text, Flag showOK) {
    return ShowBox(kDefaultTitle, text, showOK ? Action(Nothing) : nullptr, nullptr, showOK, false);
  }
  static MessageBoxToken ShowMessageBox(std::string_view title, std::string_view text);
  template <std::same_as<bool> Flag>
  static MessageBoxToken ShowMessageBox(std::string_view title, std::string_view text, Flag showOK) {
    return ShowBox(title, text, showOK ? Action(Nothing) : nullptr, nullptr, showOK, false);
  }
  static MessageBoxToken ShowMessageBox(std::string_view text, Action ok);
  static MessageBoxToken ShowMessageBox(std::string_view title, std::string_view text, Action ok);
  static MessageBoxToken ShowMessageBox(std::string_view text, Action ok, Action cancel);
  static MessageBoxToken ShowMessageBox(std::string_view title, std::string_view text, Action ok, Action cancel);
  static void HideMessageBox();
  // Hides the box only while it still shows what that show put up: a box shown since stays.
  static void HideMessageBox(MessageBoxToken shown);
  static void ShowNetWaiting(std::string_view text);
  static void HideNetWaiting() { HideMessageBox(); }

  static inline engine::Handle<UIFirstScreen> FirstScreen;
  static void ShowFirstScreen();
  static void CloseFirstScreen();

  // The resource download screen and the game-data loading screen come with their own windows.
  static void ShowLoadingResources(const UpdateFiles& files, Action nextStep, Action cancel);
  static void ShowLoadingGame();

  // The chain after the game data: login over the login scene, server list, role screen, then
  // the map-loading screen that creates the game screen on the first map.
  static constexpr const char* kLoginSceneTemplate = "Talvor/Templates/Login Scene";
  static inline engine::Handle<engine::RectTransform> LoginScene;
  static inline engine::Handle<UILoadingMap> CurrentLoadingMap;
  static void ShowGameLogin();
  static void ShowSelectServer();
  static void FakeConnectToLineServer();
  static void ShowRoleManager();
  static void ShowLoadingMap(UILoadingMap::WorkFinishedHandler finished);
  static void DestroyLoadingMap();
  static void ShowGamePlayZone();
  static void LoadLoginScene();
  static void DestroyLoginScene();

  // The chain's window templates and the login scene's.
  static void RegisterTemplates();

  static void Reset();

 private:
  static void Nothing() {}
  static MessageBoxToken ShowBox(std::string_view title, std::string_view text, Action ok, Action cancel, bool showOK,
                                 bool showCancel);
  // The latest show's token. Never reset: a token kept across a reset must not match a later show.
  static inline MessageBoxToken lastShown_ = 0;
};

}  // namespace game

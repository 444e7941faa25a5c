#include "shell/Super.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "ui/core/UIMessageBox.h"

namespace game {

using UI::MessageBox::UIMessageBox;

void Super::ShowBox(std::string_view title, std::string_view text, Action ok, Action cancel, bool showOK,
                    bool showCancel) {
  UIMessageBox& box = UIMessageBox::Resident();
  box.Title = std::string(title);
  box.Content = std::string(text);
  box.ShowButtonOK = showOK;
  box.ShowButtonCancel = showCancel;
  box.OnOK = std::move(ok);
  box.OnCancel = std::move(cancel);
  box.Show();
}

void Super::ShowMessageBox(std::string_view text) { ShowBox(kDefaultTitle, text, nullptr, nullptr, false, false); }

void Super::ShowMessageBox(std::string_view title, std::string_view text) {
  ShowBox(title, text, nullptr, nullptr, false, false);
}

void Super::ShowMessageBox(std::string_view text, Action ok) { ShowBox(kDefaultTitle, text, std::move(ok), nullptr, true, false); }

void Super::ShowMessageBox(std::string_view title, std::string_view text, Action ok) {
  ShowBox(title, text, std::move(ok), nullptr, true, false);
}

void Super::ShowMessageBox(std::string_view text, Action ok, Action cancel) {
  ShowBox(kDefaultTitle, text, std::move(ok), std::move(cancel), true, true);
}

void Super::ShowMessageBox(std::string_view title, std::string_view text, Action ok, Action cancel) {
  ShowBox(title, text, std::move(ok), std::move(cancel), true, true);
}

void Super::HideMessageBox() { UIMessageBox::Resident().Hide(); }

void Super::ShowNetWaiting(std::string_view text) { ShowBox(kDefaultTitle, text, nullptr, nullptr, false, false); }

void Super::ShowFirstScreen() {
  if (FirstScreen) return;
  auto* app = engine::Application::Current();
  if (!app) return;
  FirstScreen = app->scene().CreateObject("UIFirstScreen")->AddComponent<UIFirstScreen>();
}

void Super::CloseFirstScreen() {
  if (UIFirstScreen* screen = FirstScreen.get()) engine::Destroy(&screen->gameObject());
  FirstScreen.Reset();
}

void Super::ShowLoadingResources(const UpdateFiles& files, Action, Action) {
  engine::Log::Warning("Super.ShowLoadingResources: the resource download screen is not available in this build (" +
                       files.ToString() + ")");
}

void Super::ShowLoadingGame() {
  engine::Log::Warning("Super.ShowLoadingGame: the game-data loading screen is not available in this build");
}

void Super::Reset() {
  FirstScreen.Reset();
  UIMessageBox::Resident().Reset();
}

}  // namespace game

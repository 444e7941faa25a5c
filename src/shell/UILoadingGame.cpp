/*
 * Starts the game-data load on a scene object of its own and turns its callbacks into label texts
 * and a slider value. One second after the load finishes, NextStep is called; a failure keeps the
 * fatal exit code and opens a message box instead.
 */
#include "shell/UILoadingGame.h"

#include <fmt/format.h>

#include "data/load/LoadConfig.h"
#include "engine/Scene.h"
#include "shell/GameInfo.h"
#include "shell/MainGame.h"
#include "shell/Super.h"

namespace game {

namespace {

// An empty handle, such as that of a destroyed label, skips the update.
void SetText(const engine::Handle<engine::Label>& label, std::string text) {
  if (engine::Label* l = label.get()) l->SetText(std::move(text));
}

void SetValue(const engine::Handle<engine::Slider>& slider, float value) {
  if (engine::Slider* s = slider.get()) s->SetValue(value);
}

}  // namespace

void UILoadingGame::Start() {
  SetText(UIText_LoadingText, "Đang tải dữ liệu, xin chờ giây lát...");
  SetText(UIText_LoadingPercent, "0%");
  SetValue(UISlider_LoadingProgressBar, 0);
  const GameInfo* info = MainGame::GameInfo.get();
  // Without game info both parts are empty and the label reads "_"; with "1.0" and "25" it reads
  // "1.0_25".
  SetText(UIText_VersionText, fmt::format("{0}_{1}", info ? info->Version : "", info ? info->ResourceVersion : ""));

  auto* load = scene().CreateObject("LoadConfig")->AddComponent<LoadConfig>();
  // The load sits on another object and can outlive this window, so its callbacks hold a handle
  // and do nothing once the window is gone.
  engine::Handle<UILoadingGame> self(this);
  load->OnProgressBarReport = [self](int percent, const std::string& text) {
    if (UILoadingGame* screen = self.get()) screen->OnProgressBarReport(percent, text);
  };
  load->OnLoadFinish = [self] {
    if (UILoadingGame* screen = self.get()) screen->OnLoadFinish();
  };
  // The load has logged the reason; the player is told which archive failed. The box has no
  // button: whatever ends the run ends it as a failure.
  load->OnLoadFailed = [](const std::string&) {
    MainGame::KeepFatalExitCode();
    Super::ShowMessageBox("Lỗi tải dữ liệu", "Không thể tải dữ liệu từ file Config.rpk. Hãy kiểm tra!");
  };
}

void UILoadingGame::OnProgressBarReport(int percent, const std::string& text) {
  SetText(UIText_LoadingText, text);
  SetText(UIText_LoadingPercent, fmt::format("{0}%", percent));
  SetValue(UISlider_LoadingProgressBar, static_cast<float>(percent) / 100.f);
}

void UILoadingGame::OnLoadFinish() { StartSequence(AfterLoad()); }

engine::Sequence UILoadingGame::AfterLoad() {
  co_await engine::WaitForSeconds{1.f};
  // Copied: the step removes this window.
  if (auto next = NextStep) next();
}

}  // namespace game

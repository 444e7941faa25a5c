/*
 * Times one ping at a time and draws the result. SendPing notes the start and Update counts the
 * wait. LastReceivePingTick must be stamped before ReceivePing is called, since the delay is that
 * stamp minus the start.
 */
#include "ui/hud/UIRolePart_PingInfo.h"

#include <chrono>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Color.h"
#include "shell/MainGame.h"
#include "shell/RBGlobal.h"
#include "ui/core/UISliderText.h"

namespace game {

namespace {

constexpr engine::Color Rgb(unsigned rgb) {
  return {static_cast<float>(rgb >> 16 & 0xff) / 255.0f, static_cast<float>(rgb >> 8 & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, 1};
}

std::int64_t MonotonicMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(engine::Time::Monotonic()).count();
}

}  // namespace

void UIRolePart_PingInfo::SendPing() {
  sendTick = MonotonicMillis();
  onceTicks = 0;
  state = true;
}

void UIRolePart_PingInfo::ReceivePing() {
  state = false;
  serviceRespondTick = LastReceivePingTick.load() - sendTick;
  // Sent at 5000 and stamped 4990 gives -10, which is shown as 20.
  if (serviceRespondTick <= 0) serviceRespondTick = kNoDelay;
  ShowPing(serviceRespondTick);
}

void UIRolePart_PingInfo::Update() {
  if (!state) return;
  onceTicks += engine::Time::deltaTime();
  // The ping stays out after the limit, so the line is redrawn each frame until a reply or a new
  // SendPing.
  if (onceTicks >= kTimeOutSeconds) ShowPing(kNoReply);
}

void UIRolePart_PingInfo::ShowPing(std::int64_t ping) {
  if (UIText) {
    // The limits are inclusive: 300 is still green, 301 to 800 amber, 801 red.
    UIText->color = ping <= 300 ? Rgb(0x17e43e) : ping <= 800 ? Rgb(0xfac60d) : Rgb(0xff0000);
    const MainGame* game = MainGame::Instance();
    UIText->SetText(fmt::format("Ping: {0}ms | FPS: {1:.1f} | {2}", ping, game ? game->FPS : 0.0f,
                                engine::FormatLocal(engine::Time::UtcNow(), "%H:%M")));
  }
  const engine::Application* app = engine::Application::Current();
  // A device that does not tell its charge leaves the slider as it was.
  if (UISlider_Battery && app && app->batteryLevel >= 0) {
    UISlider_Battery->SetValue(RBGlobal::TruncateToInt32(app->batteryLevel * 100));
  }
}

}  // namespace game

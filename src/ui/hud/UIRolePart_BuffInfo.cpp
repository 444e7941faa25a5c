/*
 * Runs one buff's countdown as a sequence that ticks each second and reports its end through
 * TimeOut. The owner sets DurationSecond and the callbacks first, then calls RestartCountDown.
 */
#include "ui/hud/UIRolePart_BuffInfo.h"

#include "engine/SceneObject.h"
#include "shell/RBGlobal.h"
#include "ui/core/SpriteFromArchive.h"

namespace game {

void UIRolePart_BuffInfo::Awake() {
  if (!UIButton_Icon) return;
  engine::Handle<UIRolePart_BuffInfo> self(this);
  UIButton_Icon->onClick.Subscribe([self] {
    if (!self) return;
    auto click = self->IconClick;
    if (click) click();
  });
}

void UIRolePart_BuffInfo::LoadIcon(const std::string& bundleDir, const std::string& atlasName,
                                   const std::string& spriteName) {
  if (UIImage_Icon) UIImage_Icon->Load(bundleDir, atlasName, spriteName);
}

void UIRolePart_BuffInfo::RestartCountDown() {
  if (countDown_) StopSequence(countDown_);
  countDown_ = 0;
  if (DurationSecond == -1) return;
  lifeTime = 0;
  countDown_ = StartSequence(CountDown());
}

engine::Sequence UIRolePart_BuffInfo::CountDown() {
  // The tick comes before the wait: a duration of 3 shows 2, 1 and 0 for a second each, then times
  // out.
  while (lifeTime < DurationSecond) {
    ++lifeTime;
    if (UIText_Timer) {
      UIText_Timer->gameObject().SetActive(ShowTimer);
      if (ShowTimer) {
        const std::int64_t left = DurationSecond - lifeTime;
        UIText_Timer->SetText(left < 0 ? std::string() : RBGlobal::DisplayTime(static_cast<float>(left)));
      }
    }
    co_await engine::WaitForSeconds{1};
  }
  // Cleared before the callback, which may destroy this entry; nothing here touches the entry
  // after it.
  countDown_ = 0;
  auto timeOut = TimeOut;
  if (timeOut) timeOut();
}

}  // namespace game

/*
 * Shows the banner and hides it after _KeepTime seconds, with hideTimer_ naming the wait in
 * progress.
 */
#include "ui/hud/UISpecialChatBox.h"

#include <utility>

#include "engine/SceneObject.h"

namespace game {

void UISpecialChatBox::SetContent(std::string text) {
  if (UIText_Content) UIText_Content->SetText(std::move(text));
}

void UISpecialChatBox::SetVisible(bool on) {
  if (hideTimer_) StopSequence(*hideTimer_);
  hideTimer_.reset();
  HudPart::SetVisible(on);
  if (on) hideTimer_ = StartSequence(HideLater(_KeepTime));
}

engine::Sequence UISpecialChatBox::HideLater(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  // Forgets the id of this ending sequence, so a later SetVisible does not stop it.
  hideTimer_.reset();
  HudPart::SetVisible(false);
}

}  // namespace game

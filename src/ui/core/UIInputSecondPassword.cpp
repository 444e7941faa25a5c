/*
 * Wires the two buttons at Awake and checks the typed text on Accept, first for digits and then
 * for length, so "12a" gets the digits message and "01234" the length one.
 */
#include "ui/core/UIInputSecondPassword.h"

#include <algorithm>
#include <string_view>

#include "shell/RBGlobal.h"
#include "shell/Utf8Text.h"
#include "ui/core/BindClick.h"

namespace game {

void UIInputSecondPassword::Awake() {
  BindClick(UIButton_Accept, this, &UIInputSecondPassword::ClickAccept);
  BindClick(UIButton_Close, this, &UIInputSecondPassword::ClickClose);
}

void UIInputSecondPassword::ClickAccept() {
  std::string_view text = utf8::TrimWhiteSpace(UIInput_Password ? UIInput_Password->text() : std::string_view());
  // Digits only: a sign, which a number would allow, is not part of a password.
  bool digits = !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) {
    RBGlobal::AddNotification(kNotDigits);
  } else if (text.size() != 6) {
    RBGlobal::AddNotification(kNotSix);
  } else if (AcceptAction action = Accept) {
    // A copy of the callback runs, so a handler may replace Accept while it is running.
    action(std::string(text));
  }
}

void UIInputSecondPassword::ClickClose() {
  if (Action action = Close) action();
}

}  // namespace game

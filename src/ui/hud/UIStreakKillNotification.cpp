/*
 * Shows a kill count as a row of digit pictures, holds it, then fades it out and hides it. Show
 * makes the part visible, builds the digits, resets the opacity and restarts the timed sequence.
 * Digit objects are kept in digits_ and reused between counts.
 */
#include "ui/hud/UIStreakKillNotification.h"

#include "engine/Clock.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "ui/core/CanvasManager.h"

namespace game {

void UIStreakKillNotification::SetKillNumber(std::int32_t number) {
  killNumber_ = number;
  BuildNumber();
}

void UIStreakKillNotification::BuildNumber() {
  // While hidden just the number is kept; Show builds the digits later.
  if (!Visible() || !UITransform_Digits) return;
  const std::string text = std::to_string(killNumber_);
  const std::string name = std::string(CanvasManager::kTemplateFolder) + kDigitTemplate;
  // The row grows but never shrinks: going from 99 to 100 creates one object.
  while (digits_.size() < text.size()) {
    engine::SceneObject* object = engine::Templates::Instantiate(name, UITransform_Digits.get());
    auto* digit = object ? object->GetComponent<SpriteFromArchive>() : nullptr;
    if (!digit) {
      if (object) engine::Destroy(object);
      engine::Log::Error("streak digit template '" + name + "' is missing or has no picture");
      return;
    }
    object->SetActive(false);
    digits_.emplace_back(digit);
  }
  // A negative count keeps the digits it showed.
  if (killNumber_ < 0) return;
  // Going from 100 to 9 leaves three objects, of which the first shows 9 and the others are
  // hidden.
  for (std::size_t i = 0; i < digits_.size(); ++i) {
    SpriteFromArchive* digit = digits_[i].get();
    if (!digit) continue;
    digit->gameObject().SetActive(i < text.size());
    if (i >= text.size()) continue;
    const auto value = static_cast<NumberSprite::Digit>(text[i] - '0');
    for (const NumberSprite& entry : Sprites) {
      if (entry.Number != value) continue;
      digit->SpriteName = entry.SpriteName;
      digit->Load();
      break;
    }
  }
  if (auto* layout = UITransform_Digits->GetComponent<engine::LayoutGroup>()) layout->SetDirty();
}

std::vector<SpriteFromArchive*> UIStreakKillNotification::ShownDigits() const {
  std::vector<SpriteFromArchive*> shown;
  for (const auto& digit : digits_) {
    if (digit && digit->gameObject().activeSelf()) shown.push_back(digit.get());
  }
  return shown;
}

void UIStreakKillNotification::SetOpacity(float alpha) {
  auto set = [alpha](engine::Image* image) {
    if (image) image->color.a = alpha;
  };
  set(UIImage_Background.get());
  for (const auto& digit : digits_) {
    if (digit) set(digit->gameObject().GetComponent<engine::Image>());
  }
}

void UIStreakKillNotification::Show() {
  // Must come before BuildNumber, which does nothing on a hidden part.
  SetVisible(true);
  BuildNumber();
  // After BuildNumber, so digits just created are reset as well.
  SetOpacity(1);
  // Ends a fade still running from an earlier Show, which would otherwise hide the new count too
  // early.
  StopSequence(fade_);
  fade_ = StartSequence(HoldAndFade(engine::Handle<UIStreakKillNotification>(this)));
}

void UIStreakKillNotification::OnDisable() {
  StopSequence(fade_);
  fade_ = 0;
}

engine::Sequence UIStreakKillNotification::HoldAndFade(engine::Handle<UIStreakKillNotification> self) {
  if (!self) co_return;
  if (self->_VisibleDuration > 0) co_await engine::WaitForSeconds{self->_VisibleDuration};
  float lifetime = 0;
  // Checked again after each wait, since the part may be gone by then.
  while (self) {
    // Also a fade of 0 or no number: hidden on its first frame.
    if (!(lifetime < self->_FadeDuration)) {
      self->Hide();
      co_return;
    }
    // With a fade of 0.5 s, 0.1 s in gives an opacity of 0.8.
    self->SetOpacity(1 - lifetime / self->_FadeDuration);
    lifetime += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
}

}  // namespace game

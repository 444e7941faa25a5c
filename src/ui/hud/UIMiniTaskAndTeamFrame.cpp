/*
 * Slides the frame between its two anchored positions when its buttons are clicked. A slide in
 * progress is stopped before the next one starts, so two slides don't move the same rect at once.
 */
#include "ui/hud/UIMiniTaskAndTeamFrame.h"

#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "ui/hud/HudSlide.h"

namespace game {

namespace {

void SetButtonShown(const engine::Handle<engine::Button>& button, bool on) {
  if (button) button->gameObject().SetActive(on);
}

}  // namespace

void UIMiniTaskAndTeamFrame::Awake() {
  // The handlers capture a handle, not a bare this, so a click that comes after the frame is gone
  // finds it empty and does nothing.
  engine::Handle<UIMiniTaskAndTeamFrame> self(this);
  if (UIButton_Show) UIButton_Show->onClick.Subscribe([self] {
    if (self) self->Show();
  });
  if (UIButton_Hide) UIButton_Hide->onClick.Subscribe([self] {
    if (self) self->Hide();
  });
  SetButtonShown(UIButton_Hide, true);
  SetButtonShown(UIButton_Show, false);
}

void UIMiniTaskAndTeamFrame::Show() { StartSlide(InvisiblePosition, VisiblePosition); }

void UIMiniTaskAndTeamFrame::Hide() { StartSlide(VisiblePosition, InvisiblePosition); }

void UIMiniTaskAndTeamFrame::StartSlide(engine::Vector2 from, engine::Vector2 to) {
  StopSequence(slide_);
  // Cleared before the early return, so without a RectTransform no stopped slide's id stays
  // behind.
  slide_ = 0;
  engine::Handle<engine::RectTransform> rect(gameObject().GetComponent<engine::RectTransform>());
  if (!rect) return;
  slide_ = StartSequence(SlidePanelWithButtons(rect, from, to, VisiblePosition, AnimationDuration, UIButton_Show, UIButton_Hide));
}

}  // namespace game

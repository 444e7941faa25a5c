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
  slide_ = 0;
  engine::Handle<engine::RectTransform> rect(gameObject().GetComponent<engine::RectTransform>());
  if (!rect) return;
  SetButtonShown(UIButton_Show, false);
  SetButtonShown(UIButton_Hide, false);
  engine::Handle<UIMiniTaskAndTeamFrame> self(this);
  slide_ = StartSequence(SlidePanel(rect, from, to, AnimationDuration, [self, to] {
    if (!self) return;
    const float dx = to.x - self->VisiblePosition.x;
    const float dy = to.y - self->VisiblePosition.y;
    const bool shown = dx * dx + dy * dy < 1e-10f;
    SetButtonShown(self->UIButton_Hide, shown);
    SetButtonShown(self->UIButton_Show, !shown);
  }));
}

}  // namespace game

#include "ui/hud/UIMiniTaskAndTeamFrame.h"

#include "engine/Clock.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"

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
  slide_ = StartSequence(Slide(from, to));
}

// Linear over AnimationDuration, one step a frame; the last step lands on the end, never past it.
engine::Sequence UIMiniTaskAndTeamFrame::Slide(engine::Vector2 from, engine::Vector2 to) {
  auto* rect = gameObject().GetComponent<engine::RectTransform>();
  if (!rect) co_return;
  SetButtonShown(UIButton_Show, false);
  SetButtonShown(UIButton_Hide, false);
  rect->anchoredPosition = from;
  co_await engine::NextFrame{};
  float lifetime = 0;
  while (lifetime < AnimationDuration) {
    lifetime += engine::Time::deltaTime();
    const float share = lifetime < AnimationDuration ? lifetime / AnimationDuration : 1.0f;
    rect->anchoredPosition = {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
    co_await engine::NextFrame{};
  }
  rect->anchoredPosition = to;
  const float dx = to.x - VisiblePosition.x;
  const float dy = to.y - VisiblePosition.y;
  const bool shown = dx * dx + dy * dy < 1e-10f;
  SetButtonShown(UIButton_Hide, shown);
  SetButtonShown(UIButton_Show, !shown);
}

}  // namespace game

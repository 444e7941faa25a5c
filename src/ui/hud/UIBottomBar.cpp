/*
 * Switches the bar between its two halves by moving their anchored positions between a shown and a
 * hidden offset. Awake records the shown offsets, and both public calls end in Show, which first
 * stops any running slides and then either places the halves at once or starts two sequences. The
 * matching visible event is raised when the incoming half has arrived.
 */
#include "ui/hud/UIBottomBar.h"

#include "ui/hud/HudSlide.h"

namespace game {

namespace {

engine::RectTransform* RectOf(const HudPart* half) {
  return half ? half->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

// Assigning to the event from within its own handler would otherwise destroy the callable while it
// runs. An unset event is skipped, because calling an empty std::function throws.
void Raise(const std::function<void()>& event) {
  auto copy = event;  // a handler may rebind the event
  if (copy) copy();
}

}  // namespace

void UIBottomBar::Awake() {
  // The offsets must be read before the first Show moves anything, or a hidden position would be
  // remembered as the shown one.
  if (const engine::RectTransform* rect = RectOf(_UIControlButtons.get())) UIControlButton_InitOffset = rect->anchoredPosition;
  if (const engine::RectTransform* rect = RectOf(_UISkillBar.get())) UISkillBar_InitOffset = rect->anchoredPosition;
  if (UIButton_NearbyPlayer) {
    engine::Handle<UIBottomBar> self(this);
    UIButton_NearbyPlayer->onClick.Subscribe([self] {
      if (self) Raise(self->ShowNearbyPlayer);
    });
  }
}

void UIBottomBar::ShowUIControlButtons(bool immediately) { Show(true, immediately); }
void UIBottomBar::ShowUISkillBar(bool immediately) { Show(false, immediately); }

// An id of 0 means no slide was started. Finished slides keep their id, so the runner has to be
// asked as well.
bool UIBottomBar::Sliding() const {
  for (engine::SequenceId id : slides_) {
    if (id && sequences().Running(id)) return true;
  }
  return false;
}

void UIBottomBar::StopSlides() {
  for (engine::SequenceId& id : slides_) {
    if (id) StopSequence(id);
    id = 0;
  }
}

// Old slides are stopped first, as they would go on writing positions to the same two rects.
void UIBottomBar::Show(bool controls, bool immediately) {
  StopSlides();
  engine::RectTransform* buttons = RectOf(_UIControlButtons.get());
  engine::RectTransform* skills = RectOf(_UISkillBar.get());
  // The half coming on, and the one going off.
  struct Half {
    engine::RectTransform* rect;
    engine::Vector2 shown, hidden;
  };
  const Half on = controls ? Half{buttons, UIControlButton_InitOffset, UIControlButton_InvisibleOffset}
                           : Half{skills, UISkillBar_InitOffset, UISkillBar_InvisibleOffset};
  const Half off = controls ? Half{skills, UISkillBar_InitOffset, UISkillBar_InvisibleOffset}
                            : Half{buttons, UIControlButton_InitOffset, UIControlButton_InvisibleOffset};
  // A pointer to the member, not a copy of the handler: a handler bound while the slide runs is
  // the one that gets called.
  std::function<void()> UIBottomBar::*event = controls ? &UIBottomBar::UIControlButtonVisible : &UIBottomBar::UISkillBarVisible;
  // Both halves are in place before the event is raised, so a handler may call Show again. The
  // event fires before this call returns.
  if (immediately) {
    if (off.rect) off.rect->anchoredPosition = off.hidden;
    if (on.rect) on.rect->anchoredPosition = on.shown;
    Raise(this->*event);
    return;
  }
  engine::Handle<UIBottomBar> self(this);
  slides_[0] = StartSequence(SlidePanel(engine::Handle<engine::RectTransform>(off.rect), off.shown, off.hidden, AnimationTime, nullptr));
  // Only the incoming slide carries a callback, so one switch raises one event. The handle is
  // checked because the bar may be gone by then.
  slides_[1] = StartSequence(SlidePanel(engine::Handle<engine::RectTransform>(on.rect), on.hidden, on.shown, AnimationTime,
                                   [self, event] {
                                     if (self) Raise(self.get()->*event);
                                   }));
}

}  // namespace game

/*
 * Keeps a toggle's picture in step with its state and passes changes on to OnSelected. Awake
 * subscribes to the toggle; Start draws the first picture and begins the delayed report of a
 * starting on-state.
 */
#include "ui/core/UIToggleSprite.h"

#include "engine/SceneObject.h"
#include "ui/core/SpriteFromArchive.h"

namespace game {

void UIToggleSprite::Awake() {
  if (!UIToggle) UIToggle = gameObject().GetComponent<engine::Toggle>();
  if (!UIToggle) return;
  engine::Handle<UIToggleSprite> self(this);
  UIToggle->onValueChanged.Subscribe([self](bool on) {
    if (UIToggleSprite* s = self.get()) s->Changed(on);
  });
}

void UIToggleSprite::Start() {
  Refresh();
  StartSequence(ReportStartState());
}

engine::Sequence UIToggleSprite::ReportStartState() {
  co_await engine::WaitForFrames{1};
  // Read after the wait, not before it: a toggle switched off in the meantime gets no report of an
  // on-state from here.
  if (!Active()) co_return;
  auto report = OnSelected;
  if (report) report(true);
}

void UIToggleSprite::SetActive(bool on) {
  if (UIToggle) UIToggle->SetIsOn(on);
}

void UIToggleSprite::Changed(bool on) {
  Refresh();
  auto report = OnSelected;  // the handler may replace itself
  if (report) report(on);
}

void UIToggleSprite::Refresh() {
  auto* look = gameObject().GetComponent<SpriteFromArchive>();
  if (!look || BundleDir.empty()) return;
  look->Load(BundleDir, AtlasName, Active() ? ActiveSprite : NormalSprite);
}

}  // namespace game

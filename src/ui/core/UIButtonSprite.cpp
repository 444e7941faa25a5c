/*
 * Keeps a button's sprite in step with its usable state and forwards its clicks. Update polls that
 * state, so changes made directly on the button are noticed too; Changed then redraws and reports.
 */
#include "ui/core/UIButtonSprite.h"

#include "engine/SceneObject.h"
#include "ui/core/SpriteFromArchive.h"

namespace game {

void UIButtonSprite::Awake() {
  if (!UIButton) UIButton = gameObject().GetComponent<engine::Button>();
  if (!UIImage) UIImage = gameObject().GetComponent<SpriteFromArchive>();
}

void UIButtonSprite::Start() {
  if (UIButton) {
    // The subscription may outlast this component; the handle then tests false and the click is
    // dropped.
    engine::Handle<UIButtonSprite> self(this);
    UIButton->onClick.Subscribe([self] {
      if (!self) return;
      auto click = self->Click;
      if (click) click();
    });
  }
  Changed(Enable());
}

void UIButtonSprite::Update() {
  // The first check counts as a change even for a disabled button, which would otherwise match the
  // initial false.
  if (!seen_ || Enable() != lastSeen_) Changed(Enable());
}

// The face follows at the next Update, unless Refresh is called first.
void UIButtonSprite::SetEnable(bool usable) {
  if (UIButton) UIButton->interactable = usable;
}

void UIButtonSprite::SetName(std::string caption) {
  if (UIText) UIText->SetText(std::move(caption));
}

void UIButtonSprite::Refresh() {
  if (UIText && !UseOriginColor) UIText->color = _TextColor;
  if (!UIImage || BundleDir.empty()) return;
  UIImage->Load(BundleDir, AtlasName, Enable() ? _NormalSpriteName : _DisabledSpriteName);
}

void UIButtonSprite::Changed(bool usable) {
  seen_ = true;
  lastSeen_ = usable;
  Refresh();
  auto report = OnInteractionChanged;
  if (report) report(usable);
}

}  // namespace game

/*
 * Keeps a group entry's look in step with its toggle. Awake sets the look for the starting state;
 * after that each change updates the look first and then calls OnActivated, if bound, with the new
 * state.
 */
#include "ui/login/UISelectServer_ToggleGroupServer.h"

namespace game {

void UISelectServer_ToggleGroupServer::Awake() {
  Look(UIToggle && UIToggle->isOn());
  if (!UIToggle) return;
  engine::Handle<UISelectServer_ToggleGroupServer> self(this);
  UIToggle->onValueChanged.Subscribe([self](bool on) {
    UISelectServer_ToggleGroupServer* group = self.get();
    if (!group) return;
    group->Look(on);
    // Copied so that a handler may rebind OnActivated while it runs.
    if (auto activated = group->OnActivated) activated(on);
  });
}

void UISelectServer_ToggleGroupServer::SetName(const std::string& name) {
  if (UIText_Name) UIText_Name->SetText(name);
}

void UISelectServer_ToggleGroupServer::Look(bool active) {
  BackgroundSprite = active ? ActiveSprite : NormalSprite;
  if (UIText_Name) UIText_Name->color = active ? ActiveTextColor : NormalTextColor;
}

}  // namespace game

/*
 * Keeps one tab selected, whether the change comes from a header toggle or from a caller: both go
 * through Select, which updates every tab and then reports the index.
 */
#include "ui/core/UITabPanel.h"

#include "ui/core/SpriteFromArchive.h"

namespace game {

void UITabPanel::Start() {
  engine::Handle<UITabPanel> self(this);
  for (std::size_t i = 0; i < Tabs.size(); ++i) {
    if (!Tabs[i].Header) continue;
    Tabs[i].Header->onValueChanged.Subscribe([self, i](bool on) {
      if (self && on && self->selected_ != static_cast<int>(i)) self->Select(static_cast<int>(i));
    });
  }
}

void UITabPanel::Select(int index) {
  if (index < 0 || index >= static_cast<int>(Tabs.size())) return;
  // Set before the toggles change: the listener compares against it, so SetIsOn below does not
  // call Select a second time.
  selected_ = index;
  for (std::size_t i = 0; i < Tabs.size(); ++i) {
    UITab& tab = Tabs[i];
    const bool on = static_cast<int>(i) == index;
    if (tab.HeaderImage && !tab.BundleDir.empty()) {
      tab.HeaderImage->Load(tab.BundleDir, tab.AtlasName, on ? tab.TabHeaderActiveSprite : tab.TabHeaderNormalSprite);
    }
    if (tab.Content) tab.Content->SetActive(on);
    if (tab.Header && tab.Header->isOn() != on) tab.Header->SetIsOn(on);
  }
  auto report = SelectTab;
  if (report) report(index);
}

}  // namespace game

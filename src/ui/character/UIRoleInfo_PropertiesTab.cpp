/*
 * Passes the tab's two buttons on as events and holds the shared helpers that write numbers and
 * bars. The setters and Refresh methods in the header go through these helpers.
 */
#include "ui/character/UIRoleInfo_PropertiesTab.h"

#include <string>

namespace game {

void UIRoleInfo_PropertiesTab::Start() {
  engine::Handle<UIRoleInfo_PropertiesTab> self(this);
  if (UIButton_FixAllEquips) UIButton_FixAllEquips->onClick.Subscribe([self] {
    if (!self) return;
    // The event is copied before the call, so its handler may rebind it or destroy the tab.
    if (auto raise = self->FixAllEquip) raise();
  });
  if (UIButton_OpenRoleRemainPointFrame) UIButton_OpenRoleRemainPointFrame->onClick.Subscribe([self] {
    if (!self) return;
    if (auto raise = self->OpenRoleRemainPointFrame) raise();
  });
}

void UIRoleInfo_PropertiesTab::Write(const engine::Handle<engine::Label>& label, std::int64_t value) {
  if (label) label->SetText(std::to_string(value));
}

void UIRoleInfo_PropertiesTab::RefreshBar(const engine::Handle<engine::Label>& text,
                                          const engine::Handle<engine::Slider>& bar, std::int64_t current,
                                          std::int64_t maximum) {
  // Keeps the division below from a zero maximum; the text and bar stay as last drawn.
  if (maximum < 1) return;
  if (text) text->SetText(std::to_string(current) + "/" + std::to_string(maximum));
  // Divided as doubles, since whole numbers would cut the ratio to 0: 30 of 120 gives 0.25.
  if (bar) bar->SetValue(static_cast<float>(static_cast<double>(current) / static_cast<double>(maximum)));
}

}  // namespace game

/*
 * Ties each of the six buttons to its mode and passes a choice to PKModeSelected. The box keeps no
 * mode itself; Custom has no button.
 */
#include "ui/hud/UIRolePart_PKSelectionBox.h"

#include <utility>

namespace game {

void UIRolePart_PKSelectionBox::Awake() {
  const std::pair<engine::Handle<engine::Button>*, PKMode> buttons[] = {
      {&UIButton_Peace, PKMode::Peace}, {&UIButton_Team, PKMode::Team},     {&UIButton_Guild, PKMode::Guild},
      {&UIButton_Moral, PKMode::Moral}, {&UIButton_Server, PKMode::Server}, {&UIButton_All, PKMode::All},
  };
  engine::Handle<UIRolePart_PKSelectionBox> self(this);
  for (const auto& entry : buttons) {
    if (!*entry.first) continue;
    // Copied out because the table is local to Awake, while the click handler outlives it.
    const PKMode mode = entry.second;
    (*entry.first)->onClick.Subscribe([self, mode] {
      if (self) self->Select(mode);
    });
  }
}

void UIRolePart_PKSelectionBox::Select(PKMode mode) {
  auto selected = PKModeSelected;
  if (selected) selected(mode);
  // Hides the box even when no handler is set.
  SetVisible(false);
}

}  // namespace game

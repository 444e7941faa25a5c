/*
 * Stores each value before drawing it, so a face built without that label still keeps it. Both
 * life setters redraw from the stored pair, since the bar needs the life and its maximum together.
 */
#include "ui/hud/UITargetFace.h"

#include "ui/hud/HudLifeBar.h"

namespace game {

void UITargetFace::SetName(std::string name) {
  name_ = std::move(name);
  if (UIText_Name) UIText_Name->SetText(name_);
}

void UITargetFace::SetLevel(std::int32_t level) {
  level_ = level;
  if (UIText_Level) UIText_Level->SetText(std::to_string(level_));
}

void UITargetFace::SetHP(std::int64_t hp) {
  hp_ = hp;
  ShowLife(UIImage_HP.get(), UIText_HP.get(), hp_, hpMax_);
}

void UITargetFace::SetHPMax(std::int64_t max) {
  hpMax_ = max;
  ShowLife(UIImage_HP.get(), UIText_HP.get(), hp_, hpMax_);
}

void UITargetFace::OnEnable() { StartSequence(CheckTarget()); }

void UITargetFace::OnDisable() { ClearData(); }

engine::Sequence UITargetFace::CheckTarget() {
  while (true) {
    co_await engine::WaitForSeconds{checkInterval_};
    if (!TargetPresent()) {
      SetVisible(false);
      // The next show starts a fresh check through OnEnable.
      co_return;
    }
  }
}

}  // namespace game

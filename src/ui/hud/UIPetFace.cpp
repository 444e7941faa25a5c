#include "ui/hud/UIPetFace.h"

#include "shell/RBGlobal.h"
#include "ui/hud/HudLifeBar.h"

namespace game {

void UIPetFace::SetName(std::string name) {
  name_ = std::move(name);
  if (UIText_Name) UIText_Name->SetText(name_);
}

void UIPetFace::SetLevel(std::int32_t level) {
  level_ = level;
  if (UIText_Level) UIText_Level->SetText(std::to_string(level_));
}

void UIPetFace::SetHP(std::int64_t hp) {
  hp_ = hp;
  ShowLife(UIImage_HP.get(), UIText_HP.get(), hp_, hpMax_);
}

void UIPetFace::SetHPMax(std::int64_t max) {
  hpMax_ = max;
  ShowLife(UIImage_HP.get(), UIText_HP.get(), hp_, hpMax_);
}

void UIPetFace::OnEnable() { StartSequence(CheckTarget()); }

void UIPetFace::OnDisable() { data_ = nullptr; }

engine::Sequence UIPetFace::CheckTarget() {
  while (true) {
    co_await engine::WaitForSeconds{kCheckInterval};
    if (!data_ || !RBGlobal::FindSpriteByID(data_->id())) {
      SetVisible(false);
      co_return;
    }
  }
}

}  // namespace game

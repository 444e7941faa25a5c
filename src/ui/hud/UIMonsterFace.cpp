#include "ui/hud/UIMonsterFace.h"

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "ui/hud/HudLifeBar.h"

namespace game {

void UIMonsterFace::SetName(std::string name) {
  name_ = std::move(name);
  if (UIText_Name) UIText_Name->SetText(name_);
}

void UIMonsterFace::SetLevel(std::int32_t level) {
  level_ = level;
  if (UIText_Level) UIText_Level->SetText(std::to_string(level_));
}

void UIMonsterFace::SetElemental(Enum::Elemental element) {
  elemental_ = element;
  if (UIImage_Elemental) {
    const ElementData* record = Loader::Elements.Find(element);
    const bool shown = record && record->BigSprite;
    if (shown) UIImage_Elemental->sprite = engine::AssetHandle<engine::Sprite>(record->BigSprite);
    UIImage_Elemental->gameObject().SetActive(shown);
  }
  RefreshTaming();
}

void UIMonsterFace::SetThuPhuc(std::int64_t value) {
  thuPhuc_ = value;
  RefreshTaming();
}

void UIMonsterFace::RefreshTaming() {
  if (UIButton_ThuPhuc) UIButton_ThuPhuc->gameObject().SetActive(thuPhuc_ > 0);
}

void UIMonsterFace::SetHP(std::int64_t hp) {
  hp_ = hp;
  ShowLife(UIImage_HP.get(), UIText_HP.get(), hp_, hpMax_);
}

void UIMonsterFace::SetHPMax(std::int64_t max) {
  hpMax_ = max;
  ShowLife(UIImage_HP.get(), UIText_HP.get(), hp_, hpMax_);
}

void UIMonsterFace::Awake() {
  engine::Handle<UIMonsterFace> self(this);
  if (UIButton_ThuPhuc) UIButton_ThuPhuc->onClick.Subscribe([self] {
    if (!self) return;
    auto tame = self->ThuPhucPet;
    if (tame) tame(self->data_);
  });
  RefreshTaming();
}

void UIMonsterFace::OnEnable() { StartSequence(CheckTarget()); }

void UIMonsterFace::OnDisable() { data_ = nullptr; }

bool UIMonsterFace::TargetPresent() const {
  if (!Global::Data) return false;
  if (data_) return Global::Data->SystemMonsters.contains(data_->roleid());
  // A carriage comes without a record: it stays while the carriage list holds it.
  return Global::Data->TraderCarriages.contains(roleID_);
}

engine::Sequence UIMonsterFace::CheckTarget() {
  while (true) {
    co_await engine::WaitForSeconds{kCheckInterval};
    if (!TargetPresent()) {
      SetVisible(false);
      co_return;
    }
  }
}

}  // namespace game

/*
 * Shows a target's element and taming button, and tells whether that target still exists. The
 * stored record decides which table is asked: monsters have one, carriages don't.
 */
#include "ui/hud/UIMonsterFace.h"

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "shell/GData.h"
#include "shell/Global.h"

namespace game {

void UIMonsterFace::SetElemental(Enum::Elemental element) {
  elemental_ = element;
  if (UIImage_Elemental) {
    const ElementData* record = Loader::Elements.Find(element);
    const bool shown = record && record->BigSprite;
    // Assigned only when there is a picture; otherwise the image is hidden and its old sprite
    // doesn't show.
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

void UIMonsterFace::Awake() {
  engine::Handle<UIMonsterFace> self(this);
  if (UIButton_ThuPhuc) UIButton_ThuPhuc->onClick.Subscribe([self] {
    if (!self) return;
    // Copied, so the handler may replace ThuPhucPet while it runs.
    auto tame = self->ThuPhucPet;
    if (tame) tame(self->data_);
  });
  // The value starts at 0, so the button is hidden until SetThuPhuc gives a positive one.
  RefreshTaming();
}

bool UIMonsterFace::TargetPresent() const {
  if (!Global::Data) return false;
  if (data_) return Global::Data->SystemMonsters.contains(data_->roleid());
  // A carriage comes without a record: it stays while the carriage list holds it.
  return Global::Data->TraderCarriages.contains(roleID_);
}

}  // namespace game

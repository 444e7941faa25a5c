#include "ui/hud/UIOtherRoleFace.h"

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "engine/Button.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "ui/hud/HudLifeBar.h"

namespace game {

void UIOtherRoleFace::SetName(std::string name) {
  name_ = std::move(name);
  if (UIText_Name) UIText_Name->SetText(name_);
}

void UIOtherRoleFace::SetLevel(std::int32_t level) {
  level_ = level;
  if (UIText_Level) UIText_Level->SetText(std::to_string(level_));
}

void UIOtherRoleFace::SetRoleID(std::int64_t id) {
  roleID_ = id;
  if (UIRoleAvarta) UIRoleAvarta->RoleID = static_cast<std::int32_t>(id);
}

void UIOtherRoleFace::SetRoleAvartaID(std::int32_t id) {
  roleAvartaID_ = id;
  if (UIRoleAvarta) UIRoleAvarta->SetAvartaID(id);
}

void UIOtherRoleFace::SetAvartaClickable(bool on) {
  avartaClickable_ = on;
  if (UIRoleAvarta && UIRoleAvarta->UIButton) UIRoleAvarta->UIButton->interactable = on;
}

void UIOtherRoleFace::SetHP(std::int64_t hp) {
  hp_ = hp;
  ShowLife(UIImage_HP.get(), UIText_HP.get(), hp_, hpMax_);
}

void UIOtherRoleFace::SetHPMax(std::int64_t max) {
  hpMax_ = max;
  ShowLife(UIImage_HP.get(), UIText_HP.get(), hp_, hpMax_);
}

void UIOtherRoleFace::SetFactionID(std::int32_t id) {
  factionID_ = id;
  const FactionXML* faction = Loader::Factions.Find(id);
  if (UIText_FactionName) UIText_FactionName->SetText(faction ? faction->Name : std::string());
  if (!UIImage_FactionElemental) return;
  // No faction, or one whose element has no picture: no element shown.
  const ElementData* element = faction && faction->ID != 0 ? Loader::Elements.Find(faction->Elemental) : nullptr;
  const bool shown = element && element->NormalSprite;
  if (shown) UIImage_FactionElemental->sprite = engine::AssetHandle<engine::Sprite>(element->NormalSprite);
  UIImage_FactionElemental->gameObject().SetActive(shown);
}

void UIOtherRoleFace::Awake() {
  engine::Handle<UIOtherRoleFace> self(this);
  if (UIRoleAvarta) UIRoleAvarta->Click = [self] {
    if (!self || !self->avartaClickable_) return;
    auto clicked = self->AvartaClicked;
    if (clicked) clicked();
  };
  SetAvartaClickable(avartaClickable_);
}

void UIOtherRoleFace::OnEnable() { StartSequence(CheckTarget()); }

void UIOtherRoleFace::OnDisable() { data_ = nullptr; }

bool UIOtherRoleFace::TargetPresent() const {
  if (!data_ || !Global::Data) return false;
  const std::int64_t id = data_->roleid();
  return Global::Data->OtherRoles.contains(id) || Global::Data->Bots.contains(id);
}

engine::Sequence UIOtherRoleFace::CheckTarget() {
  while (true) {
    co_await engine::WaitForSeconds{kCheckInterval};
    if (!TargetPresent()) {
      SetVisible(false);
      co_return;
    }
  }
}

}  // namespace game

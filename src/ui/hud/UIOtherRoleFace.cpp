/*
 * Each setter stores its value and passes it on to the widget that shows it, if the template has
 * one. Awake joins the portrait's click to AvartaClicked and applies the stored clickable flag.
 * TargetPresent tells whether the record's id is still among the other players or the bots.
 */
#include "ui/hud/UIOtherRoleFace.h"

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "engine/Button.h"
#include "shell/GData.h"
#include "shell/Global.h"

namespace game {

void UIOtherRoleFace::SetRoleID(std::int64_t id) {
  roleID_ = id;
  // The portrait takes a 32-bit id; roleID_ keeps all 64 bits.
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
    // The flag is checked here too, so a click is refused even where the portrait has no button to
    // disable.
    if (!self || !self->avartaClickable_) return;
    auto clicked = self->AvartaClicked;
    if (clicked) clicked();
  };
  // Brings the button in line with the flag, which is false unless it was set earlier.
  SetAvartaClickable(avartaClickable_);
}

bool UIOtherRoleFace::TargetPresent() const {
  // A face without a record counts as having lost its target.
  if (!data_ || !Global::Data) return false;
  const std::int64_t id = data_->roleid();
  return Global::Data->OtherRoles.contains(id) || Global::Data->Bots.contains(id);
}

}  // namespace game

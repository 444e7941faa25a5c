/*
 * Shows a role's portrait and keeps it listed with the shared portrait manager from Awake to
 * OnDestroy. The manager can be absent at either end, in which case that step is skipped.
 */
#include "ui/character/UIRoleAvarta.h"

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "ui/core/SpriteFromArchive.h"
#include "ui/core/UIRoleAvartaManager.h"

namespace game {

void UIRoleAvarta::Awake() {
  if (auto* manager = UIRoleAvartaManager::Instance()) manager->AddElement(this);
}

void UIRoleAvarta::OnDestroy() {
  if (auto* manager = UIRoleAvartaManager::Instance()) manager->RemoveElement(this);
}

void UIRoleAvarta::Start() {
  engine::Handle<UIRoleAvarta> self(this);
  if (UIButton) UIButton->onClick.Subscribe([self] {
    if (!self) return;
    // A copy is called, so the handler may replace Click or destroy the portrait.
    auto click = self->Click;
    if (click) click();
  });
}

void UIRoleAvarta::SetAvartaID(std::int32_t id) {
  // Stored before the lookup, so AvartaID reports the requested id even when no picture is found
  // for it.
  avartaID_ = id;
  const RoleAvartaXML* record = Loader::RoleAvartas.Find(id);
  if (!record || !UIImage_Avarta) return;
  UIImage_Avarta->Load(record->BundleDir, record->AtlasName, record->SpriteName);
}

}  // namespace game

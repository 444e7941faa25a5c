/*
 * Keeps the item slots and the preview's appearance record in step. A window starts from
 * EmptyPreview, calls Wear for each worn piece, which fills a slot and the record together, and
 * then passes the record to ShowPreview. The preview object is made once and reused until
 * DestroyPreview.
 */
#include "ui/character/RoleEquipView.h"

#include <memory>
#include <utility>

#include "data/Enum.h"
#include "engine/Camera.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "shell/NXBehaviour.h"
#include "shell/Object2DFactory.h"
#include "ui/core/UIItemBox.h"
#include "world/objects/CharacterPreview.h"

namespace game {

RoleDataMini RoleEquipView::EmptyPreview(std::int32_t roleID, std::int32_t roleSex) {
  RoleDataMini preview;
  preview.set_roleid(roleID);
  preview.set_rolesex(roleSex);
  // An unset protobuf number reads as 0, so the absence of a piece is written out as -1.
  for (auto set : {&RoleDataMini::set_armorid, &RoleDataMini::set_helmid, &RoleDataMini::set_weaponid,
                   &RoleDataMini::set_mantleid, &RoleDataMini::set_windid, &RoleDataMini::set_garmentid,
                   &RoleDataMini::set_outhatid, &RoleDataMini::set_trangsucid})
    (preview.*set)(-1);
  preview.set_weaponenhancelevel(0);
  return preview;
}

void RoleEquipView::Clear() {
  for (engine::Handle<UIItemBox>& slot : Slots)
    if (slot) slot->SetData(nullptr);
}

// The slot gets its own copy of the item. The record is updated even if the slot's handle is
// empty; positions without a case, such as 2, change the slot alone.
void RoleEquipView::Wear(std::size_t index, const GoodsData& item, RoleDataMini& preview) {
  if (index >= kSlotCount) return;
  if (UIItemBox* slot = Slots[index].get()) slot->SetData(std::make_shared<GoodsData>(item));
  const std::int32_t id = item.goodsid();
  switch (static_cast<int>(index)) {
    case Hat: preview.set_helmid(id); break;
    case Armor: preview.set_armorid(id); break;
    case Weapon:
      preview.set_weaponid(id);
      preview.set_weaponenhancelevel(item.forge_level());
      preview.set_weaponseries(item.series());
      break;
    case Coat: preview.set_mantleid(id); break;
    case Wind: preview.set_windid(id); break;
    case Garment: preview.set_garmentid(id); break;
    case Outhat: preview.set_outhatid(id); break;
    case TrangSuc: preview.set_trangsucid(id); break;
    default: break;
  }
}

void RoleEquipView::ShowPreview(NXBehaviour& owner, RoleDataMini record) {
  if (!characterPreview) characterPreview = Object2DFactory::MakeRolePreview();
  CharacterPreview* preview = characterPreview.get();
  if (!preview) return;
  preview->Data = std::move(record);
  preview->UpdateRoleData();
  preview->SetDirection(Enum::Direction::DOWN);
  // The callback holds a plain pointer to this view and uses the window's handle to tell whether
  // it still exists, so owner must be the window that contains the view.
  engine::Handle<NXBehaviour> window(&owner);
  engine::Handle<CharacterPreview> shown(preview);
  preview->OnStart = [this, window, shown] {
    if (window && shown) PreviewCamera = shown->ReferenceCamera;
  };
  // A reused preview may have its camera already, so it is taken at once instead of waiting for
  // the start.
  if (preview->ReferenceCamera) PreviewCamera = preview->ReferenceCamera;
  preview->ResumeCurrentAction();
}

CharacterPreview* RoleEquipView::Preview() const { return characterPreview.get(); }

void RoleEquipView::DestroyPreview() {
  if (CharacterPreview* preview = characterPreview.get()) engine::Destroy(&preview->gameObject());
  // With the handle cleared, the next ShowPreview makes a new preview.
  characterPreview = nullptr;
}

}  // namespace game

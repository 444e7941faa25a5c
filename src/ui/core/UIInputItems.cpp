/*
 * Runs the boxes in which items from the bag are placed into slots and confirmed. Start builds the
 * slots from a template and wires the buttons; a clicked bag item opens a tooltip whose button
 * calls the virtual PutOn, and a clicked slot opens one that empties it. The slots themselves hold
 * the placed items, and PlacedMaterials reads them when Confirm runs. The equipment box overrides
 * Start, PutOn and Confirm to add its own slot and checks.
 */
#include "ui/core/UIInputItems.h"

#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/RBGlobal.h"
#include "ui/core/UIItemBox.h"

namespace game {

void UIInputItems::SetTitle(std::string text) {
  if (UIText_Title) UIText_Title->SetText(std::move(text));
}

void UIInputItems::SetDescription(std::string text) {
  if (UIText_Description) UIText_Description->SetText(std::move(text));
}

void UIInputItems::SetOtherDetail(std::string text) {
  if (UIText_OtherDetail) UIText_OtherDetail->SetText(std::move(text));
}

// Returns an empty handle, after logging, when the template is missing or carries no UIItemBox; an
// object made without one is destroyed rather than left under the parent.
engine::Handle<UIItemBox> UIInputItems::MakeSlot(engine::SceneObject* parent) {
  engine::SceneObject* object = engine::Templates::Instantiate(ItemTemplate, parent);
  auto* slot = object ? object->GetComponent<UIItemBox>() : nullptr;
  if (!slot) {
    if (object) engine::Destroy(object);
    engine::Log::Error("input box slot template '" + ItemTemplate + "' is missing or has no item slot");
    return {};
  }
  object->SetActive(true);
  slot->SetData(nullptr);
  engine::Handle<UIInputItems> self(this);
  engine::Handle<UIItemBox> held(slot);
  // Captures handles instead of pointers, so a click that outlives the box or the slot does
  // nothing.
  slot->Click = [self, held] {
    if (self && held) self->OpenSlotTooltip(*held);
  };
  return engine::Handle<UIItemBox>(slot);
}

void UIInputItems::Start() {
  engine::Handle<UIInputItems> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    // Called through a copy, because the handler may destroy the box and with it the member being
    // run.
    auto close = self->Close;
    if (close) close();
  });
  if (UIButton_OK) UIButton_OK->onClick.Subscribe([self] {
    if (self) self->DoOK();
  });
  for (int i = 0; i < MaterialCount; ++i) {
    engine::Handle<UIItemBox> slot = MakeSlot(UIList_Materials.get());
    // The same template would fail again, so the loop stops after one error instead of logging
    // fifteen.
    if (!slot) break;
    materials_.push_back(slot);
  }
  StartSequence(RebuildLater());
}

engine::Sequence UIInputItems::RebuildLater() {
  co_await engine::NextFrame{};
  // Tested after the wait, since the list may be gone by the next frame.
  if (UIList_Materials)
    if (auto* layout = UIList_Materials->GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

void UIInputItems::OnBagItemClick(const ItemPtr& item) {
  if (!item) return;
  engine::Handle<UIInputItems> self(this);
  RBGlobal::ShowItemInfo(item, {{"Đặt lên", [self, item] {
                                   // The tooltip closes only when the item was placed; a refusal
                                   // leaves it open.
                                   if (self && self->PutOn(item)) RBGlobal::CloseItemInfo();
                                 }}});
}

void UIInputItems::OpenSlotTooltip(UIItemBox& slot) {
  ItemPtr item = slot.Data();
  if (!item) return;
  engine::Handle<UIItemBox> held(&slot);
  RBGlobal::ShowItemInfo(item, {{"Tháo xuống", [held] {
                                   if (held) held->SetData(nullptr);
                                   RBGlobal::CloseItemInfo();
                                 }}});
}

bool UIInputItems::PutIntoFreeMaterialSlot(const ItemPtr& item, const char* refusal) {
  for (auto& slot : materials_) {
    // Takes the first free slot in list order, so with all fifteen filled and index 3 emptied, the
    // next item goes to index 3.
    if (slot && !slot->Data()) {
      slot->SetData(item);
      return true;
    }
  }
  // Reached also when no slot could be made.
  RBGlobal::AddNotification(refusal);
  return false;
}

bool UIInputItems::PutOn(const ItemPtr& item) {
  return PutIntoFreeMaterialSlot(item, "Số lượng vật phẩm đặt vào đã tối đa, không thể đặt thêm!");
}

UIInputItems::ItemList UIInputItems::PlacedMaterials() const {
  ItemList placed;
  for (const auto& slot : materials_)
    if (slot && slot->Data()) placed.push_back(slot->Data());
  return placed;
}

// Confirm is virtual, so the equipment box applies its own checks for the same button.
void UIInputItems::DoOK() { Confirm(); }

void UIInputItems::Confirm() {
  ItemList placed = PlacedMaterials();
  // With nothing placed the box stays open and neither callback runs.
  if (placed.empty()) {
    RBGlobal::AddNotification("Chưa đặt vào vật phẩm!");
    return;
  }
  auto ok = OK;
  // OK runs before Close, and Close runs even when no OK handler is set.
  if (ok) ok(placed);
  auto close = Close;
  if (close) close();
}

// The base builds the material slots first; the equipment slot then goes under its frame, or under
// the box itself when there is no frame.
void UIInputEquipAndMaterials::Start() {
  UIInputItems::Start();
  equip_ = MakeSlot(UIFrame_Equip ? UIFrame_Equip.get() : &gameObject());
}

bool UIInputEquipAndMaterials::PutOn(const ItemPtr& item) {
  // Equipment goes to the equipment slot alone, never to a material slot. The item is not null
  // here, as OnBagItemClick returns early on null.
  if (RBGlobal::IsEquip(item->goodsid())) {
    if (equip_ && equip_->Data()) {
      RBGlobal::AddNotification("Hãy gỡ trang bị hiện tại xuống trước!");
      return false;
    }
    if (!equip_) return false;
    equip_->SetData(item);
    return true;
  }
  return PutIntoFreeMaterialSlot(item, "Số lượng nguyên liệu đặt vào đã tối đa, không thể đặt thêm!");
}

void UIInputEquipAndMaterials::Confirm() {
  if (!equip_ || !equip_->Data()) {
    RBGlobal::AddNotification("Hãy đặt vào trang bị!");
    return;
  }
  ItemList placed = PlacedMaterials();
  // Without the flag, OK may receive an empty material list.
  if (MustIncludeMaterials && placed.empty()) {
    RBGlobal::AddNotification("Chưa đặt vào vật phẩm!");
    return;
  }
  // This is the two-argument OK of this class; it hides the base member of that name, which is not
  // called here.
  auto ok = OK;
  if (ok) ok(equip_->Data(), placed);
  auto close = Close;
  if (close) close();
}

}  // namespace game

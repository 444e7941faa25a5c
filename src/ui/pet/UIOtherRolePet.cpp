/*
 * Shows another player's companions from one record, without any way to change them. SetData
 * stores the record and Refresh rebuilds the equipment and the rows; selecting a row leads through
 * its Select callback to ShowPet, which fills the labels, skill cells, stars and preview. Refresh
 * works from the stored record, while the details come from the copy each row keeps. A missing
 * record closes the window through the Close callback.
 */
#include "ui/pet/UIOtherRolePet.h"

#include <memory>
#include <string>
#include <utility>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "engine/SceneObject.h"
#include "shell/RBGlobal.h"
#include "ui/core/UIItemBox.h"
#include "ui/core/WindowRows.h"
#include "ui/pet/PetListLayout.h"

namespace game {

namespace {
// Like the text helper below, skips a label that is not bound, so callers need no check of their
// own.
void SetOtherPetNumber(const engine::Handle<engine::Label>& label, std::int64_t value) {
  if (label) label->SetText(std::to_string(value));
}
void SetOtherPetText(const engine::Handle<engine::Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}
std::string OtherPetOutOf(std::int64_t value, std::int64_t most) {
  return std::to_string(value) + "/" + std::to_string(most);
}
}  // namespace

// Gives null both for a position without a slot and for a slot whose box is not there.
UIItemBox* UIOtherRolePet::SlotAt(int position) const {
  const std::optional<std::size_t> slot = PetSlotOf(position, false);
  return slot ? equips.Slots[*slot].get() : nullptr;
}

void UIOtherRolePet::SetData(std::optional<OtherRolePetData> data) {
  data_ = std::move(data);
  Refresh();
}

std::vector<UIOtherRolePet_PetInfo*> UIOtherRolePet::Rows() const { return LiveWindowRows(rows_); }
std::vector<UIOtherRolePet_SkillInfo*> UIOtherRolePet::Skills() const { return LiveWindowRows(skills_); }

void UIOtherRolePet::Start() {
  engine::Handle<UIOtherRolePet> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    // The callback is copied before it runs, so a handler that replaces Close or destroys the
    // window does not destroy the function being executed.
    if (!self) return;
    if (auto raise = self->Close) raise();
  });
  for (const engine::Handle<UIItemBox>& slot : equips.Slots) {
    if (!slot) continue;
    // The click holds the box and not its item, so it shows whatever the slot contains at that
    // moment, even after a later Refresh has filled it anew. An empty slot does nothing.
    engine::Handle<UIItemBox> box = slot;
    slot->Click = [box] {
      if (box && box->Data()) RBGlobal::ShowItemInfo(box->Data());
    };
  }
}

void UIOtherRolePet::OnDestroy() { petPreview.Destroy(); }

// Without a record it returns right after raising Close and leaves the rows and labels as they
// were.
void UIOtherRolePet::Refresh() {
  if (!data_) {
    if (auto raise = Close) raise();
    return;
  }
  SetOtherPetText(UIText_Title, "Đồng Hành của " + data_->rolename());
  // Another player's worn set is always the main one.
  equips.Fill(data_->petequips(), false, true);
  // The loop below tells the first row by rows_ being empty, so the old rows have to go before it
  // starts.
  DropWindowRows(rows_);
  DropWindowRows(skills_);
  // With no companions no row gets selected, and these blank details are what stays on screen.
  ClearDetails();
  engine::Handle<UIOtherRolePet> self(this);
  for (const PetData& pet : data_->pets()) {
    auto* row = AddWindowRow<UIOtherRolePet_PetInfo>(transformPetList.get(), "other player's companion");
    if (!row) continue;
    row->SetData(pet);
    engine::Handle<UIOtherRolePet_PetInfo> shown(row);
    // The row's own copy: the record may be replaced while the row is still live.
    row->Select = [self, shown] {
      if (self && shown) self->ShowPet(shown->Data());
    };
    // Select is set before this, so the selection can already reach ShowPet. If a row could not be
    // made, rows_ is still empty and the next one made is activated instead.
    if (rows_.empty()) row->SetActive(true);
    rows_.emplace_back(row);
  }
  // ShowPet lays out the skill list as well, but it does not run for an empty roster, so both
  // lists are laid out here.
  StartSequence(RelayOutPetListLater(transformPetList, 3));
  StartSequence(RelayOutPetListLater(transformSkillList, 3));
}

void UIOtherRolePet::ClearDetails() {
  petPreview.Hide();
  SetOtherPetText(UIText_PetResName, "Chưa xuất chiến");
  for (const auto* label :
       {&UIText_PetType, &UIText_PetName, &UIText_PetLevel, &UIText_PetExp, &UIText_PetHP, &UIText_PetEnlightenment,
        &UIText_Joyful, &UIText_Life, &UIText_Str, &UIText_Dex, &UIText_Sta, &UIText_Int, &UIText_RemainPoints,
        &UIText_PAtk, &UIText_MAtk, &UIText_Hit, &UIText_Dodge, &UIText_AtkSpeed, &UIText_CastSpeed, &UIText_Def,
        &UIText_PoisonRes, &UIText_IceRes, &UIText_FireRes, &UIText_LightningRes})
    SetOtherPetText(*label, "");
  if (UISlider_PetExp) UISlider_PetExp->SetValue(0);
  if (UISlider_PetHP) UISlider_PetHP->SetValue(0);
}

void UIOtherRolePet::ShowPet(const PetData& pet) {
  // A resource id missing from the catalogue still shows the companion, with fallback texts for
  // the template name and the type.
  const PetDataXML* record = Loader::ListPets.Find(pet.resid());
  SetOtherPetText(UIText_PetResName, record ? record->Name : "Chưa cập nhật");
  SetOtherPetText(UIText_PetType, record ? record->TypeDesc : "Không rõ");
  SetOtherPetText(UIText_PetName, pet.name());
  SetOtherPetNumber(UIText_PetLevel, pet.level());
  ShowPetBar(PetExperience(pet), UIText_PetExp.get(), UISlider_PetExp.get());
  ShowPetBar(PetHealth(pet.hp(), pet.maxhp()), UIText_PetHP.get(), UISlider_PetHP.get());
  SetOtherPetNumber(UIText_PetEnlightenment, pet.enlightenment());
  // Without the configuration the maximum reads 0, so a joy of 40 shows as "40/0".
  const auto& config = Loader::PetConfig;
  SetOtherPetText(UIText_Joyful, OtherPetOutOf(pet.joyful(), config ? config->MaxJoy : 0));
  SetOtherPetText(UIText_Life, OtherPetOutOf(pet.life(), config ? config->MaxLife : 0));
  SetOtherPetNumber(UIText_Str, pet.str());
  SetOtherPetNumber(UIText_Dex, pet.dex());
  SetOtherPetNumber(UIText_Sta, pet.sta());
  SetOtherPetNumber(UIText_Int, pet.int_());
  SetOtherPetNumber(UIText_RemainPoints, pet.remainpoints());
  SetOtherPetNumber(UIText_PAtk, pet.patk());
  SetOtherPetNumber(UIText_MAtk, pet.matk());
  SetOtherPetNumber(UIText_Hit, pet.hit());
  SetOtherPetNumber(UIText_Dodge, pet.dodge());
  SetOtherPetNumber(UIText_AtkSpeed, pet.atkspeed());
  SetOtherPetNumber(UIText_CastSpeed, pet.castspeed());
  SetOtherPetNumber(UIText_Def, pet.pdef());
  SetOtherPetNumber(UIText_PoisonRes, pet.poisonres());
  SetOtherPetNumber(UIText_IceRes, pet.iceres());
  SetOtherPetNumber(UIText_FireRes, pet.fireres());
  SetOtherPetNumber(UIText_LightningRes, pet.lightningres());

  DropWindowRows(skills_);
  std::int64_t total = 0;
  // Only skills the catalogue knows get a cell and count.
  for (const auto& [id, level] : PetSkillsInOrder(pet)) {
    if (!Loader::Skills.Contains(id)) continue;
    if (auto* cell =
            AddWindowRow<UIOtherRolePet_SkillInfo>(transformSkillList.get(), kPetSkillCellTemplate, "companion skill")) {
      cell->SetSkill(id, level);
      skills_.emplace_back(cell);
    }
    // Added even when no cell could be made, so the stars depend on the skills alone. Known skills
    // at levels 3 and 5 beside an unknown one at level 4 give 8.
    total += level;
  }
  StartSequence(RelayOutPetListLater(transformSkillList, 3));
  const PetStarRating rating = PetStars(total);
  TotalStar = rating.TotalStar;
  EquipStarColor = rating.EquipStarColor;
  DrawPetStars(transformStarList.get(), rating, stars);
  StartSequence(RelayOutPetListLater(transformStarList, 1));
  petPreview.Show(*this, pet);
}

}  // namespace game

/*
 * Draws one companion into the labels, skill cells, star icons and preview of a window. SetData
 * replaces the held record and runs Refresh, which first looks the template up by the companion's
 * resid. Without a match it raises Close and leaves what was drawn before; with one it rebuilds
 * the cells, rates the summed skill levels and fills the labels. Close must be bound before
 * SetData for that exit to work, since an unset callback is skipped.
 */
#include "ui/pet/UIPetInfo.h"

#include <string>
#include <utility>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "engine/SceneObject.h"
#include "ui/core/WindowRows.h"
#include "ui/pet/PetListLayout.h"

namespace game {

namespace {
void SetPetInfoNumber(const engine::Handle<engine::Label>& label, std::int64_t value) {
  if (label) label->SetText(std::to_string(value));
}
}  // namespace

void UIPetInfo::SetData(std::optional<PetData> data) {
  data_ = std::move(data);
  Refresh();
}

std::vector<UIPetInfo_Skill*> UIPetInfo::Skills() const { return LiveWindowRows(skills_); }

void UIPetInfo::Start() {
  // The click holds a handle, not a bare this, so a click after the window is gone does nothing.
  engine::Handle<UIPetInfo> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    // Raised through a local copy, so the callable outlives the call even if closing destroys this
    // window.
    if (auto raise = self->Close) raise();
  });
}

void UIPetInfo::OnDestroy() { petPreview.Destroy(); }

void UIPetInfo::Refresh() {
  const PetDataXML* record = data_ ? Loader::ListPets.Find(data_->resid()) : nullptr;
  if (!record) {
    if (auto raise = Close) raise();
    return;
  }
  // A found record implies data_ holds a value, so the dereference needs no second check.
  const PetData& pet = *data_;
  DropWindowRows(skills_);
  std::int64_t total = 0;
  // Every skill gets a cell and counts, whether the catalogue knows it or not.
  for (const auto& [id, level] : PetSkillsInOrder(pet)) {
    if (auto* cell = AddWindowRow<UIPetInfo_Skill>(transformSkillList.get(), kPetSkillCellTemplate, "companion skill")) {
      cell->SetSkill(id, level);
      skills_.emplace_back(cell);
    }
    // Added outside the cell check, so the rating stays right even when a cell could not be made.
    total += level;
  }
  StartSequence(RelayOutPetListLater(transformSkillList, 1));
  const PetStarRating rating = PetStars(total);
  TotalStar = rating.TotalStar;
  EquipStarColor = rating.EquipStarColor;
  DrawPetStars(transformStarList.get(), rating, stars);
  StartSequence(RelayOutPetListLater(transformStarList, 1));

  if (UIText_ResName) UIText_ResName->SetText(record->Name);
  if (UIText_Type) UIText_Type->SetText(record->TypeDesc);
  if (UIText_Name) UIText_Name->SetText(pet.name());
  SetPetInfoNumber(UIText_Level, pet.level());
  SetPetInfoNumber(UIText_Joyful, pet.joyful());
  SetPetInfoNumber(UIText_Life, pet.life());
  SetPetInfoNumber(UIText_Enlightenment, pet.enlightenment());
  SetPetInfoNumber(UIText_Str, pet.str());
  SetPetInfoNumber(UIText_Dex, pet.dex());
  SetPetInfoNumber(UIText_Sta, pet.sta());
  SetPetInfoNumber(UIText_Int, pet.int_());
  SetPetInfoNumber(UIText_RemainPoints, pet.remainpoints());
  SetPetInfoNumber(UIText_PAtk, pet.patk());
  SetPetInfoNumber(UIText_MAtk, pet.matk());
  SetPetInfoNumber(UIText_Hit, pet.hit());
  SetPetInfoNumber(UIText_Dodge, pet.dodge());
  SetPetInfoNumber(UIText_AtkSpeed, pet.atkspeed());
  SetPetInfoNumber(UIText_CastSpeed, pet.castspeed());
  SetPetInfoNumber(UIText_PDef, pet.pdef());
  SetPetInfoNumber(UIText_PoisonRes, pet.poisonres());
  SetPetInfoNumber(UIText_IceRes, pet.iceres());
  SetPetInfoNumber(UIText_FireRes, pet.fireres());
  SetPetInfoNumber(UIText_LightningRes, pet.lightningres());
  petPreview.Show(*this, pet);
}

}  // namespace game

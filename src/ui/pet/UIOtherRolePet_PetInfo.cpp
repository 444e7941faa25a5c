/*
 * Holds one companion of another player's list, draws its names and worth when the data is set,
 * and passes a selection on through Select.
 */
#include "ui/pet/UIOtherRolePet_PetInfo.h"

#include <string>
#include <utility>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "engine/SceneObject.h"
#include "ui/core/UIToggleSprite.h"

namespace game {

// A skill unknown to the catalogue counts towards the number of skills but adds no levels. Level
// 10 with five skills whose known levels sum to 9 gives a base of 5000 and (9 / 36 + 1) x 5000 x
// 0.4164 = 2602.5, returned as 2602.
std::int64_t UIOtherRolePet_PetInfo::Worth(const PetData& pet) {
  const std::size_t count = pet.skills().size();
  std::int64_t known = 0;
  for (const auto& [id, level] : pet.skills())
    if (Loader::Skills.Contains(id)) known += level;
  const std::int64_t full = static_cast<std::int64_t>(pet.level()) * 1000;
  // These are whole-number divisions: level 2 with three skills gives 2000 / 3 = 666.
  const std::int64_t base = count >= 6 ? full : count >= 4 ? full / 2 : full / 3;
  // Real division: the figure grows with every level, not per 36.
  return static_cast<std::int64_t>((static_cast<double>(known) / 36.0 + 1.0) * static_cast<double>(base) * 0.4164);
}

void UIOtherRolePet_PetInfo::SetData(PetData data) {
  data_ = std::move(data);
  const PetDataXML* record = Loader::ListPets.Find(data_.resid());
  if (UIText_PetResName) UIText_PetResName->SetText(record ? record->Name : "Chưa cập nhật");
  if (UIText_PetName) UIText_PetName->SetText(data_.name());
  if (UIText_TaiPhu) UIText_TaiPhu->SetText(std::to_string(Worth(data_)));
}

bool UIOtherRolePet_PetInfo::Active() const { return UIToggle && UIToggle->Active(); }

void UIOtherRolePet_PetInfo::SetActive(bool on) {
  if (UIToggle) UIToggle->SetActive(on);
}

void UIOtherRolePet_PetInfo::Start() {
  engine::Handle<UIOtherRolePet_PetInfo> self(this);
  if (UIToggle) UIToggle->OnSelected = [self](bool on) {
    // Being switched off is ignored, so a change of row runs Select for the new one alone.
    if (!self || !on) return;
    if (auto select = self->Select) select();
  };
}

}  // namespace game

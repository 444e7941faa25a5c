/*
 * Draws one companion row from the PetData it holds. SetData stores a new record and draws at
 * once; Start then launches a timer that draws again each second, so a change in the role's
 * current companion shows without a new SetData. Picking the row reports through the Select
 * callback. Widgets are checked before use, so a template lacking one still works.
 */
#include "ui/pet/UIPet_PetChanNguyenInfo.h"

#include <string>
#include <utility>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "data/SkillData.h"
#include "engine/SceneObject.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "ui/core/UIToggleSprite.h"
#include "ui/pet/UIChanNguyen.h"

namespace game {

namespace {
void ShowChanNguyenPart(const engine::Handle<engine::Image>& image, bool on) {
  if (image) image->gameObject().SetActive(on);
}
}  // namespace

// Counts skill entries whether or not the catalogue knows them. Level 1 with 6 skills gives 1000,
// with 5 gives 500; the cast widens before multiplying.
std::int64_t UIPet_PetChanNguyenInfo::Worth(const PetData& pet) {
  const std::int64_t full = static_cast<std::int64_t>(pet.level()) * 1000;
  return pet.skills().size() >= 6 ? full : full / 2;
}

void UIPet_PetChanNguyenInfo::SetData(PetData data) {
  data_ = std::move(data);
  Refresh();
}

bool UIPet_PetChanNguyenInfo::Active() const { return UIToggle && UIToggle->Active(); }

void UIPet_PetChanNguyenInfo::SetActive(bool on) {
  if (UIToggle) UIToggle->SetActive(on);
}

void UIPet_PetChanNguyenInfo::Start() {
  engine::Handle<UIPet_PetChanNguyenInfo> self(this);
  // The handle turns empty once the row is destroyed, so a late toggle event does nothing.
  if (UIToggle) UIToggle->OnSelected = [self](bool on) {
    if (!self || !on) return;
    // Calls a copy, so the callback may replace Select or close the row while it runs.
    if (auto select = self->Select) select();
  };
  StartSequence(RefreshEverySecond());
}

engine::Sequence UIPet_PetChanNguyenInfo::RefreshEverySecond() {
  for (;;) {
    // Waits first: the first timed redraw comes a second after the start.
    co_await engine::WaitForSeconds{1.0f};
    Refresh();
  }
}

void UIPet_PetChanNguyenInfo::Refresh() {
  // Only a companion below level 2 can be condensed, so only such rows can be picked.
  if (data_.level() >= 2) {
    if (UIText_PetResName) UIText_PetResName->gameObject().SetActive(false);
    if (UIToggle) UIToggle->gameObject().SetActive(false);
    if (UIText_NguHanh) UIText_NguHanh->gameObject().SetActive(false);
    return;
  }
  if (UIText_TaiPhu) UIText_TaiPhu->SetText(std::to_string(Worth(data_)));
  for (const auto& [id, level] : data_.skills()) {
    // Ids outside the catalogue are skipped and leave the frame, effect and element text as they
    // were.
    if (!Loader::Skills.Contains(id)) continue;
    const bool gold = id == UIChanNguyen::kGoldElementSkill;
    ShowChanNguyenPart(UIImage_KhungVang, gold);
    ShowChanNguyenPart(UIImage_EffectVang, gold);
    ShowChanNguyenPart(UIImage_KhungTim, !gold);
    ShowChanNguyenPart(UIImage_EffectTim, !gold);
    if (const UIChanNguyen::Element* element = UIChanNguyen::ElementOf(id))
      if (UIText_NguHanh) UIText_NguHanh->SetText(element->label);
  }
  if (UIText_PetName) UIText_PetName->SetText(data_.name());
  const PetDataXML* record = Loader::ListPets.Find(data_.resid());
  if (UIText_PetResName) UIText_PetResName->SetText(record ? record->Name : "Chưa cập nhật");
  std::shared_ptr<RoleData> role = GData::RoleData();
  // Without a role record the companion counts as resting.
  const bool out = role && role->currentpetid() == data_.id();
  if (UIText_Status)
    UIText_Status->SetText(out ? "<color=green>[Xuất chiến]</color>" : "<color=purple>[Nghỉ ngơi]</color>");
}

}  // namespace game

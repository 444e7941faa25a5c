/*
 * Five times a second the role's current companion is looked up in the scene's table, and its
 * level, name and life are drawn.
 */
#include "ui/hud/UIPetPart.h"

#include <memory>
#include <string>

#include "data/Enum.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "ui/hud/HudLifeBar.h"

namespace game {

// Deactivating the part stops its sequences, so the refresh starts again whenever it is shown.
void UIPetPart::OnEnable() { StartSequence(RefreshLoop()); }

engine::Sequence UIPetPart::RefreshLoop() {
  while (true) {
    Refresh();
    co_await engine::WaitForSeconds{kRefreshInterval};
  }
}

void UIPetPart::Refresh() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  std::shared_ptr<PetDataMini> pet;
  if (role && role->currentpetid() != -1 && Global::Data) {
    // The role stores the bare companion id, with -1 for none, while the table is keyed by object
    // id, which is that id plus the Pet base.
    const std::int64_t id = static_cast<std::int64_t>(role->currentpetid()) + static_cast<std::int64_t>(Enum::ObjectBaseID::Pet);
    auto it = Global::Data->SystemPets.find(id);
    if (it != Global::Data->SystemPets.end()) pet = it->second;
  }
  // Only the inner panel is hidden; hiding the whole part would stop the loop that has to bring it
  // back.
  if (UIPanel) UIPanel->SetActive(pet != nullptr);
  if (!pet) return;
  if (UIText_Level) UIText_Level->SetText(std::to_string(pet->level()));
  if (UIText_Name) UIText_Name->SetText(pet->name());
  ShowLife(UIImage_HP.get(), UIText_HP.get(), pet->hp(), pet->maxhp());
}

}  // namespace game

/*
 * Fills the portrait list once at start with the records that match the role's sex, then passes a
 * pick or a close on to the owner's callbacks. It neither closes itself nor sends anything.
 */
#include "ui/character/UISelectAvarta.h"

#include <memory>

#include "data/ContentRecords.h"
#include "data/Loader.h"
#include "engine/LayoutGroup.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "ui/character/UIRoleAvarta.h"
#include "ui/core/WindowRows.h"

namespace game {

void UISelectAvarta::Start() {
  engine::Handle<UISelectAvarta> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    // Copied before the call, so that the running function outlives a chooser destroyed by its
    // owner inside it.
    if (auto raise = self->Close) raise();
  });
  std::shared_ptr<RoleData> role = GData::RoleData();
  // Without role data the list falls back to sex 0.
  const int sex = role ? role->rolesex() : 0;
  for (const auto& [key, record] : Loader::RoleAvartas) {
    if (record.Sex != sex) continue;
    auto* portrait = AddWindowRow<UIRoleAvarta>(transformAvartaList.get(), "portrait");
    if (!portrait) break;
    portrait->SetAvartaID(record.ID);
    const std::int32_t id = record.ID;
    portrait->Click = [self, id] {
      if (!self) return;
      if (auto raise = self->AvartaSelected) raise(id);
    };
    portraits_.emplace_back(portrait);
  }
  StartSequence(RebuildLater(transformAvartaList));
}

std::vector<UIRoleAvarta*> UISelectAvarta::Portraits() const { return LiveWindowRows(portraits_); }

engine::Sequence UISelectAvarta::RebuildLater(engine::Handle<engine::SceneObject> list) {
  co_await engine::NextFrame{};
  // The window may have been closed during the frame waited.
  if (!list) co_return;
  if (auto* layout = list->GetComponent<engine::LayoutGroup>()) layout->ForceRebuild();
}

}  // namespace game

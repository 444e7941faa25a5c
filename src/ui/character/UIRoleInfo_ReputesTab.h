#pragma once

#include <vector>

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Sequence.h"
#include "shell/NXBehaviour.h"

namespace game {

class UIRoleInfo_ReputesTab_ReputeCategory;
class UIRoleInfo_ReputesTab_ReputeCategory_Item;

// The character window's repute tab: each camp of the game data with the role's reputes in it.
class UIRoleInfo_ReputesTab : public NXBehaviour {
 public:
  engine::Handle<engine::SceneObject> UITransform_List;

  // Rebuilds every row; also each time the tab is shown.
  void Refresh();

  // The list's rows in order: a camp's heading, then its reputes.
  std::vector<NXBehaviour*> Rows() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Sequence RebuildLater(engine::Handle<engine::SceneObject> list);
  std::vector<engine::Handle<NXBehaviour>> rows_;
};

}  // namespace game

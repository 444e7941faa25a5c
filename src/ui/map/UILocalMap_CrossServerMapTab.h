#pragma once

#include <functional>
#include <string>

#include "data/MapRecords.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "shell/NXBehaviour.h"

namespace game {

// The maps of the cross-server world; a tap sends the player to the NPC that leads there.
class UILocalMap_CrossServerMapTab : public NXBehaviour {
 public:
  static constexpr int kMapFontSize = 34;

  // Set in the template.
  engine::Handle<engine::SceneObject> UI_MarkerRoot;
  std::string MapTemplate;

  // Travel to an NPC: its map code and template id.
  std::function<void(int, int)> GoToNPC;

  void LoadCrossServerMap();
  void AddMap(const CrossServerMapXML::MapInfo& map);
  void Clear();

 protected:
  void OnEnable() override { LoadCrossServerMap(); }
  void OnDisable() override { Clear(); }
};

}  // namespace game

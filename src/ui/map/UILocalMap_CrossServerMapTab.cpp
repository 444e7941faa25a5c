/*
 * Fills a marker root from Loader::CrossServerMap whenever the tab is enabled and empties it on
 * disable; a marker's button passes its NPC's map code and id to GoToNPC.
 */
#include "ui/map/UILocalMap_CrossServerMapTab.h"

#include "data/Loader.h"
#include "engine/Scene.h"
#include "ui/map/MapParts.h"
#include "ui/map/UILocalMap_WorldMapTab.h"

namespace game {

void UILocalMap_CrossServerMapTab::Clear() { DestroyMapParts(UI_MarkerRoot.get()); }

void UILocalMap_CrossServerMapTab::LoadCrossServerMap() {
  // Cleared first, so a repeated load does not double the markers.
  Clear();
  const std::shared_ptr<CrossServerMapXML> data = Loader::CrossServerMap;
  if (!data) return;
  for (const CrossServerMapXML::MapInfo& map : data->Maps) AddMap(map);
}

void UILocalMap_CrossServerMapTab::AddMap(const CrossServerMapXML::MapInfo& map) {
  UILocalMap_MapMarker* marker = MakeMapMarker(MapTemplate, UI_MarkerRoot.get(), map.IconPosX, map.IconPosY, map.MapName);
  if (!marker) return;
  ApplyPlaceType(marker->UIText_Name.get(), map.Type, kMapFontSize);
  marker->SetIcon(map.IconName);
  // A marker without a button still shows its name and icon.
  if (!marker->UIButton) return;
  engine::Handle<UILocalMap_CrossServerMapTab> self(this);
  // Copied out, since the click handler can outlive the map reference.
  const int mapCode = map.NPCMapCode, npcID = map.NPCID;
  marker->UIButton->onClick.Subscribe([self, mapCode, npcID] {
    if (!self) return;
    if (std::function<void(int, int)> go = self->GoToNPC) go(mapCode, npcID);
  });
}

}  // namespace game

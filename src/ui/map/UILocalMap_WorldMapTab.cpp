/*
 * Shows the world picture or one of its areas with markers on top. LoadWorldMap and LoadArea each
 * clear the markers, load a picture and add places; an area's button leads from the first to the
 * second, and a place's button announces the trip and calls GoToMap. The marker helpers near the
 * top also serve the cross-server tab, and the names of places and way ports come from
 * Loader::Maps.
 */
#include "ui/map/UILocalMap_WorldMapTab.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/Loader.h"
#include "engine/Scene.h"
#include "engine/RichText.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"
#include "ui/map/MapParts.h"

namespace game {

std::optional<engine::Color> PlaceTypeColor(WorldMapXML::PlaceType type) {
  switch (type) {
    case WorldMapXML::PlaceType::Village: return engine::ParseHtmlColor("#52ff33");
    case WorldMapXML::PlaceType::City: return engine::ParseHtmlColor("#33beff");
    case WorldMapXML::PlaceType::Faction: return engine::ParseHtmlColor("#ff66c4");
    case WorldMapXML::PlaceType::OutMap: return engine::ParseHtmlColor("#ffffff");
  }
  // A value outside the cases has no colour, which makes ApplyPlaceType leave the label as it is.
  return std::nullopt;
}

void ApplyPlaceType(engine::Label* label, WorldMapXML::PlaceType type, int fontSize) {
  const std::optional<engine::Color> color = PlaceTypeColor(type);
  if (!label || !color) return;
  label->color = *color;
  label->fontSize = fontSize;
}

namespace {

// Returns a pointer into the loaded table, not a copy; null means the table lacks the code.
const std::string* MapName(int code) {
  const Config::Map* map = Loader::Maps.Find(code);
  return map ? &map->Name : nullptr;
}

}  // namespace

void UILocalMap_MapMarker::SetIcon(const std::string& iconName) {
  if (!UIImage_Icon) return;
  UIImage_Icon->Load(UILocalMap_WorldMapTab::kIconArchive, UILocalMap_WorldMapTab::kIconSheet, iconName);
}

UILocalMap_MapMarker* MakeMapMarker(const std::string& kind, engine::SceneObject* root, int x, int y,
                                    const std::string& label) {
  engine::SceneObject* object = MakeMapPart(kind, root);
  auto* marker = object ? object->GetComponent<UILocalMap_MapMarker>() : nullptr;
  // Callers must test for null: it comes back when the object cannot be made or has no marker
  // component, and in the latter case the object is destroyed.
  if (!marker) {
    if (object) engine::Destroy(object);
    return nullptr;
  }
  PlaceMapPart(object, {static_cast<float>(x), static_cast<float>(y)});
  if (marker->UIText_Name) marker->UIText_Name->SetText(label);
  return marker;
}

void UILocalMap_WorldMapTab::Clear() {
  DestroyMapParts(UI_MarkerRoot.get());
  // The position icon is reused, not made anew, so it stays hidden from here until AddPlace finds
  // the player's map.
  if (UIImage_CurrentPosition) UIImage_CurrentPosition->SetActive(false);
}

void UILocalMap_WorldMapTab::LoadPicture(const std::string& name) {
  if (!UIImage_Map) return;
  // An empty name gives an empty path, since the folder and extension alone would name no picture.
  UIImage_Map->Load(name.empty() ? std::string() : kPictureFolder + name + ".rpk", name, name);
}

void UILocalMap_WorldMapTab::LoadWorldMap() {
  Clear();
  // Holding the pointer keeps the records alive through the loops even if the loader's own is
  // replaced.
  const std::shared_ptr<WorldMapXML> data = Loader::WorldMap;
  if (!data) return;
  LoadPicture(data->WorldMap.ImageFileName);
  engine::Handle<UILocalMap_WorldMapTab> self(this);
  for (const WorldMapXML::World::Area& area : data->WorldMap.Areas) {
    UILocalMap_MapMarker* marker = MakeMapMarker(AreaTemplate, UI_MarkerRoot.get(), area.PosX, area.PosY, area.Name);
    if (!marker || !marker->UIButton) continue;
    // LoadArea clears the marker being tapped, so the id is copied out and passed by value.
    const int id = area.ID;
    marker->UIButton->onClick.Subscribe([self, id] {
      if (self) self->LoadArea(id);
    });
  }
  for (const WorldMapXML::Place& place : data->WorldMap.Places) AddPlace(place);
}

void UILocalMap_WorldMapTab::LoadArea(int id) {
  Clear();
  const std::shared_ptr<WorldMapXML> data = Loader::WorldMap;
  if (!data) return;
  auto area = std::find_if(data->Areas.begin(), data->Areas.end(), [id](const auto& a) { return a.ID == id; });
  // An unknown id leaves the markers cleared and the earlier picture in place.
  if (area == data->Areas.end()) return;
  LoadPicture(area->ImageFileName);
  for (const WorldMapXML::Place& place : area->Places) AddPlace(place);
  for (const WorldMapXML::WayPort& port : area->WayPorts) {
    const std::string* name = MapName(port.MapCode);
    // Way ports only carry a label; no click is attached.
    MakeMapMarker(WayPortTemplate, UI_MarkerRoot.get(), port.IconPosX, port.IconPosY,
              fmt::format(fmt::runtime(kWayPort), name ? *name : std::string(kUnknownMap)));
  }
}

void UILocalMap_WorldMapTab::AddPlace(const WorldMapXML::Place& place) {
  const std::string* name = MapName(place.MapCode);
  UILocalMap_MapMarker* marker =
      MakeMapMarker(PlaceTemplate, UI_MarkerRoot.get(), place.IconPosX, place.IconPosY, name ? *name : std::string(kUnknownMap));
  if (!marker) return;
  marker->SetIcon(place.IconName);
  ApplyPlaceType(marker->UIText_Name.get(), place.Type, kPlaceFontSize);
  std::shared_ptr<RoleData> role = GData::RoleData();
  // The place with the player's map code moves the shared position icon to itself.
  if (role && role->mapcode() == place.MapCode && UIImage_CurrentPosition) {
    UIImage_CurrentPosition->SetActive(true);
    PlaceMapPart(UIImage_CurrentPosition.get(), {static_cast<float>(place.IconPosX), static_cast<float>(place.IconPosY)});
  }
  if (!marker->UIButton) return;
  engine::Handle<UILocalMap_WorldMapTab> self(this);
  const int code = place.MapCode;
  marker->UIButton->onClick.Subscribe([self, code] {
    // Looked up at the tap: a map the table lacks goes nowhere.
    const std::string* target = MapName(code);
    if (!self || !target) return;
    RBGlobal::AddNotification(fmt::format(fmt::runtime(kTravel), *target));
    // Runs a copy, so the callback may replace GoToMap while it runs.
    if (std::function<void(int)> go = self->GoToMap) go(code);
  });
}

}  // namespace game

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/MapRecords.h"
#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "shell/NXBehaviour.h"
#include "ui/core/SpriteFromArchive.h"

namespace game {

// One marker of the world and cross-server tabs: a label, an icon and a tap.
class UILocalMap_MapMarker : public NXBehaviour {
 public:
  engine::Handle<engine::Label> UIText_Name;
  engine::Handle<SpriteFromArchive> UIImage_Icon;
  engine::Handle<engine::Button> UIButton;

  // An icon named on the map icons' sheet.
  void SetIcon(const std::string& iconName);
};

// A marker made from `kind` under `root` at (x, y) with `label`; null when the template makes none.
UILocalMap_MapMarker* MakeMapMarker(const std::string& kind, engine::SceneObject* root, int x, int y,
                                    const std::string& label);

// The world picture with its areas and places, or one area's picture with its places and way
// ports. Markers are made each time the tab shows and destroyed when it hides.
class UILocalMap_WorldMapTab : public NXBehaviour {
 public:
  static constexpr const char* kUnknownMap = "Chưa rõ";
  static constexpr const char* kWayPort = "Đến {0}";
  static constexpr const char* kTravel = "Dịch chuyển đến {0}!";
  // The pictures: "WorldMap/{ImageFileName}.rpk", a sheet and a picture both named ImageFileName.
  static constexpr const char* kPictureFolder = "WorldMap/";
  // The places' icons: pictures named by IconName on one sheet.
  static constexpr const char* kIconArchive = "WorldMap/MapIcon.rpk";
  static constexpr const char* kIconSheet = "MapIcon";
  static constexpr int kPlaceFontSize = 24;

  // Set in the template.
  engine::Handle<SpriteFromArchive> UIImage_Map;
  engine::Handle<engine::SceneObject> UI_MarkerRoot;
  engine::Handle<engine::SceneObject> UIImage_CurrentPosition;
  std::string AreaTemplate, PlaceTemplate, WayPortTemplate;

  // Travel to a map code.
  std::function<void(int)> GoToMap;

  void LoadWorldMap();
  void LoadArea(int id);
  void AddPlace(const WorldMapXML::Place& place);
  void Clear();

 protected:
  void OnEnable() override { LoadWorldMap(); }
  void OnDisable() override { Clear(); }

 private:
  void LoadPicture(const std::string& name);
};

// The colour of a place or cross-server map name by its kind; none keeps the template's look.
std::optional<engine::Color> PlaceTypeColor(WorldMapXML::PlaceType type);
// Makes the label the kind's colour at `fontSize`; other kinds keep the template's.
void ApplyPlaceType(engine::Label* label, WorldMapXML::PlaceType type, int fontSize);

}  // namespace game

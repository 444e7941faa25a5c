#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/MapRecords.h"
#include "engine/Button.h"
#include "engine/Color.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "net/proto/TeamRecords.pb.h"
#include "shell/NXBehaviour.h"

namespace game {

// One territory on the colony picture: its kind's icon, tinted with the owner's colour.
class UILocalMap_ColonyMapTab_NodeInfo : public NXBehaviour {
 public:
  // Set in the template.
  engine::Handle<engine::Image> UIImage_Colony, UIImage_MainCity, UIImage_Village, UIImage_Attack, UIImage_Nearby;
  engine::Handle<engine::SceneObject> UI_DisputeAnimation;
  engine::Handle<engine::Button> UIButton;

  int MapID = 0;
  std::function<void()> Click;

  const engine::Color& Color() const { return color_; }
  // Tints every icon but the nearby one.
  void SetColor(engine::Color color);
  int MapType() const { return mapType_; }
  // Shows the kind's icon (and the dispute for an attack or a disputed neighbour); other kinds none.
  void SetMapType(int type);

 protected:
  void Awake() override;

 private:
  engine::Color color_;
  int mapType_ = -1;
};

// What is known of one territory: its map, fight map, stars and, when owned, its owner.
class UILocalMap_ColonyMapTab_MapInfoFrame : public NXBehaviour {
 public:
  static constexpr const char* kVillage = "Tân thủ thôn";
  static constexpr const char* kField = "Dã ngoại";
  static constexpr const char* kMainCity = "Thành chính";
  static constexpr const char* kNotOpen = "Chưa mở";
  static constexpr const char* kNoFight = "Bản đồ này chưa mở tranh đoạt!";

  // Set in the template.
  engine::Handle<engine::Label> UIText_MapName, UIText_Tax, UIText_Type, UIText_Owner, UIText_ColonyCount,
      UIText_FightMap;
  engine::Handle<engine::SceneObject> UI_StarRoot;
  std::string StarTemplate;
  engine::Handle<engine::Button> UIButton_Close, UIButton_GoTo;

  int MapID = 0;
  std::optional<GuildWarMiniMap> Data;
  int GuildTotalColony = 0;

  void Show();
  void Hide() { gameObject().SetActive(false); }
  void Refresh();
  void AddStar();
  void ClearStarList();
  // The go-to button.
  void GoToFightMap();

 protected:
  void Awake() override;
};

// The guild territories with their owners' colours, a legend of the owning guilds and the
// territory frame. The nodes are made once; the owners are asked for each time the tab shows.
class UILocalMap_ColonyMapTab : public NXBehaviour {
 public:
  // Set in the template.
  engine::Handle<engine::SceneObject> UI_NodeRoot;
  std::string NodeTemplate;
  engine::Handle<engine::SceneObject> UI_GuildListRoot;
  std::string GuildTemplate;
  engine::Handle<UILocalMap_ColonyMapTab_MapInfoFrame> UIMapInfoFrame;

  std::function<void()> QueryTerritoryList;
  // The last owner list received.
  std::vector<GuildWarMiniMap> Data;

  void Refresh() { DoRefresh(); }
  UILocalMap_ColonyMapTab_NodeInfo* FindNode(int mapID) const;

 protected:
  void OnEnable() override;

 private:
  void BuildColonyMap();
  void AddMap(const ColonyMapXML& map);
  void DoRefresh();
  void BuildGuildInfoList();
  void AddGuild(const GuildWarMiniMap& owner);
  void ClearMapList();
  void ClearGuildInfoList();
  void ShowFrame(int mapID, std::optional<GuildWarMiniMap> owner, int total);

  bool built_ = false;
};

}  // namespace game

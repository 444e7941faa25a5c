/*
 * Declares the map window and the collapsible group used in its quick-location list. The window
 * holds handles to four tabs and passes most calls on to them, keeping for itself the point lists,
 * the map name and the leader's position. A group is first given its text, items and callbacks and
 * then built, which makes its entries and closes it.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Label.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/Toggle.h"
#include "shell/NXBehaviour.h"
#include "ui/core/SpriteFromArchive.h"
#include "net/proto/TeamRecords.pb.h"
#include "ui/map/UILocalMap_ColonyMapTab.h"
#include "ui/map/UILocalMap_CrossServerMapTab.h"
#include "ui/map/UILocalMap_LocalMapTab.h"
#include "ui/map/UILocalMap_WorldMapTab.h"
#include "world/GMapData.h"

namespace game {

// One collapsible group of the quick-location list.
class UILocalMap_TabItem : public NXBehaviour {
 public:
  static constexpr const char* kItemTemplate = "MainGame/UILocalMap_TabItem_Item";
  // Sprite names that SetOpen writes into UIImage_Arrow; the bundle they are loaded from is set on
  // that component.
  static constexpr const char* kOpenArrow = "Right_Icon_Len";
  static constexpr const char* kClosedArrow = "Right_Icon_Xuong";

  engine::Handle<engine::Toggle> UIToggle;
  engine::Handle<engine::Label> UIText;
  engine::Handle<SpriteFromArchive> UIImage_Arrow;
  engine::Handle<engine::SceneObject> UI_ItemRoot;

  // Read when Build runs; a later change does not alter the entries already made.
  GMapData::NamedPoints ListItems;
  // Called at the end of each SetOpen with the state just set, also when it did not change.
  std::function<void(bool)> OnSelected;
  // Receives the tapped entry's name and position. It is looked up at the tap, so it may be set
  // after Build.
  std::function<void(const std::string&, engine::Vector2)> LocationSelected;

  // The text is kept even when there is no label, so Text() still answers.
  void SetText(std::string text) {
    text_ = std::move(text);
    if (UIText) UIText->SetText(text_);
  }
  const std::string& Text() const { return text_; }
  bool Open() const { return open_; }
  // Shows or hides the entries and swaps the arrow, but does not move UIToggle to match.
  void SetOpen(bool open);
  // Makes one entry per item, closed.
  void Build();

 protected:
  // Ties UIToggle to SetOpen, so switching the toggle opens or closes the group.
  void Awake() override;

 private:
  std::string text_;
  bool open_ = false;
};

// The map window: the local map, world, cross-server and colony tabs, the quick-location list and
// the current place. Made once per game screen, then shown and hidden.
class UILocalMap : public NXBehaviour {
 public:
  static constexpr const char* kTemplate = "MainGame/UILocalMap";
  static constexpr const char* kGroupTemplate = "MainGame/UILocalMap_TabItem";
  // {0} is the map name, {1} and {2} the leader's grid cell; the colour tags are left for the
  // label to interpret.
  static constexpr const char* kLocation = "<color=#00ff00>{0}</color> <color=#fcff2e>({1},{2})</color>";

  engine::Handle<engine::SceneObject> UI_QuickLocationRoot;
  engine::Handle<engine::Label> UIText_CurrentLocation;
  engine::Handle<engine::Button> UIButton_Close;
  // The template switches between them.
  engine::Handle<UILocalMap_LocalMapTab> UILocalMapTab;
  engine::Handle<UILocalMap_WorldMapTab> UIWorldMapTab;
  engine::Handle<UILocalMap_CrossServerMapTab> UICrossServerMapTab;
  engine::Handle<UILocalMap_ColonyMapTab> UIColonyMapTab;

  // Run by the close button. The window does not hide itself there, so with no function set the
  // button does nothing.
  std::function<void()> Close;

  bool Visible() const { return gameObject().activeSelf(); }
  void Show() { gameObject().SetActive(true); }
  void Hide() { gameObject().SetActive(false); }

  const std::string& LocalMapName() const { return localMapName_; }
  void SetLocalMapName(std::string name);
  // Each list setter replaces the stored list and passes it to the local-map tab; the
  // quick-location groups stay as they were.
  void SetListNPCs(GMapData::NamedPoints list);
  void SetListTrainArea(GMapData::NamedPoints list);
  void SetListZone(GMapData::NamedPoints list);
  void SetListTeleport(GMapData::NamedPoints list);
  // The list getters return references into the window, so the next setter call changes what a
  // held reference shows.
  const GMapData::NamedPoints& ListNPCs() const { return npcs_; }
  const GMapData::NamedPoints& ListTrainArea() const { return trainAreas_; }
  const GMapData::NamedPoints& ListZone() const { return zones_; }
  const GMapData::NamedPoints& ListTeleport() const { return teleports_; }
  engine::Vector2 LeaderPosition() const { return leaderPosition_; }
  // Takes world units; the location label converts them to grid cells.
  void SetLeaderPosition(engine::Vector2 world);

  // Handed to the local-map tab.
  void SetLocalMapSprite(engine::AssetHandle<engine::Sprite> sprite);
  void SetRealMapSize(engine::Vector2 size);
  void SetLocalMapClicked(std::function<void(engine::Vector2)> action);

  // Handed to the other tabs.
  void SetGoToMap(std::function<void(int)> action);
  void SetGoToNPC(std::function<void(int, int)> action);
  void SetQueryTerritoryList(std::function<void()> action);
  // The territory owners: kept by the colony tab, which redraws.
  void RefreshColonyMap(std::vector<GuildWarMiniMap> owners);

  void RefreshTeamMembers();
  void UpdateSpecialMonsterList(const std::vector<LocalMapMonsterData>& monsters);
  void UpdateLocalMapFlagPos(engine::Vector2 world);
  void RefreshNPCTaskStates();
  void ShowPathLine();
  void DestroyPathLine();

  // Remakes the groups from the stored lists, all closed, so a group the player had opened is
  // closed again.
  void UpdateQuickLocationList();

 protected:
  void Start() override;

 private:
  void RedrawLocation();
  void AddGroup(const char* text, const GMapData::NamedPoints& list);

  std::string localMapName_;
  GMapData::NamedPoints npcs_, trainAreas_, zones_, teleports_;
  // World units, not grid cells.
  engine::Vector2 leaderPosition_;
};

}  // namespace game

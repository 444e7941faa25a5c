/*
 * Runs the map window: values pushed in from outside are stored here or handed to the tab that
 * uses them, and the quick-location groups are built from the stored lists. The list setters do
 * not rebuild those groups, so UpdateQuickLocationList has to be called after them. A tap on an
 * entry goes through its group's LocationSelected to the local-map tab's GoToPos. Callbacks hold
 * engine handles and test them first, so one that fires after its object is gone does nothing.
 */
#include "ui/map/UILocalMap.h"

#include <fmt/format.h>

#include "engine/LayoutGroup.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "shell/Global.h"
#include "ui/map/MapParts.h"
#include "ui/core/CanvasManager.h"
#include "world/GMapData.h"

namespace game {

namespace {

// Marks the layout dirty; a null root, or one without a layout group, is left alone.
void RebuildLayout(engine::SceneObject* root) {
  if (!root) return;
  if (auto* layout = root->GetComponent<engine::LayoutGroup>()) layout->SetDirty();
}

}  // namespace

// ---- a group of the quick-location list ----

void UILocalMap_TabItem::Awake() {
  engine::Handle<UILocalMap_TabItem> self(this);
  if (UIToggle) UIToggle->onValueChanged.Subscribe([self](bool on) {
    if (self) self->SetOpen(on);
  });
}

// Does the whole job even when the state is unchanged, which Build counts on to give a new group
// its closed look.
void UILocalMap_TabItem::SetOpen(bool open) {
  open_ = open;
  if (UI_ItemRoot) UI_ItemRoot->SetActive(open);
  if (UIImage_Arrow) {
    UIImage_Arrow->SpriteName = open ? kOpenArrow : kClosedArrow;
    // Without a bundle directory the sprite name is only stored and nothing is loaded.
    if (!UIImage_Arrow->BundleDir.empty()) UIImage_Arrow->Load();
  }
  // Copied before the call, so the running function survives a handler that replaces or clears
  // OnSelected.
  if (std::function<void(bool)> selected = OnSelected) selected(open);
}

// Adds to UI_ItemRoot without clearing it, so it is meant to run once per group, after ListItems
// and OnSelected are set.
void UILocalMap_TabItem::Build() {
  engine::Handle<UILocalMap_TabItem> self(this);
  for (const auto& item : ListItems) {
    engine::SceneObject* object = MakeMapPart(kItemTemplate, UI_ItemRoot.get());
    if (!object) continue;
    const std::string name = item.first;
    if (auto* label = object->GetComponentInChildren<engine::Label>()) label->SetText(name);
    // The tap handler captures name and position by value, so it does not depend on ListItems
    // staying unchanged.
    const engine::Vector2 at{static_cast<float>(item.second.X), static_cast<float>(item.second.Y)};
    if (auto* button = object->GetComponent<engine::Button>()) button->onClick.Subscribe([self, name, at] {
      if (!self) return;
      if (auto chosen = self->LocationSelected) chosen(name, at);
    });
  }
  if (UIToggle) UIToggle->SetIsOn(false);
  // Called directly so that the closed look does not depend on the toggle reporting a change. It
  // also fires OnSelected once.
  SetOpen(false);
}

// ---- the window ----

void UILocalMap::Start() {
  engine::Handle<UILocalMap> self(this);
  // Close is read at the tap, so it may be set or replaced after Start.
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (!self) return;
    if (std::function<void()> close = self->Close) close();
  });
}

void UILocalMap::SetLocalMapName(std::string name) {
  localMapName_ = std::move(name);
  RedrawLocation();
}

// The list is kept even without a tab, because the quick-location groups are made from this copy.
void UILocalMap::SetListNPCs(GMapData::NamedPoints list) {
  npcs_ = std::move(list);
  if (UILocalMapTab) UILocalMapTab->UpdateNPCList(npcs_);
}

void UILocalMap::SetListTrainArea(GMapData::NamedPoints list) {
  trainAreas_ = std::move(list);
  if (UILocalMapTab) UILocalMapTab->UpdateTrainAreaList(trainAreas_);
}

void UILocalMap::SetListZone(GMapData::NamedPoints list) {
  zones_ = std::move(list);
  if (UILocalMapTab) UILocalMapTab->UpdateZoneList(zones_);
}

void UILocalMap::SetListTeleport(GMapData::NamedPoints list) {
  teleports_ = std::move(list);
  if (UILocalMapTab) UILocalMapTab->UpdateTeleportList(teleports_);
}

void UILocalMap::SetLeaderPosition(engine::Vector2 world) {
  leaderPosition_ = world;
  if (UILocalMapTab) UILocalMapTab->SetLeaderPosition(world);
  RedrawLocation();
}

// Shows the leader's position as grid cells: with a cell width of 20, x = 1250 gives 62.5, cut to
// 62.
void UILocalMap::RedrawLocation() {
  if (!UIText_CurrentLocation) return;
  const GMapData* map = Global::CurrentMapData.get();
  // The default cell size also covers a map whose grid size is zero or negative, so the division
  // below has a usable divisor.
  const int gx = map && map->GridSizeX > 0 ? map->GridSizeX : GMapData::kCellSize;
  const int gy = map && map->GridSizeY > 0 ? map->GridSizeY : GMapData::kCellSize;
  // The pattern is checked at run time: a placeholder that does not fit the three arguments throws
  // fmt::format_error instead of failing the build.
  UIText_CurrentLocation->SetText(fmt::format(fmt::runtime(kLocation), localMapName_,
                                              static_cast<int>(leaderPosition_.x / static_cast<float>(gx)),
                                              static_cast<int>(leaderPosition_.y / static_cast<float>(gy))));
}

// This setter and those down to SetQueryTerritoryList keep no copy in the window: if the tab is
// missing, the value is dropped.
void UILocalMap::SetLocalMapSprite(engine::AssetHandle<engine::Sprite> sprite) {
  if (UILocalMapTab) UILocalMapTab->SetLocalMapSprite(std::move(sprite));
}

void UILocalMap::SetRealMapSize(engine::Vector2 size) {
  if (UILocalMapTab) UILocalMapTab->RealMapSize = size;
}

void UILocalMap::SetLocalMapClicked(std::function<void(engine::Vector2)> action) {
  if (UILocalMapTab) UILocalMapTab->LocalMapClicked = std::move(action);
}

void UILocalMap::SetGoToMap(std::function<void(int)> action) {
  if (UIWorldMapTab) UIWorldMapTab->GoToMap = std::move(action);
}

void UILocalMap::SetGoToNPC(std::function<void(int, int)> action) {
  if (UICrossServerMapTab) UICrossServerMapTab->GoToNPC = std::move(action);
}

void UILocalMap::SetQueryTerritoryList(std::function<void()> action) {
  if (UIColonyMapTab) UIColonyMapTab->QueryTerritoryList = std::move(action);
}

void UILocalMap::RefreshColonyMap(std::vector<GuildWarMiniMap> owners) {
  if (!UIColonyMapTab) return;
  UIColonyMapTab->Data = std::move(owners);
  UIColonyMapTab->Refresh();
}

void UILocalMap::RefreshTeamMembers() {
  if (UILocalMapTab) UILocalMapTab->RefreshTeamMembers();
}

void UILocalMap::UpdateSpecialMonsterList(const std::vector<LocalMapMonsterData>& monsters) {
  if (UILocalMapTab) UILocalMapTab->UpdateSpecialMonsterList(monsters);
}

void UILocalMap::UpdateLocalMapFlagPos(engine::Vector2 world) {
  if (UILocalMapTab) UILocalMapTab->UpdateLocalMapFlagPos(world);
}

void UILocalMap::RefreshNPCTaskStates() {
  if (UILocalMapTab) UILocalMapTab->RefreshNPCTaskStates();
}

void UILocalMap::ShowPathLine() {
  if (UILocalMapTab) UILocalMapTab->ShowPathLine();
}

void UILocalMap::DestroyPathLine() {
  if (UILocalMapTab) UILocalMapTab->DestroyPathLine();
}

// An empty list makes no group, so no bare heading appears.
void UILocalMap::AddGroup(const char* text, const GMapData::NamedPoints& list) {
  if (list.empty()) return;
  engine::SceneObject* object = MakeMapPart(kGroupTemplate, UI_QuickLocationRoot.get());
  auto* group = object ? object->GetComponent<UILocalMap_TabItem>() : nullptr;
  if (!group) return;
  group->SetText(text);
  group->ListItems = list;
  engine::Handle<UILocalMap> self(this);
  // Opening or closing changes how much room the group takes, so the list around it is laid out
  // again. Set before Build, which already fires it.
  group->OnSelected = [self](bool) {
    if (self) RebuildLayout(self->UI_QuickLocationRoot.get());
  };
  group->LocationSelected = [self](const std::string&, engine::Vector2 at) {
    if (self && self->UILocalMapTab) self->UILocalMapTab->GoToPos(at);
  };
  group->Build();
}

void UILocalMap::UpdateQuickLocationList() {
  if (!UI_QuickLocationRoot) return;
  // The old groups go first, so a repeated call replaces them instead of adding duplicates.
  DestroyMapParts(UI_QuickLocationRoot.get());
  // Zones get no group.
  AddGroup("NPC", npcs_);
  AddGroup("Bãi train", trainAreas_);
  AddGroup("Điểm truyền tống", teleports_);
  // Needed although each group asks for it too: with all three lists empty only the removal is
  // left to lay out.
  RebuildLayout(UI_QuickLocationRoot.get());
}

}  // namespace game

/*
 * Draws the guild territories as tappable nodes, a legend of their guilds and a detail frame. The
 * tab makes its nodes from Loader::ColonyMaps on the first show, then calls QueryTerritoryList on
 * every show. DoRefresh works from Data, which must be filled beforehand: it recolours the
 * matching nodes, gives them a click that carries the owner, and rebuilds the legend. A click goes
 * through ShowFrame, which stores the territory in the frame before showing it; the frame then
 * combines the static tables with that owner, if there is one.
 */
#include "ui/map/UILocalMap_ColonyMapTab.h"

#include <algorithm>

#include <fmt/format.h>

#include "autoplay/AutoPathManager.h"
#include "autoplay/AutoQuest.h"
#include "data/Loader.h"
#include "engine/Scene.h"
#include "engine/LayoutGroup.h"
#include "engine/RichText.h"
#include "engine/Transform.h"
#include "shell/RBGlobal.h"
#include "ui/map/MapParts.h"
#include "ui/screen/PlayZone.h"

namespace game {

namespace {

void ShowIcon(const engine::Handle<engine::Image>& icon, bool shown) {
  if (icon) icon->gameObject().SetActive(shown);
}

void Tint(const engine::Handle<engine::Image>& icon, engine::Color color) {
  if (icon) icon->color = color;
}

void SetText(const engine::Handle<engine::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// The layout is laid out again on its next pass.
void RebuildColonyLayout(engine::SceneObject* root) {
  if (auto* layout = root ? root->GetComponent<engine::LayoutGroup>() : nullptr) layout->SetDirty();
}

}  // namespace

// ---- a territory node ----

void UILocalMap_ColonyMapTab_NodeInfo::Awake() {
  engine::Handle<UILocalMap_ColonyMapTab_NodeInfo> self(this);
  if (UIButton) UIButton->onClick.Subscribe([self] {
    if (!self) return;
    // Runs a copy, so the callback stays alive even if it replaces Click or destroys this node.
    if (std::function<void()> click = self->Click) click();
  });
}

void UILocalMap_ColonyMapTab_NodeInfo::SetColor(engine::Color color) {
  color_ = color;
  Tint(UIImage_Colony, color);
  Tint(UIImage_MainCity, color);
  Tint(UIImage_Village, color);
  Tint(UIImage_Attack, color);
}

void UILocalMap_ColonyMapTab_NodeInfo::SetMapType(int type) {
  mapType_ = type;
  // Hiding everything first lets a node change kind: going from 3 to 0 drops the attack icon and
  // the animation before the colony icon shows.
  for (const auto* icon : {&UIImage_Colony, &UIImage_MainCity, &UIImage_Village, &UIImage_Attack, &UIImage_Nearby})
    ShowIcon(*icon, false);
  if (UI_DisputeAnimation) UI_DisputeAnimation->SetActive(false);
  const bool disputed = type == 3 || type == 4;
  switch (type) {
    case 0: ShowIcon(UIImage_Colony, true); break;
    case 1: ShowIcon(UIImage_MainCity, true); break;
    case 2: ShowIcon(UIImage_Village, true); break;
    case 3: ShowIcon(UIImage_Attack, true); break;
    // Kinds 4 and 5 share an icon; 4 also counts as disputed, so the animation tells them apart.
    case 4:
    case 5: ShowIcon(UIImage_Nearby, true); break;
    default: break;
  }
  if (disputed && UI_DisputeAnimation) UI_DisputeAnimation->SetActive(true);
}

// ---- the territory frame ----

void UILocalMap_ColonyMapTab_MapInfoFrame::Awake() {
  // The handlers hold a Handle instead of a bare this, so a click after the frame is gone does
  // nothing.
  engine::Handle<UILocalMap_ColonyMapTab_MapInfoFrame> self(this);
  if (UIButton_Close) UIButton_Close->onClick.Subscribe([self] {
    if (self) self->Hide();
  });
  if (UIButton_GoTo) UIButton_GoTo->onClick.Subscribe([self] {
    if (self) self->GoToFightMap();
  });
}

void UILocalMap_ColonyMapTab_MapInfoFrame::Show() {
  gameObject().SetActive(true);
  Refresh();
}

void UILocalMap_ColonyMapTab_MapInfoFrame::ClearStarList() { DestroyMapParts(UI_StarRoot.get()); }

void UILocalMap_ColonyMapTab_MapInfoFrame::AddStar() { MakeMapPart(StarTemplate, UI_StarRoot.get()); }

void UILocalMap_ColonyMapTab_MapInfoFrame::Refresh() {
  // Stars and texts are emptied before the lookups, so an early return leaves blanks and not the
  // previous territory's details.
  ClearStarList();
  for (const auto* text : {&UIText_MapName, &UIText_Tax, &UIText_Type, &UIText_Owner, &UIText_ColonyCount, &UIText_FightMap})
    SetText(*text, "");
  const Config::Map* map = Loader::Maps.Find(MapID);
  if (!map) return;
  SetText(UIText_MapName, map->Name);
  const ColonyMapXML* colony = Loader::ColonyMaps.Find(MapID);
  if (!colony) return;
  for (int i = 0; i < colony->Star; ++i) AddStar();
  SetText(UIText_Type, colony->Type == "village" ? kVillage : kField);
  // Owner, tax and colony count are filled only when the fight map is found. Otherwise an id of -1
  // shows kNotOpen, and another id missing from Maps leaves that label blank.
  if (const Config::Map* fight = Loader::Maps.Find(colony->MapFightID)) {
    SetText(UIText_FightMap, fight->Name);
    if (!Data) return;
    SetText(UIText_Owner, Data->guildname());
    // 1 is a main city and 2 a village; every other kind, 0 or 3 for instance, reads as a field.
    // This replaces the type taken from the table above.
    SetText(UIText_Type, Data->maptype() == 1 ? kMainCity : Data->maptype() == 2 ? kVillage : kField);
    SetText(UIText_Tax, fmt::format("{0}%", Data->tax()));
    SetText(UIText_ColonyCount, std::to_string(GuildTotalColony));
    RebuildColonyLayout(&gameObject());
  } else if (colony->MapFightID == -1) {
    SetText(UIText_FightMap, kNotOpen);
  }
}

void UILocalMap_ColonyMapTab_MapInfoFrame::GoToFightMap() {
  const ColonyMapXML* colony = Loader::ColonyMaps.Find(MapID);
  if (!colony) return;
  // Without a fight map the player gets a notice and the frame stays open.
  if (!Loader::Maps.Find(colony->MapFightID)) {
    RBGlobal::AddNotification(kNoFight);
    return;
  }
  RBGlobal::QuestAutoFindPathToMap(colony->MapFightID, [] {
    AutoQuest::Instance()->StopAutoQuest();
    AutoPathManager::Instance()->StopAutoPath();
  });
  Hide();
  if (PlayZone* zone = PlayZone::GlobalPlayZone()) zone->CloseWorldNavigationWindow();
}

// ---- the tab ----

void UILocalMap_ColonyMapTab::OnEnable() {
  // Rebuilding on a later show would throw away the colours and owner clicks that DoRefresh put on
  // the nodes.
  if (!built_) {
    built_ = true;
    BuildColonyMap();
  }
  if (std::function<void()> query = QueryTerritoryList) query();
}

void UILocalMap_ColonyMapTab::ClearMapList() { DestroyMapParts(UI_NodeRoot.get()); }

void UILocalMap_ColonyMapTab::ClearGuildInfoList() { DestroyMapParts(UI_GuildListRoot.get()); }

void UILocalMap_ColonyMapTab::BuildColonyMap() {
  ClearMapList();
  for (const auto& [id, map] : Loader::ColonyMaps) AddMap(map);
}

void UILocalMap_ColonyMapTab::ShowFrame(int mapID, std::optional<GuildWarMiniMap> owner, int total) {
  UILocalMap_ColonyMapTab_MapInfoFrame* frame = UIMapInfoFrame.get();
  if (!frame) return;
  frame->MapID = mapID;
  frame->Data = std::move(owner);
  frame->GuildTotalColony = total;
  frame->Show();
}

void UILocalMap_ColonyMapTab::AddMap(const ColonyMapXML& map) {
  engine::SceneObject* object = MakeMapPart(NodeTemplate, UI_NodeRoot.get());
  auto* node = object ? object->GetComponent<UILocalMap_ColonyMapTab_NodeInfo>() : nullptr;
  if (!node) {
    // A template without the node component is of no use here, so its object is removed instead of
    // staying under the root.
    if (object) engine::Destroy(object);
    return;
  }
  node->MapID = map.MapID;
  PlaceMapPart(object, {static_cast<float>(map.PosX), static_cast<float>(map.PosY)});
  engine::Handle<UILocalMap_ColonyMapTab> self(this);
  const int mapID = map.MapID;
  node->Click = [self, mapID] {
    if (self) self->ShowFrame(mapID, std::nullopt, 0);
  };
}

UILocalMap_ColonyMapTab_NodeInfo* UILocalMap_ColonyMapTab::FindNode(int mapID) const {
  if (!UI_NodeRoot) return nullptr;
  for (engine::Transform* child : UI_NodeRoot->transform().children()) {
    // A destroyed child can still be in the list; skipping it keeps a dying node from being
    // returned.
    if (child->gameObject().destroyed()) continue;
    auto* node = child->gameObject().GetComponent<UILocalMap_ColonyMapTab_NodeInfo>();
    if (node && node->MapID == mapID) return node;
  }
  return nullptr;
}

void UILocalMap_ColonyMapTab::DoRefresh() {
  ClearGuildInfoList();
  engine::Handle<UILocalMap_ColonyMapTab> self(this);
  for (const GuildWarMiniMap& entry : Data) {
    UILocalMap_ColonyMapTab_NodeInfo* node = FindNode(entry.mapid());
    // A territory without a node is passed over here, yet it still counts in its guild's total and
    // in the legend.
    if (!node) continue;
    node->SetColor(engine::ParseHtmlColor(entry.hexcolor()).value_or(engine::Color{}));
    node->SetMapType(entry.maptype());
    // Counts the guild's entries in the whole list: for guild ids 7, 7, 9 the totals are 2, 2 and
    // 1.
    const int total = static_cast<int>(std::count_if(
        Data.begin(), Data.end(), [&entry](const GuildWarMiniMap& e) { return e.guildid() == entry.guildid(); }));
    // The entry is captured by value, so the click stays valid after Data is replaced.
    node->Click = [self, entry, total] {
      if (self) self->ShowFrame(entry.mapid(), entry, total);
    };
  }
  BuildGuildInfoList();
}

void UILocalMap_ColonyMapTab::BuildGuildInfoList() {
  std::vector<int> listed;
  for (const GuildWarMiniMap& entry : Data) {
    // The first entry of a guild supplies its name and colour: ids 7, 9, 7 give two rows, in the
    // order 7, 9.
    if (std::find(listed.begin(), listed.end(), entry.guildid()) != listed.end()) continue;
    listed.push_back(entry.guildid());
    AddGuild(entry);
  }
  if (gameObject().activeInHierarchy()) RebuildColonyLayout(UI_GuildListRoot.get());
}

void UILocalMap_ColonyMapTab::AddGuild(const GuildWarMiniMap& owner) {
  engine::SceneObject* row = MakeMapPart(GuildTemplate, UI_GuildListRoot.get());
  if (!row) return;
  if (auto* swatch = row->GetComponentInChildren<engine::Image>())
    swatch->color = engine::ParseHtmlColor(owner.hexcolor()).value_or(engine::Color{});
  if (auto* label = row->GetComponentInChildren<engine::Label>()) label->SetText(owner.guildname());
}

}  // namespace game

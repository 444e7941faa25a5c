/*
 * Runs the map the player stands on: it places markers, the leader, the flag and the quest marks
 * on a picture, and turns taps or typed cells into a walk. Positions arrive in world units and go
 * through WorldToPicture, which needs RealMapSize and the sprite, so both must be set before
 * markers are placed. Taps go the other way through PictureToWorld, and both kinds of input meet
 * in GoToPos. Update redraws the line between leader and flag, while a sequence started by Start
 * or OnEnable asks for special monsters until OnDisable.
 */
#include "ui/map/UILocalMap_LocalMapTab.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "autoplay/RBLeaderMovingManager.h"
#include "engine/ParseInteger.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "net/handlers/RB_TCPHandler.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBGlobal.h"
#include "ui/core/CanvasManager.h"
#include "ui/map/MapParts.h"
#include "ui/screen/PlayZone.h"
#include "world/GScene.h"
#include "world/objects/GSprite.h"

namespace game {

namespace {

// Pi / 180, so dividing radians by it gives degrees.
constexpr float kRadiansPerDegree = 0.0174533f;
constexpr float kPathLineThickness = 2;

}  // namespace

void UILocalMap_LocalMapTab::Start() {
  engine::Handle<UILocalMap_LocalMapTab> self(this);
  if (UIButton_LocalMapImage) UIButton_LocalMapImage->onClick.Subscribe([self] {
    if (!self || !self->UIImage_LocalMapImage) return;
    const engine::Vector2 p = engine::Input::ToCanvasPoint(engine::Input::pointerPosition());
    const engine::Rect r = engine::RectTransform::ScreenRectOf(self->UIImage_LocalMapImage->gameObject());
    // Subtracting the picture's corner makes the point relative to it: a pointer at x 500 over a
    // picture starting at 120 gives 380.
    self->TapPicture({p.x - r.x, p.y - r.y});
  });
  if (UIButton_GoToPos) UIButton_GoToPos->onClick.Subscribe([self] {
    if (self) self->GoToTypedPos();
  });
  // From here on OnEnable starts the query itself; this first time the start does it.
  started_ = true;
  PlaceLeaderIcon();
  PointToLeaderPosition();
  DisplayNPCTaskStates();
  StartMonsterQuery();
}

void UILocalMap_LocalMapTab::OnEnable() {
  RefreshTeamMembers();
  // Monsters from the last showing are dropped at once, and new ones appear with the next
  // UpdateSpecialMonsterList.
  RemoveMarkers(SpecialMonsterTemplate);
  RemoveMarkers(SpecialBossTemplate);
  // The flag is hidden first and comes back below only if the leader is still walking to a target;
  // a target of (0, 0) counts as none.
  if (UIImage_DestinationIcon) UIImage_DestinationIcon->SetActive(false);
  PlaceLeaderIcon();
  PointToLeaderPosition();
  std::shared_ptr<GSprite> leader = Global::Data ? Global::Data->Leader() : nullptr;
  const engine::Vector2 to = RBLeaderMovingManager::LeaderMoveToPos;
  if (leader && leader->IsMoving && (to.x != 0 || to.y != 0)) UpdateLocalMapFlagPos(to);
  DisplayNPCTaskStates();
  // Before its start the tab only passes through shown while its window is made and filled; the
  // start asks then.
  if (started_) StartMonsterQuery();
}

void UILocalMap_LocalMapTab::StartMonsterQuery() {
  // Stopping first keeps a second call from leaving two query loops running.
  StopMonsterQuery();
  monsterQuery_ = StartSequence(QueryMonsters(kMonsterQueryInterval));
}

void UILocalMap_LocalMapTab::OnDisable() { StopMonsterQuery(); }

void UILocalMap_LocalMapTab::StopMonsterQuery() {
  if (monsterQuery_) StopSequence(*monsterQuery_);
  // Forgetting the id makes a second stop do nothing.
  monsterQuery_.reset();
}

engine::Sequence UILocalMap_LocalMapTab::QueryMonsters(float interval) {
  // Sends at once, then after each wait, and has no end of its own: StopSequence must end it.
  // Being static, it holds no pointer to the tab.
  for (;;) {
    RB_TCPHandler::SendUpdateLocalMapSpecialMonster();
    co_await engine::WaitForSeconds{interval};
  }
}

void UILocalMap_LocalMapTab::Update() {
  engine::SceneObject* flag = UIImage_DestinationIcon.get();
  engine::SceneObject* line = UI_PathLine.get();
  // The line is a thin rectangle placed at the leader, then stretched and turned towards the flag.
  // Both ends are read anew each frame, since either may have moved.
  if (flag && line && flag->activeSelf()) {
    const engine::RectTransform* leaderRect = MapRectOf(UIImage_LeaderIcon.get());
    const engine::RectTransform* flagRect = MapRectOf(flag);
    engine::RectTransform* lineRect = MapRectOf(line);
    if (leaderRect && flagRect && lineRect) {
      const engine::Vector2 from = leaderRect->anchoredPosition;
      const engine::Vector2 v{flagRect->anchoredPosition.x - from.x, flagRect->anchoredPosition.y - from.y};
      lineRect->anchoredPosition = from;
      // With the leader at (10, 10) and the flag at (40, 50), v is (30, 40), the length 50 and the
      // angle about 53 degrees.
      lineRect->sizeDelta = {std::sqrt(v.x * v.x + v.y * v.y), kPathLineThickness};
      line->transform().localEulerAngles.z = std::atan2(v.y, v.x) / kRadiansPerDegree;
    }
  }
  std::shared_ptr<GSprite> leader = Global::Data ? Global::Data->Leader() : nullptr;
  const engine::Vector2 to = RBLeaderMovingManager::LeaderMoveToPos;
  // This also decides whether the flag shows: one placed by GoToPos disappears here unless the
  // leader is moving with a non-zero target.
  if (leader && leader->IsMoving && (to.x != 0 || to.y != 0)) {
    ShowPathLine();
  } else {
    DestroyPathLine();
  }
}

engine::Vector2 UILocalMap_LocalMapTab::PictureSize() const {
  const engine::Sprite* picture = UIImage_LocalMapImage ? UIImage_LocalMapImage->sprite.get() : nullptr;
  if (!picture) return {};
  return {static_cast<float>(picture->rect().width), static_cast<float>(picture->rect().height)};
}

engine::Vector2 UILocalMap_LocalMapTab::WorldToPicture(engine::Vector2 world) const {
  return RBGlobal::WorldPositionToWorldNavigationMapPosition(world, RealMapSize, PictureSize());
}

engine::Vector2 UILocalMap_LocalMapTab::PictureToWorld(engine::Vector2 picture) const {
  return RBGlobal::WorldNavigationMapPositionToWorldPosition(picture, RealMapSize, PictureSize());
}

void UILocalMap_LocalMapTab::SetLocalMapSprite(engine::AssetHandle<engine::Sprite> sprite) {
  if (!UIImage_LocalMapImage) return;
  UIImage_LocalMapImage->sprite = std::move(sprite);
  // PictureSize reads the sprite, so the resize has to follow the assignment.
  if (engine::RectTransform* rect = MapRectOf(&UIImage_LocalMapImage->gameObject())) rect->sizeDelta = PictureSize();
}

void UILocalMap_LocalMapTab::SetLeaderPosition(engine::Vector2 world) {
  leaderPosition_ = world;
  PlaceLeaderIcon();
}

void UILocalMap_LocalMapTab::PlaceLeaderIcon() { PlaceMapPart(UIImage_LeaderIcon.get(), WorldToPicture(leaderPosition_)); }

void UILocalMap_LocalMapTab::PointToLeaderPosition() {
  // Aims to put the leader mid-view: at x 600, with a view 400 wide and a picture 1000 wide, the
  // fraction is (600 - 200) / 1000 = 0.4. Near the left edge, at x 100, the negative result
  // becomes 0.
  const engine::Vector2 size = PictureSize();
  const engine::Vector2 at = WorldToPicture(leaderPosition_);
  // Without a picture there is nothing to scroll.
  scroll_ = {size.x != 0 ? std::max(0.0f, at.x - UIScroll_ViewSize.x / 2) / size.x : 0,
             size.y != 0 ? std::max(0.0f, at.y - UIScroll_ViewSize.y / 2) / size.y : 0};
}

void UILocalMap_LocalMapTab::RemoveMarkers(const MarkerTemplate& kind) {
  if (!UI_LocalMapInfoRoot || kind.tag.empty()) return;
  // Copied: destroying takes a child out of the list.
  const std::vector<engine::Transform*> children = UI_LocalMapInfoRoot->transform().children();
  for (engine::Transform* child : children) {
    if (child->gameObject().destroyed()) continue;
    auto* marker = child->gameObject().GetComponent<UILocalMap_LocalMapTab_PointInfo>();
    // These marker kinds share one root, so the tag is what lets one kind be redrawn without
    // touching the others.
    if (marker && marker->Tag == kind.tag) engine::Destroy(&child->gameObject());
  }
}

void UILocalMap_LocalMapTab::AddMarker(const MarkerTemplate& kind, const std::string& name, engine::Vector2 world) {
  engine::SceneObject* object = MakeMapPart(kind.name, UI_LocalMapInfoRoot.get());
  if (!object) return;
  auto* marker = object->GetComponent<UILocalMap_LocalMapTab_PointInfo>();
  if (!marker) {
    engine::Destroy(object);
    return;
  }
  // RemoveMarkers goes by this tag; without it the marker would not be found again.
  marker->Tag = kind.tag;
  marker->SetName(name);
  PlaceMapPart(object, WorldToPicture(world));
}

void UILocalMap_LocalMapTab::UpdateMarkers(const MarkerTemplate& kind, const NamedPoints& list) {
  RemoveMarkers(kind);
  for (const auto& [name, point] : list)
    AddMarker(kind, name, {static_cast<float>(point.X), static_cast<float>(point.Y)});
}

void UILocalMap_LocalMapTab::RefreshTeamMembers() {
  // Old markers go before the data is checked, so without a role no stale teammates remain.
  RemoveMarkers(TeammateTemplate);
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role || !Global::Data) return;
  for (const RoleDataMini& mate : Global::Data->Teammates) {
    // Leaves out the player, who has the leader icon, and teammates on other maps.
    if (mate.roleid() == role->roleid() || mate.mapcode() != role->mapcode()) continue;
    AddMarker(TeammateTemplate, mate.rolename(), {static_cast<float>(mate.posx()), static_cast<float>(mate.posy())});
  }
}

void UILocalMap_LocalMapTab::UpdateSpecialMonsterList(const std::vector<LocalMapMonsterData>& monsters) {
  RemoveMarkers(SpecialMonsterTemplate);
  RemoveMarkers(SpecialBossTemplate);
  for (const LocalMapMonsterData& m : monsters) {
    AddMarker(m.isboss() ? SpecialBossTemplate : SpecialMonsterTemplate, m.name(),
              {static_cast<float>(m.posx()), static_cast<float>(m.posy())});
  }
}

void UILocalMap_LocalMapTab::UpdateLocalMapFlagPos(engine::Vector2 world) {
  if (!UIImage_DestinationIcon) return;
  UIImage_DestinationIcon->SetActive(true);
  PlaceMapPart(UIImage_DestinationIcon.get(), WorldToPicture(world));
}

void UILocalMap_LocalMapTab::ShowPathLine() {
  if (UI_PathLine) UI_PathLine->SetActive(true);
  if (UIImage_DestinationIcon) UIImage_DestinationIcon->SetActive(true);
}

void UILocalMap_LocalMapTab::DestroyPathLine() {
  if (UI_PathLine) UI_PathLine->SetActive(false);
  if (UIImage_DestinationIcon) UIImage_DestinationIcon->SetActive(false);
}

void UILocalMap_LocalMapTab::DisplayNPCTaskStates() {
  if (!UI_TaskStateRoot) return;
  DestroyMapParts(UI_TaskStateRoot.get());
  std::shared_ptr<RoleData> role = GData::RoleData();
  const GMapData* map = Global::CurrentMapData.get();
  if (!role || !map || !map->NpcListByID) return;
  for (const NPCTaskState& entry : role->npctaskstatelist()) {
    auto npc = map->NpcListByID->find(entry.npcid());
    // A quest NPC that is not on this map has no position here and gets no mark.
    if (npc == map->NpcListByID->end()) continue;
    auto icon = std::find_if(TaskStateTemplates.begin(), TaskStateTemplates.end(),
                             [&](const auto& t) { return static_cast<int>(t.first) == entry.taskstate(); });
    if (icon == TaskStateTemplates.end()) continue;
    engine::SceneObject* object = MakeMapPart(icon->second, UI_TaskStateRoot.get());
    if (!object) continue;
    PlaceMapPart(object, WorldToPicture({static_cast<float>(npc->second.X), static_cast<float>(npc->second.Y)}));
    // The icons' animation is the template's own.
  }
}

// The marks follow the leader's quests while the tab shows; a hidden tab redraws them when shown.
void UILocalMap_LocalMapTab::RefreshNPCTaskStates() {
  if (gameObject().activeInHierarchy()) DisplayNPCTaskStates();
}

void UILocalMap_LocalMapTab::TapPicture(engine::Vector2 picture) {
  const engine::Vector2 size = PictureSize();
  // An empty picture has no inside.
  if (size.x == 0 || size.y == 0) return;
  // The edges count as inside: on a picture 800 wide, x 800 passes and 801 does not.
  if (picture.x < 0 || picture.y < 0 || picture.x > size.x || picture.y > size.y) return;
  GoToPos(PictureToWorld(picture));
}

void UILocalMap_LocalMapTab::GoToTypedPos() {
  const std::optional<int> x = engine::ParseInteger<int>(UIInput_PosX ? UIInput_PosX->text() : std::string());
  const std::optional<int> y = engine::ParseInteger<int>(UIInput_PosY ? UIInput_PosY->text() : std::string());
  if (!x || !y) {
    RBGlobal::AddNotification(kBadFormat);
    return;
  }
  const GMapData* map = Global::CurrentMapData.get();
  // Typed values are grid cells: cell 25 at 32 units per cell is world 800. Without map data the
  // default cell size is used.
  const std::int64_t gx = map ? map->GridSizeX : GMapData::kCellSize;
  const std::int64_t gy = map ? map->GridSizeY : GMapData::kCellSize;
  // Widened to 64 bits before multiplying, because 100000000 * 32 = 3200000000 would overflow a
  // 32-bit int.
  const std::int64_t wx = std::int64_t{*x} * gx, wy = std::int64_t{*y} * gy;
  constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  // A product beyond a world coordinate lies off the grid.
  if (wx < kMin || wx > kMax || wy < kMin || wy > kMax) {
    RBGlobal::AddNotification(kUnreachable);
    return;
  }
  GoToPos({static_cast<float>(wx), static_cast<float>(wy)});
}

void UILocalMap_LocalMapTab::GoToPos(engine::Vector2 world) {
  // The flag is placed before the check, so it is set even for a spot that is then refused.
  UpdateLocalMapFlagPos(world);
  const GScene* scene = Global::Data ? Global::Data->GameScene.get() : nullptr;
  if (!scene || !scene->CanMoveByWorldPos(world)) {
    RBGlobal::AddNotification(kUnreachable);
    return;
  }
  // Runs a copy, so the handler may reassign LocalMapClicked while it runs.
  if (std::function<void(engine::Vector2)> clicked = LocalMapClicked) clicked(world);
  if (PlayZone* zone = PlayZone::GlobalPlayZone()) zone->ShowTextAutoFindPath();
}

}  // namespace game

/*
 * Sends the leader on quest walks: to another map, to a listed NPC, monster or grow point, or to a
 * spot in world coordinates. Id walks look the id up in the current map's lists and pass the point
 * to QuestAutoFindPath, which asks RBLeaderMovingManager for the road. When the target lies on
 * another map, QuestAutoFindPathToMap plans the travel first and the interrupted walk is stored as
 * its finish, so the same function runs again after arrival. The route and that finish live in the
 * shared AutoPathManager. A walk that is given up drops its moveDone without calling it.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "autoplay/AutoPathManager.h"
#include "autoplay/HorseToggle.h"
#include "autoplay/RBLeaderMovingManager.h"
#include "data/Enum.h"
#include "data/Loader.h"
#include "data/MapRecords.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"
#include "ui/screen/PlayZone.h"
#include "world/GMapData.h"
#include "world/GScene.h"
#include "world/objects/GSprite.h"

namespace game {

namespace {

constexpr const char* kNoRoute = "Không tìm thấy đường đi tương ứng!";
constexpr const char* kHeld = "Bạn đang bị trạng thái khống chế, không thể di chuyển!";
constexpr const char* kUnreachable = "Vị trí đích không thể đến được!";
// A bag item whose using_ equals this slot is the horse being worn.
constexpr int kQuestWalkHorseSlot = static_cast<int>(Enum::KE_EQUIP_POSITION::emEQUIPPOS_HORSE);
// From this straight distance on, a walk mounts the horse first.
constexpr double kQuestWalkHorseDistance = 1000;

GScene* QuestWalkScene() { return Global::Data ? Global::Data->GameScene.get() : nullptr; }

std::shared_ptr<GSprite> QuestWalkLeader() {
  GScene* scene = QuestWalkScene();
  return scene ? scene->GetLeader() : nullptr;
}

// Without a role the answer is 0, so each positive map code then counts as another map.
int QuestWalkRoleMap() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  return role ? role->mapcode() : 0;
}

// Negative codes name groups of maps. The result points into Loader::AutoPaths, and is null for
// codes from 0 up, for unknown groups and before the travel data is loaded.
const AutoPathXML::MapGroup* QuestWalkGroup(int mapCode) {
  return mapCode < 0 && Loader::AutoPaths ? Loader::AutoPaths->MapGroups.Find(mapCode) : nullptr;
}

// A leader that cannot walk is told so; a walking one is stopped first. False to give up.
bool QuestWalkReady(const std::shared_ptr<GSprite>& leader) {
  if (!leader) return false;
  // Checked before the stop below, so a held leader gets the notice and its movement state is left
  // alone.
  if (!leader->CanPositiveMove()) {
    RBGlobal::AddNotification(kHeld);
    return false;
  }
  // The chase is dropped along with the walk, so neither competes with the walk about to start.
  if (leader->IsMoving) {
    RBLeaderMovingManager::StopMove(true, true);
    RBLeaderMovingManager::StopChasingTarget();
  }
  return true;
}

// The first bag item the travel data knows as a teleport item; -1 for none.
int QuestWalkTeleportItem() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role || !Loader::AutoPaths) return -1;
  for (const GoodsData& goods : role->goodsdatalist()) {
    // Items with a using_ of 0 or more are passed over. The bag's order decides between several
    // teleport items.
    if (goods.using_() < 0 && Loader::AutoPaths->TeleportItems.Contains(goods.goodsid())) return goods.goodsid();
  }
  return -1;
}

void QuestWalkHideText() {
  if (PlayZone* zone = PlayZone::GlobalPlayZone()) zone->HideTextAutoFindPath();
}

// Kinds of the current map's id lists the twins walk to.
enum class QuestWalkList { NPC, Monster, GrowPoint };

// Shared by the three id walks. After a travel it starts over from the top, so the leader, the
// scene and the map are checked afresh.
void QuestWalkToListed(QuestWalkList kind, int mapCode, int id, RBGlobal::Action moveDone) {
  if (!QuestWalkReady(QuestWalkLeader())) return;
  GScene* scene = QuestWalkScene();
  if (!scene) return;
  if (RBGlobal::IsNeedFindPathToOtherMaps(mapCode)) {
    // Everything is captured by value because the travel ends long after the caller has returned.
    RBGlobal::QuestAutoFindPathToMap(mapCode, [kind, mapCode, id, moveDone] {
      QuestWalkToListed(kind, mapCode, id, moveDone);
    });
    return;
  }
  // The lists describe just the map the leader stands on, which is why they are read only after
  // the travel check. A group code that holds the current map also ends up here.
  const GMapData* map = scene->CurrentMapData.get();
  if (!map) return;
  const std::optional<GMapData::PointsByID>& list = kind == QuestWalkList::NPC       ? map->NpcListByID
                                                    : kind == QuestWalkList::Monster ? map->MonsterListByID
                                                                                     : map->GrowPointListByID;
  // A missing list or an unknown id ends the walk silently, with no notice.
  if (!list) return;
  auto found = list->find(id);
  if (found == list->end()) return;
  RBGlobal::QuestAutoFindPath(mapCode, found->second.X, found->second.Y, std::move(moveDone));
}

}  // namespace

bool RBGlobal::IsNeedFindPathToOtherMaps(int mapCode) {
  const int here = QuestWalkRoleMap();
  if (mapCode < 0) {
    const AutoPathXML::MapGroup* group = QuestWalkGroup(mapCode);
    // With group -5 holding maps 3 and 5, a leader on map 5 needs no travel and one on map 7 does.
    // An unknown group gives false.
    return group && std::find(group->Maps.begin(), group->Maps.end(), here) == group->Maps.end();
  }
  return mapCode > 0 && mapCode != here;
}

void RBGlobal::QuestAutoFindPathToMap(int mapCode, Action moveDone) {
  // Already there: the finish runs at once, before the leader is checked or stopped.
  if (!IsNeedFindPathToOtherMaps(mapCode)) {
    if (moveDone) moveDone();
    return;
  }
  if (!QuestWalkReady(QuestWalkLeader())) return;
  const int item = QuestWalkTeleportItem();
  const int here = QuestWalkRoleMap();
  AutoPathManager* travel = AutoPathManager::Instance();
  if (mapCode < 0) {
    const AutoPathXML::MapGroup* group = QuestWalkGroup(mapCode);
    if (!group) {
      travel->StopAutoPath();
      AddNotification(kNoRoute);
      return;
    }
    if (item != -1) {
      travel->FindPathWithTeleportItem(item, here, group->Maps);
    } else {
      travel->FindPathWithoutTeleportItem(here, group->Maps);
    }
  } else if (item != -1) {
    travel->FindPathWithTeleportItem(item, here, mapCode);
  } else {
    travel->FindPathWithoutTeleportItem(here, mapCode);
  }
  // Set after the search and before the route is tested; the stop in the branch below also drops
  // this finish again.
  travel->FinishMoveByPaths = std::move(moveDone);
  if (!travel->currentPaths || travel->currentPaths->empty()) {
    travel->StopAutoPath();
    AddNotification(kNoRoute);
    return;
  }
  std::string line = "Tự tìm đường: ";
  for (std::size_t i = 0; i < travel->currentPaths->size(); ++i) {
    // A map missing from the data still takes its place in the line, shown as empty brackets.
    const Config::Map* map = Loader::Maps.Find((*travel->currentPaths)[i]);
    if (i > 0) line += " -> ";
    line += "<color=yellow>[" + (map ? map->Name : std::string()) + "]</color>";
  }
  AddChatBoxMiniLine(std::move(line));
}

void RBGlobal::QuestAutoFindPathToNPC(int mapCode, int npcID, Action moveDone) {
  RBDebug::Log("FIND PATH TO NPC  :" + std::to_string(npcID) + "MAPCODE :" + std::to_string(mapCode));
  QuestWalkToListed(QuestWalkList::NPC, mapCode, npcID, std::move(moveDone));
}

void RBGlobal::QuestAutoFindPathToMonster(int mapCode, int monsterID, Action moveDone) {
  QuestWalkToListed(QuestWalkList::Monster, mapCode, monsterID, std::move(moveDone));
}

void RBGlobal::QuestAutoFindPathToGrowPoint(int mapCode, int growPointID, Action moveDone) {
  QuestWalkToListed(QuestWalkList::GrowPoint, mapCode, growPointID, std::move(moveDone));
}

void RBGlobal::QuestAutoFindPath(int mapCode, int posX, int posY, Action moveDone) {
  std::shared_ptr<GSprite> leader = QuestWalkLeader();
  if (!QuestWalkReady(leader)) return;
  // Shown only once the leader is known to be able to walk.
  if (PlayZone* zone = PlayZone::GlobalPlayZone()) zone->ShowTextAutoFindPath();
  if (IsNeedFindPathToOtherMaps(mapCode)) {
    QuestAutoFindPathToMap(mapCode, [mapCode, posX, posY, moveDone] {
      // Runs on arrival at the map, where this function now goes on to the local walk.
      QuestAutoFindPath(mapCode, posX, posY, [moveDone] {
        QuestWalkHideText();
        if (moveDone) moveDone();
      });
    });
    // A travel that found no route leaves nothing to hide the text later.
    if (!AutoPathManager::Instance()->IsAutoPathing()) QuestWalkHideText();
    return;
  }
  GScene* scene = QuestWalkScene();
  if (!scene) return;
  if (!scene->CanMoveByWorldPos(engine::Vector2{static_cast<float>(posX), static_cast<float>(posY)})) {
    AddNotification(kUnreachable);
    return;
  }
  std::shared_ptr<RoleData> role = GData::RoleData();
  const Point at = leader->Coordinate();
  // Straight distance in world units: from (100, 100) to (1100, 100) is 1000 and mounts, while
  // (1099, 100) is 999 and stays on foot.
  const double distance = std::hypot(static_cast<double>(posX) - at.X, static_cast<double>(posY) - at.Y);
  // A horse is asked for only when one is worn and not yet ridden. The walk below starts without
  // waiting for the answer.
  if (distance >= kQuestWalkHorseDistance && role && !role->isriding() &&
      std::any_of(role->goodsdatalist().begin(), role->goodsdatalist().end(),
                  [](const GoodsData& goods) { return goods.using_() == kQuestWalkHorseSlot; }))
    HorseToggle::Request(false);
  const bool walking = RBLeaderMovingManager::AutoFindRoad(Point(posX, posY), [moveDone] {
    QuestWalkHideText();
    if (moveDone) moveDone();
  });
  // A walk that never started would leave the text up for good.
  if (!walking) QuestWalkHideText();
}

}  // namespace game

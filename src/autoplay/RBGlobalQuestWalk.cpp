#include <memory>
#include <string>
#include <utility>

#include "autoplay/RBLeaderMovingManager.h"
#include "shell/GData.h"
#include "shell/Global.h"
#include "shell/RBDebug.h"
#include "shell/RBGlobal.h"
#include "world/GMapData.h"
#include "world/GScene.h"

namespace game {

namespace {

constexpr const char* kNoRoute = "Không tìm thấy đường đi tương ứng!";

// The scene when the map code names the current map (or a map group, taken as the current map
// until travel between maps walks there).
GScene* QuestScene(int mapCode) {
  GScene* scene = Global::Data ? Global::Data->GameScene.get() : nullptr;
  if (!scene || (mapCode != -1 && mapCode != scene->MapCode)) return nullptr;
  return scene;
}

}  // namespace

void RBGlobal::QuestAutoFindPathToNPC(int mapCode, int npcID, Action moveDone) {
  RBDebug::Log("FIND PATH TO NPC  :" + std::to_string(npcID) + "MAPCODE :" + std::to_string(mapCode));
  GScene* scene = QuestScene(mapCode);
  const GMapData* map = scene ? scene->CurrentMapData.get() : nullptr;
  if (!map || !map->NpcListByID) {
    AddNotification(kNoRoute);
    return;
  }
  auto npc = map->NpcListByID->find(npcID);
  if (npc == map->NpcListByID->end()) {
    AddNotification(kNoRoute);
    return;
  }
  QuestAutoFindPath(scene->MapCode, npc->second.X, npc->second.Y, std::move(moveDone));
}

void RBGlobal::QuestAutoFindPath(int mapCode, int posX, int posY, Action moveDone) {
  if (!QuestScene(mapCode)) {
    AddNotification(kNoRoute);
    return;
  }
  // An unreachable point is told by the leader's movement.
  RBLeaderMovingManager::AutoFindRoad(Point(posX, posY), std::move(moveDone));
}

bool RBGlobal::IsNeedFindPathToOtherMaps(int) { return false; }
void RBGlobal::QuestAutoFindPathToMap(int, Action moveDone) {
  if (moveDone) moveDone();
}
void RBGlobal::QuestAutoFindPathToMonster(int, int, Action) {}
void RBGlobal::QuestAutoFindPathToGrowPoint(int, int, Action) {}

}  // namespace game

/*
 * Places its own object at the reference object's position, converted from world to navigation map
 * coordinates on each Update.
 */
#include "world/WorldNavigationMapObject.h"

#include "data/Loader.h"
#include "data/MapRecords.h"
#include "engine/SceneObject.h"
#include "net/proto/RoleRecords.pb.h"
#include "shell/GData.h"
#include "shell/RBGlobal.h"

namespace game {

void WorldNavigationMapObject::BuildTemplate(engine::SceneObject& root) {
  root.AddComponent<WorldNavigationMapObject>();
}

void WorldNavigationMapObject::Update() {
  std::shared_ptr<RoleData> role = GData::RoleData();
  if (!role) return;
  const Config::Map* record = Loader::Maps.Find(role->mapcode());
  engine::SceneObject* reference = ReferenceObject.get();
  // Without a map record, a minimap or a reference object the marker keeps its last position; it
  // isn't hidden.
  if (!record || !record->ShowMiniMap || !reference) return;
  const engine::Vector3& local = reference->transform().localPosition;
  engine::Vector2 onMap = RBGlobal::WorldPositionToWorldNavigationMapPosition({local.x, local.y});
  transform().localPosition = {onMap.x, onMap.y, 0};
}

}  // namespace game
